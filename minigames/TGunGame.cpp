/*
 * Shared play of the six-shot gun games: each tick Play runs the clock, moves the sight by the
 * arrow keys, handles the reload, lets the game spawn targets and fires a round on a click or a
 * shot key. The run's state is the round count, the reload flag and its timer, set by StartRun and
 * changed only by Play. The hit test is this file's window, and the dollars come from the game's
 * ShootTargets. DrawHud draws the rounds, the RELOAD menu while it shows, the score, the clock and
 * then the intro and outro on top.
 */
#include "minigames/TGunGame.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "app/TGame.h"
#include "audio/TSoundBank.h"
#include "cards/TSaveData.h"
#include "gfx/TAnimation.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "minigames/MiniGameSupport.h"
#include "minigames/TClock.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "ui/TMenu.h"
#include "ui/TMousePointer.h"

namespace {
// The window of the scenery, in which a shot can hit.
constexpr float kWindowLeft = 175, kWindowRight = 625, kWindowTop = 140, kWindowBottom = 453;
// The row of rounds starts here (round i at kRoundX + 23 i).
constexpr float kRoundX = 312;
// The clock, left of the frame's right edge.
constexpr float kClockInset = 78, kClockY = 101;
// The score is drawn this far left of the screen's centre.
constexpr float kScoreLeft = 39, kScoreY = 86;
// Key code 82 is the ASCII code of 'R'.
constexpr int kKeyR = 82;
} // namespace

bool TGunGame::InsideWindow(float x, float y) {
    return x > kWindowLeft && x < kWindowRight && y > kWindowTop && y < kWindowBottom;
}

void TGunGame::LoadGame() {
    bullet = ImageBank->Find("bullet2");
    gunShotSound = SoundBank->Find("Gunshot");
    emptySound = SoundBank->Find("emptychamber");
    coinsSound = SoundBank->Find("coins");
    cockHammer = SoundBank->Find("cockHammer");
}

void TGunGame::KillGame() {
    bullet.reset();
    gunShotSound.reset();
    emptySound.reset();
    coinsSound.reset();
    cockHammer.reset();
    clock.reset();
}

void TGunGame::StartRun() {
    bullets = kRounds;
    reloading = 0;
    // RunSeconds is read once per run, so a change to the record takes effect at the next Show.
    time = RunSeconds();
    clock = TClock::CreateClock(ImageBank->Find("watch"), ScreenWidth - kClockInset, kClockY, time, -1, 0,
                                WarnSeconds());
}

int TGunGame::ReloadStepMs() {
    auto* record = Record();
    // Without a player record, a default TSaveData gives the step.
    return record ? record->reloadTimer : TSaveData().reloadTimer;
}

void TGunGame::BeginPlay() {
    clock->StartCounting();
}

void TGunGame::Play() {
    clock->manage();
    // This is called on every tick once the clock has run out, but EndMiniGame only starts the
    // outro on the first call and returns 0 after that.
    if (clock->seconds <= clock->maxtime) EndMiniGame();

    // The keys keep the sight where a shot can hit.
    MoveSightByKeys(static_cast<int>(kWindowLeft) + 1, static_cast<int>(kWindowTop) + 1,
                    static_cast<int>(kWindowRight) - 1, static_cast<int>(kWindowBottom) - 1);
    const bool shotKey = ShotKey();
    // R presses RELOAD while it shows.
    const bool reloadKey = KeyHit(kKeyR) != 0 && ReloadButtonShown();
    // With an empty gun, a reload starts on a click on RELOAD or on R. R also clicks the button so
    // that it shows the same feedback, and the !reloading test keeps the two from starting it
    // twice.
    if (bullets == 0) {
        SetPointer("gunsight");
        if (reloadKey && Menu)
            if (auto button = Menu->FindButton("reload")) button->SimulateClick();
        if (!reloading && Menu && (Menu->Clicked("reload") || reloadKey)) {
            reloading = 1;
            reloadTimer = NowMs() + ReloadStepMs();
        }
    }
    // Each step adds one round. For example, with a 500 ms step the rounds go in 500, 1000 … 3000
    // ms after the reload starts. The hammer sound plays for rounds one to five but not for the
    // sixth, and the sixth round ends the reload.
    if (reloading) {
        SetPointer("gunsight");
        int now = NowMs();
        if (now >= reloadTimer) {
            bullets++;
            if (bullets == kRounds) reloading = 0;
            reloadTimer = now + ReloadStepMs();
            if (bullets < kRounds) PlayOnPool(cockHammer);
        }
    } else if (bullets > 0) {
        SetPointer("gunsightgreen");
    }

    SpawnTargets();

    float mx = static_cast<float>(Game->Mouse->x), my = static_cast<float>(Game->Mouse->y);
    const bool click = Game->Mouse->GetMh(1) != 0;
    // Nothing fires while a reload runs. A shot outside the window still uses a round but wins
    // nothing.
    if ((click || shotKey) && !reloading) {
        if (bullets > 0) {
            PlayOnPool(gunShotSound);
            bullets--;
            if (InsideWindow(mx, my)) score += ShootTargets(mx, my);
        } else {
            PlayOnPool(emptySound);
        }
    }
}

bool TGunGame::ReloadButtonShown() const {
    // OutroAnim must exist and be idle, so the button stays hidden once the run's outro has
    // started.
    return bullets == 0 && !reloading && OutroAnim && !OutroAnim->Active;
}

void TGunGame::DrawHud(float alpha) {
    DrawBullets(alpha);
    if (Menu && MenuShown()) {
        Menu->SetAlpha(alpha);
        Menu->Draw(0, 0);
    }
    DrawScore(ScreenWidth / 2.0f - kScoreLeft, kScoreY);
    if (clock) {
        clock->Alpha = alpha;
        clock->Draw();
    }
    drawIntroOutro(alpha);
}

void TGunGame::DrawBullets(float alpha) {
    DrawRoundRow(bullet, bullets, kRoundX, alpha);
}
