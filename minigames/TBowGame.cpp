/*
 * Runs target practice on top of TMiniGame. LoadGame fetches sounds, pictures and sprites, and
 * KillGame releases them. StartRun resets every sprite and phase flag for a fresh run. Play
 * advances one logic tick in order: pan, walk-in, swing, firing, flight, hit test, braking and end
 * check. Animate moves a loosed arrow, and DrawScene draws the scenery clipped to the window. The
 * flags showTarget, showBow, rotateBow, shootArrow, arrowFired and arrowHit carry the run's phase
 * between these calls.
 */
#include "minigames/TBowGame.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "app/TGame.h"
#include "audio/TSoundBank.h"
#include "cards/CardGameRules.h"
#include "cards/TSaveData.h"
#include "gfx/TAnimation.h"
#include "gfx/TCounter.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "gfx/TSprite.h"
#include "minigames/MiniGameSupport.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "ui/TButton.h"
#include "ui/TMenu.h"
#include "ui/TMousePointer.h"

#include <algorithm>
#include <cmath>

namespace {
// The window the scene is seen through.
constexpr int kClipX = 172, kClipY = 140, kClipW = 461, kClipH = 320;
// The scenery's centre line.
constexpr float kSceneY = 600 / 2.0f + 7;
// Half a second after the "start" zoom the pan begins; it speeds up by this much per tick to its top speed.
constexpr int kPanDelayMs = 500;
// With LogicDelta 1, the pan speed grows from 0 by 0.005 a tick and reaches its top of 1.0 after
// 200 ticks.
constexpr float kPanAcceleration = 0.005f, kPanTopSpeed = 1.0f;
constexpr float kWalkSpeed = 0.5f;
// An arrow that has struck slows by this much per tick.
constexpr float kArrowBraking = 0.4f;
// An arrow this far beyond the target's right edge has flown past it.
constexpr float kPastTarget = 62;
// The key code checked through KeyHit.
constexpr int kSpaceKey = 32;
constexpr const char* kShootButton = "shoot";
} // namespace

TMiniGameLook TBowGame::Look() const {
    // The button name is kShootButton here, so LoadGame, Play and ScriptAim all find the same menu
    // button.
    return {.header = "TargetPracticeText",
            .headerDrop = 90,
            .background = "bowGame/bowBG.jpg",
            .outroMs = 2000,
            .menuX = 304,
            .menuY = 485,
            .menuGap = 10,
            .button = kShootButton};
}

void TBowGame::LoadGame() {
    introTimer = TCounter::Create(kPanDelayMs);
    booSound = SoundBank->Find("boo");
    ouchSound = SoundBank->Find("ouch");
    bowFiredSound = SoundBank->Find("bowFired");
    arrowHitSound = SoundBank->Find("arrowHit");
    // Boo is the ending sound until Struck replaces it with a win sound.
    SoundLevelEnd = booSound;
    if (auto button = Menu->FindButton(kShootButton)) {
        button->LoadDisabled("shootdisabled");
        button->ClickDisabled = 0; // a disabled SHOOT takes no clicks
    }
    bowImage = ImageBank->Find("bow");
    bowFired = ImageBank->Find("bowFired");
    // The bow, the arrow and its tip all start stacked at the archer's start position.
    bow = TSprite::Create(bowImage, kArcherStartX, kArrowY);
    arrow = TSprite::Create(ImageBank->Find("arrow"), kArcherStartX, kArrowY);
    point = TSprite::Create(ImageBank->Find("point"), kArcherStartX, kArrowY);
    target = TSprite::Create(ImageBank->Find("target"), kTargetX, kTargetY);
    bullseye = TSprite::Create(ImageBank->Find("bullseye"), kTargetX, kTargetY);
    // The tripod is the bow game's own picture, read from its folder as the scenery is.
    stand = TSprite::CreateFromFile("bowGame/targetStand", kTargetX, kTargetY, 0, -1);
}

// Releases everything LoadGame acquired. StartRun, Play and the draw calls dereference these
// sprites and the counter, so they need LoadGame to have run first.
void TBowGame::KillGame() {
    introTimer.reset();
    booSound.reset();
    ouchSound.reset();
    bowFiredSound.reset();
    arrowHitSound.reset();
    bowImage.reset();
    bowFired.reset();
    bow.reset();
    arrow.reset();
    point.reset();
    target.reset();
    bullseye.reset();
    stand.reset();
}

void TBowGame::StartRun() {
    auto* record = Record();
    // The headdress is sold as slowing the bow down: it swings at a fifth of the speed.
    rotSpeed = record && record->Owns(TSaveData::Headdress) ? kHeaddressSwingSpeed : kSwingSpeed;
    showTarget = showBow = 0;
    // Restarts the half-second delay before the pan.
    introTimer->Activate();
    bgx = kSceneRestX;
    bgs = 0;
    rotateBow = 0;
    bowRot = 0;
    for (auto* s : {bow.get(), arrow.get(), point.get()}) {
        s->x = kArcherStartX;
        s->y = kArrowY;
        s->speed = 0;
        // Zero speed and Stop keep a previous run's arrow from flying on.
        s->Stop();
        s->Rotation = 0;
    }
    bow->SetImage(bowImage);
    shootArrow = arrowFired = 0;
    arrowHit = None;
    // SHOOT stays disabled until Play finds CanShoot true.
    if (auto button = Menu->FindButton(kShootButton)) button->Disabled = 1;
    for (auto* s : {target.get(), bullseye.get()}) {
        s->x = kTargetX;
        s->y = kTargetY;
        s->Rotation = 0;
    }
    // The result picture defaults to the miss picture; Struck or CheckEnd may swap it later.
    FinishSprite = TSprite::Create(ImageBank->Find("missText"), ScreenWidth / 2.0f, ScreenHeight / 2.0f);
    SoundLevelEnd = booSound;
}

std::string TBowGame::HintText() const {
    return "Shoot the target with your bow and arrow. Click the SHOOT button to fire your arrow. You only "
           "have one arrow, so shoot for the bullseye! Tip: Gravity affects the arrow.";
}

// The bow is left in place here; FollowArrow moves it separately.
void TBowGame::MoveScene(float dx) {
    bgx += dx;
    target->x += dx;
    bullseye->x += dx;
}

void TBowGame::Pan() {
    // The pan starts in the tick the counter's Manage returns true, and it only runs while
    // showTarget is set.
    if (introTimer->Manage()) showTarget = 1;
    if (!showTarget) return;
    if (Game->Mouse->GetMh(1)) {
        // A click cuts the pan short: the scene jumps to where a full pan leaves it.
        bgx = kScenePannedX;
        target->x = bullseye->x = kTargetPannedX;
        bgs = 0;
        showTarget = 0;
        showBow = 1;
        return;
    }
    // Accelerates and clamps at the top speed, then moves the scene by that speed scaled by
    // LogicDelta.
    bgs = std::min(kPanTopSpeed, bgs + kPanAcceleration * LogicDelta);
    MoveScene(bgs * LogicDelta);
    // Ending the pan hands over to the walk-in. The scene may overshoot kScenePannedX by at most
    // one tick's movement.
    if (bgx > kScenePannedX) {
        bgs = 0;
        showTarget = 0;
        showBow = 1;
    }
}

void TBowGame::manageRotation() {
    // Each tick turns by rotSpeed toward positive angles when bowRot is 1, otherwise toward
    // negative.
    float turn = (bowRot ? rotSpeed : -rotSpeed) * LogicDelta;
    bow->Rotation += turn;
    arrow->Rotation = bow->Rotation;
    // The reversal is checked after the turn, so the bow can pass ±80 by one step. For example, at
    // 79.95 + 0.1 = 80.05, bowRot becomes 0 and the next tick turns back.
    if (bow->Rotation > kSwingLimit)
        bowRot = 0;
    else if (bow->Rotation < -kSwingLimit)
        bowRot = 1;
}

float TBowGame::ArrowAngle() const {
    // After Fire the stored rotation is the heading, 90 more than the drawn angle. For example, a
    // bow at -30 gives heading 60, which is drawn at -30.
    return arrowFired ? arrow->Rotation - 90 : arrow->Rotation;
}

void TBowGame::Fire() {
    if (auto button = Menu->FindButton(kShootButton)) button->Disabled = 1;
    bow->SetImage(bowFired);
    PlayOnPool(bowFiredSound);
    // shootArrow clears when the arrow stops, but arrowFired stays 1 for the rest of the run,
    // which blocks a second shot.
    shootArrow = arrowFired = 1;
    // From here on the arrow's rotation is its heading: 0 points up, 90 right.
    arrow->Rotation += 90;
    arrow->speed = kArrowSpeed;
}

void TBowGame::FollowArrow() {
    // Only acts while the arrow is right of the screen's middle and the scenery has not yet
    // reached its rest position. The arrow is pinned to the middle and everything else shifts left
    // by the overshoot. A single shift can carry bgx below kSceneRestX.
    if (arrow->x <= ScreenWidth / 2.0f || bgx <= kSceneRestX) return;
    float shift = arrow->x - ScreenWidth / 2.0f;
    arrow->x = ScreenWidth / 2.0f;
    MoveScene(-shift);
    bow->x -= shift;
}

void TBowGame::SyncPoint() {
    point->x = arrow->x;
    point->y = arrow->y;
    point->Rotation = ArrowAngle();
}

void TBowGame::HitTest() {
    SyncPoint();
    // If both touch in the same tick, the bullseye check runs first and plays the sound. The
    // target check then neither replays the sound nor downgrades the hit.
    if (point->Touches(*bullseye)) {
        if (arrowHit == None) PlayOnPool(arrowHitSound);
        arrowHit = Bullseye;
    }
    if (point->Touches(*target)) {
        if (arrowHit == None) PlayOnPool(arrowHitSound);
        if (arrowHit != Bullseye) arrowHit = Target;
    }
}

void TBowGame::Struck() {
    bool centre = arrowHit == Bullseye;
    score = centre ? kBullseyeDollars : kTargetDollars;
    // The prize picture is the bank picture CardGameRules gives for the won amount, 100 or 500.
    AddPrize(arrow->x, arrow->y, CardGameRules::CashPicture(score));
    SetResultPicture(centre ? "bullseyeText" : "hitText");
    SoundLevelEnd = SoundBank->Find("yipee");
}

void TBowGame::SetResultPicture(const std::string& bankName) {
    FinishSprite->SetImage(ImageBank->Find(bankName));
}

void TBowGame::CheckEnd() {
    if (!arrowFired) return;
    float right = target->x + target->w2;
    // A struck arrow ends the run only once braking has stopped it and cleared shootArrow.
    if (arrowHit != None) {
        if (!shootArrow) EndMiniGame();
    } else if (arrow->x > right + kPastTarget) {
        SetResultPicture("missed");
        PlayOnPool(ouchSound);
        EndMiniGame();
    } else if (arrow->x > right && arrow->y > target->y - target->w2) {
        EndMiniGame();
    } else if (!shootArrow && arrow->y >= kGroundY) {
        EndMiniGame();
    }
}

void TBowGame::Play() {
    Pan();
    if (showBow) {
        bow->x += kWalkSpeed * LogicDelta;
        arrow->x += kWalkSpeed * LogicDelta;
        // Walking from 125 to 218 at 0.5 px per tick takes about 186 ticks. The walk ends the
        // moment the bow passes the standing spot.
        if (bow->x > kArcherStandX) {
            showBow = 0;
            rotateBow = 1;
        }
    }
    // The button's enabled state is refreshed every tick from CanShoot.
    if (auto button = Menu->FindButton(kShootButton)) button->Disabled = CanShoot() ? 0 : 1;
    // The bow only swings while a shot is possible, so it freezes at the angle it was fired from.
    if (CanShoot()) manageRotation();
    SyncPoint();

    // The space bar is read every tick, so that a press while the archer walks in is not kept for later.
    bool space = KeyHit(kSpaceKey) != 0;
    bool button = Menu->Clicked(kShootButton) != 0;
    // rotateBow stops a press during the pan or walk from firing, and arrowFired stops a second
    // shot.
    if ((space || button) && !arrowFired && rotateBow) Fire();

    if (shootArrow) {
        FollowArrow();
        // Hitting the ground stops the flight without a hit. CheckEnd at the end of this same tick
        // then ends the run.
        if (arrow->y > kGroundY) {
            arrow->speed = 0;
            arrow->y = kGroundY;
            shootArrow = 0;
        }
    }
    if (arrowFired) HitTest();
    // A struck arrow brakes from speed 5 by 0.4 a tick and drops below 0 after 13 ticks. Struck
    // then runs exactly once, because shootArrow is cleared.
    if (arrowHit != None && shootArrow) {
        arrow->speed -= kArrowBraking * LogicDelta;
        if (arrow->speed < 0) {
            arrow->speed = 0;
            shootArrow = 0;
            Struck();
        }
    }
    CheckEnd();
}

void TBowGame::Animate() {
    // A loosed arrow flies on through the result's zoom: its nose drops as it goes.
    if (shootArrow) {
        // The heading grows by 0.2 a tick. Since 0 points up and 90 right, the arrow turns
        // clockwise and its nose drops.
        arrow->Rotation += kArrowDrop * LogicDelta;
        arrow->MoveForward();
    }
    TMiniGame::Animate();
}

void TBowGame::DrawScene(float alpha) {
    auto& d = platform::Services().display();
    // Clips everything in the scene to the 461 by 320 window at (172, 140).
    d.SetViewport(kClipX, kClipY, kClipW, kClipH);
    if (background && background->image) {
        d.SetAlpha(alpha);
        background->image->Draw(d, bgx, kSceneY, 0);
    }
    // The tripod copies the target's position on every draw, so scene moves never need to move it.
    stand->x = target->x;
    stand->y = target->y;
    for (auto* s : {stand.get(), target.get(), bullseye.get()}) {
        s->Alpha = alpha;
        s->Draw();
    }
    // The archer waits off stage, left of the window, until he walks in.
    if (showBow || rotateBow || arrowFired) {
        bow->Alpha = alpha;
        bow->Draw();
        // The stored rotation is swapped for the drawn angle only for this draw, then restored so
        // Animate's flight heading is unchanged.
        float heading = arrow->Rotation;
        arrow->Rotation = ArrowAngle();
        arrow->Alpha = alpha;
        arrow->Draw();
        arrow->Rotation = heading;
    }
    // Restores the full viewport and full alpha so the HUD is drawn unclipped.
    d.ResetViewport();
    d.SetAlpha(1.0f);
}

bool TBowGame::MenuShown() const {
    // SHOOT is hidden once the arrow is loosed, has struck or lies on the ground.
    return !arrowFired && arrowHit == None && arrow && arrow->y < kGroundY;
}

void TBowGame::DrawHud(float alpha) {
    if (MenuShown()) {
        Menu->SetAlpha(alpha);
        Menu->Draw(0, 0);
    }
    drawIntroOutro(alpha);
}

void TBowGame::drawIntroOutro(float /*alpha*/) {
    // The intro is drawn after the outro, so it appears on top when both are active.
    if (OutroAnim->Active) DrawZoom(*FinishSprite, OutroAnim->GetRatio());
    if (IntroAnim->Active) DrawZoom(*Go, IntroAnim->GetRatio());
}

// While SHOOT is enabled, the script aims at its centre; for example x 304 with w 100 gives 354.
// Otherwise the base class chooses the aim point.
bool TBowGame::ScriptAim(int& x, int& y) {
    auto button = Menu->FindButton(kShootButton);
    if (CanShoot() && button) {
        x = static_cast<int>(button->x + button->w / 2);
        y = static_cast<int>(button->y + button->h / 2);
        return true;
    }
    return TMiniGame::ScriptAim(x, y);
}

void TBowGame::DumpState(StateDump::Entries& e) {
    TMiniGame::DumpState(e);
    // Rounds positions and angles to the nearest whole number for the dump.
    auto round = [](float v) { return DumpValue(static_cast<int>(std::lround(v))); };
    e.emplace_back("minigame.pan", DumpValue(showTarget));
    e.emplace_back("minigame.walking", DumpValue(showBow));
    e.emplace_back("minigame.canShoot", DumpValue(CanShoot() ? 1 : 0));
    e.emplace_back("minigame.bow.x", round(bow->x));
    e.emplace_back("minigame.bow.angle", round(bow->Rotation));
    e.emplace_back("minigame.arrow.x", round(arrow->x));
    e.emplace_back("minigame.arrow.y", round(arrow->y));
    e.emplace_back("minigame.arrow.angle", round(ArrowAngle()));
    e.emplace_back("minigame.arrow.fired", DumpValue(arrowFired));
    e.emplace_back("minigame.arrow.flying", DumpValue(shootArrow));
    e.emplace_back("minigame.arrow.hit", DumpValue(arrowHit));
    e.emplace_back("minigame.scene.x", round(bgx));
    DumpPositions(e, {{target->x, target->y}, {bullseye->x, bullseye->y}});
}
