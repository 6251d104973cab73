/*
 * Common frame of every mini-game: Load builds the fades, the intro and outro animations, the
 * header, the frame picture and the menu, and then calls the game's LoadGame. Show resets the run
 * and starts the intro. Each tick, Logic manages the fades and the menu, holds the game while a
 * hint dialog is open, calls BeginPlay once and then Play while neither the intro nor the outro
 * runs, and then Animate. The outro's end calls Hide, and the fade-out's end makes the game
 * inactive. Draw layers the dimmed table, the scene, the frame, the particles, the header and the
 * HUD, all at the frame's alpha.
 */
#include "minigames/TMiniGame.h"

#include "app/DrawHelpers.h"
#include "app/Globals.h"
#include "app/Keys.h"
#include "app/TGame.h"
#include "app/TextHelpers.h"
#include "audio/TSoundBank.h"
#include "cards/TGameScreen.h"
#include "cards/TPlayer.h"
#include "cards/TSaveData.h"
#include "gfx/TAnimation.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "gfx/TParticleList.h"
#include "gfx/TSprite.h"
#include "minigames/MiniGameSupport.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "ui/GameFonts.h"
#include "ui/TBitmapFont.h"
#include "ui/TDialogOK.h"
#include "ui/TMenu.h"
#include "ui/TMousePointer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {
constexpr int kFadeMs = 200;
constexpr int kIntroMs = 1000;
// Dim level passed to FrameDim for the black screen behind the frame.
constexpr float kDim = 0.5f;
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
// The row of rounds under the window: 23 pixels apart, 87 pixels above the bottom edge.
constexpr float kRoundGap = 23, kRoundRise = 87;
// The gunsight on the arrow keys: a press moves it a step; a held key moves it from the slowest speed up
// to the fastest (pixels per tick) as it is held.
constexpr int kKeyEnter = 13, kKeySpace = 32, kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;
// A held key moves the sight at min(0.5 + 0.02 × ticks held, 4) pixels per tick. For example,
// after 100 ticks the speed is 2.5 px, and it reaches the 4 px top speed at 175 ticks.
constexpr float kSightStep = 6, kSightSlowest = 0.5f, kSightFastest = 4, kSightGain = 0.02f;

} // namespace

std::string ScoreText(int dollars) {
    return "$" + PadZeros(std::to_string(dollars), 6);
}

TMiniGame::TMiniGame() = default;

TMiniGame::~TMiniGame() = default;

bool TMiniGame::InPlay() const {
    // A game that is not loaded has no FadeOut and is never in play.
    return Active && FadeOut && !FadeOut->Active && !IntroAnim->Active && !OutroAnim->Active;
}

// The frame is loaded first so that LoadGame can rely on it. Active stays 0, so the game is not
// shown until Show.
void TMiniGame::Load() {
    const TMiniGameLook look = Look();
    IntroAnim = TAnimation::Create(kIntroMs, 0, 0, 0);
    OutroAnim = TAnimation::Create(look.outroMs, 1, 0, 0);
    Go = TSprite::CreateFromFile("start", 0, 0, 1, -1);
    FinishSprite = TSprite::CreateFromFile("stop", 0, 0, 1, -1);
    HeaderLoad(look.header, ScreenWidth / 2.0f, 0);
    Header->SetShadow(1, 3.0f, 3.0f, 0.4f);
    // HeaderLoad places the title at y 0, and the look's drop then moves it down.
    Header->y += look.headerDrop;
    background = TGameImage::Create(Game->ImagePath + look.background, -1, 1);
    ImageLoad(look.frame, -1);
    FadeIn = TAnimation::Create(kFadeMs, 0, 0, 0);
    FadeOut = TAnimation::Create(kFadeMs, 0, 0, 0);
    Active = 0;
    ActivateSound = SoundBank->Find("yeehaaa");
    SoundLevelEnd = SoundBank->Find("alarmclock");
    Menu = TMenu::Create("buttonMO", "buttonclick", look.menuX, look.menuY, look.menuGap);
    if (!look.button.empty()) Menu->AddQuick(look.button, "")->SetAutoGlow(0, 1, 1, 0);
    changeMouse = 0;
    LoadGame();
    Header->image->Precache();
    Image->Precache();
}

// The targets are cleared before KillGame releases the game's own objects. After Kill, FadeIn is
// null, which Show, Logic and Draw treat as not loaded.
void TMiniGame::Kill() {
    if (changeMouse && Game && Game->Mouse && ImageBank) SetPointer("pointer");
    ClearTargets();
    KillGame();
    TScreen::Kill();
    Active = 0;
    finish = 0;
    changeMouse = 0;
    FadeIn.reset();
    FadeOut.reset();
    IntroAnim.reset();
    OutroAnim.reset();
    Go.reset();
    FinishSprite.reset();
    background.reset();
    ActivateSound.reset();
    DeactivateSound.reset();
    SoundLevelEnd.reset();
}

// StartRun runs after the score and the flags are reset and the intro has started, so a game's
// start sees a fresh run. shownhints is reset so the hint can show again in this run.
void TMiniGame::Show(int playSound) {
    if (!FadeIn) return; // not loaded
    scaleTimer = 0;
    scaleButton = 0;
    ClearTargets();
    if (PrizeParticles) PrizeParticles->Clear();
    if (SparkParticles) SparkParticles->Clear();
    IntroAnim->Clear();
    OutroAnim->Clear();
    Active = 1;
    QuitFlag = 0;
    score = 0;
    finish = 0;
    playing = 0;
    IntroAnim->Start();
    StartRun();
    shownhints = 0;
    OpenFrame(playSound);
}

void TMiniGame::Hide() {
    CloseFrame();
    finish = 1;
}

int TMiniGame::EndMiniGame() {
    // Calling this while the outro already runs does nothing, so the end sound plays only once per
    // run.
    if (OutroAnim->Active || IntroAnim->Active) return 0;
    OutroAnim->Start();
    PlayOnPool(SoundLevelEnd);
    return 1;
}

void TMiniGame::IntroCheck() {
    IntroAnim->Manage();
}

void TMiniGame::OutroCheck() {
    if (OutroAnim->Manage()) Hide();
}

void TMiniGame::SetPointer(const std::string& imageName) {
    Game->Mouse->Image = ImageBank->Find(imageName);
    Game->Mouse->CalcSize();
}

bool TMiniGame::ShotKey() {
    const bool space = KeyHit(kKeySpace) != 0;
    const bool enter = KeyHit(kKeyEnter) != 0;
    return space || enter;
}

void TMiniGame::MoveSightByKeys(int left, int top, int right, int bottom) {
    if (!Game || !Game->Mouse) return;
    // For one axis, a tap gives ±6 px. The held direction is downMore − downLess, so holding both
    // keys cancels out and does not count as held.
    auto axis = [](int less, int more, float& step, bool& held) {
        const bool tapLess = KeyHit(less) != 0, tapMore = KeyHit(more) != 0;
        const int downLess = KeyDown(less), downMore = KeyDown(more);
        step = (tapMore ? kSightStep : 0) - (tapLess ? kSightStep : 0);
        held = held || downLess != downMore;
        return downMore - downLess;
    };
    float tapX = 0, tapY = 0;
    bool held = false;
    const int dirX = axis(kKeyLeft, kKeyRight, tapX, held);
    const int dirY = axis(kKeyUp, kKeyDown, tapY, held);
    // The speed-up restarts whenever no arrow key is held.
    if (!held) sightHeld_ = 0;
    if (!held && tapX == 0 && tapY == 0) return;
    float speed = 0;
    if (held) {
        sightHeld_ += LogicDelta;
        speed = std::min(kSightSlowest + kSightGain * sightHeld_, kSightFastest) * LogicDelta;
    }
    // The fractions carry over between ticks. For example, at 0.5 px per tick the sight stays put
    // on one tick and moves 1 px on the next. The cast truncates toward zero, so −0.5 also stays
    // in the carry.
    sightCarryX_ += tapX + static_cast<float>(dirX) * speed;
    sightCarryY_ += tapY + static_cast<float>(dirY) * speed;
    const int moveX = static_cast<int>(sightCarryX_), moveY = static_cast<int>(sightCarryY_);
    sightCarryX_ -= static_cast<float>(moveX);
    sightCarryY_ -= static_cast<float>(moveY);
    // The clamp applies only when the sight moves, and it then pulls a sight that is outside the
    // area back inside.
    if (moveX != 0 || moveY != 0)
        Game->Mouse->MoveTo(std::clamp(Game->Mouse->x + moveX, left, right),
                            std::clamp(Game->Mouse->y + moveY, top, bottom));
}

TSaveData* TMiniGame::Record() {
    return GameScreen && GameScreen->Player ? &GameScreen->Player->SaveData : nullptr;
}

bool TMiniGame::ManageHint() {
    if (!GameScreen) return false;
    auto* record = Record();
    // The hint opens at most once per run, and only when the record has hints on.
    if (record && record->showHints == 1 && shownhints == 0) {
        GameScreen->DialogHints = GameScreen->CreateDialogOK(HintText());
        shownhints = 1;
    }
    auto& hint = GameScreen->DialogHints;
    if (!hint) return false;
    // A dialog that has closed is released, whether it reported its result or was closed outright.
    if (hint->Manage() != 0 || !hint->Active) {
        hint->Kill();
        hint.reset();
        // The menu is managed without sound once, right after the dialog goes.
        if (Menu) Menu->ManageNoSound();
        return false;
    }
    return true;
}

int TMiniGame::Logic() {
    if (!FadeIn) return 1; // not loaded
    if (Active) {
        // changeMouse marks that the game may have changed the pointer, so the arrow comes back
        // once when the game turns inactive.
        changeMouse = 1;
        FadeIn->Manage();
        // Manage returns true on the tick the fade-out ends: the game turns inactive and the card
        // game may quit.
        if (FadeOut->Manage()) {
            Active = 0;
            // Keys pressed while the game ended are not the round's.
            FlushKeys();
            if (QuitFlag && GameScreen) GameScreen->Quit();
            return 0;
        }
        if (!FadeOut->Active && Menu) {
            const int shown = MenuShown() ? 1 : 0;
            // Each tick the buttons' Active state follows MenuShown, which makes a hidden menu
            // inert.
            Menu->ForEach([shown](const std::shared_ptr<TButton>& b) { b->Active = shown; });
            Menu->Manage();
        }
    }
    if (!Active && changeMouse == 1) {
        SetPointer("pointer");
        changeMouse = 0;
    }
    if (FadeOut->Active) return 0;
    if (!Active) return 1;
    // While the hint is open, Animate is skipped too, so the intro waits for the dialog.
    if (ManageHint()) return 0;
    if (!IntroAnim->Active && !OutroAnim->Active) {
        // playing is reset by Show, so BeginPlay runs exactly once per run, on the first tick of
        // play.
        if (!playing) {
            playing = 1;
            BeginPlay();
        }
        Play();
    }
    Animate();
    return 1;
}

void TMiniGame::Animate() {
    IntroCheck();
    OutroCheck();
    if (SparkParticles) SparkParticles->Move();
    if (PrizeParticles) PrizeParticles->Move();
}

void TMiniGame::DrawScene(float alpha) {
    if (background && background->image) {
        auto& d = platform::Services().display();
        d.SetAlpha(alpha);
        // The background is centred 7 px below the screen's middle.
        background->image->Draw(d, ScreenWidth / 2.0f, ScreenHeight / 2.0f + 7, 0);
    }
    DrawTargets(alpha);
}

void TMiniGame::Draw() {
    if (!Active || !FadeIn) return;
    auto& d = platform::Services().display();
    d.SetBlend(platform::Blend::Alpha);
    DrawBlackScreen(FrameDim(kDim));

    const float a = FrameAlpha();
    // Text follows the frame's alpha only while it fades, and the alpha is restored to 1 at the
    // end.
    if (a != 1.0f) TextAlpha = a;

    DrawScene(a);
    if (Image && Image->image) {
        d.SetAlpha(a);
        Image->image->Draw(d, (ScreenWidth - Image->w) / 2.0f, (ScreenHeight - Image->h) / 2.0f, 0);
    }
    if (SparkParticles) SparkParticles->Draw();
    if (PrizeParticles) PrizeParticles->Draw();
    if (Header) {
        Header->Alpha = a;
        Header->Draw();
    }
    DrawHud(a);

    if (a != 1.0f) {
        d.SetAlpha(1.0f);
        TextAlpha = 1.0f;
    }
}

void TMiniGame::DrawHud(float alpha) {
    drawIntroOutro(alpha);
}

void TMiniGame::drawIntroOutro(float alpha) {
    auto& d = platform::Services().display();
    if (OutroAnim->Active) {
        SetPointer("gunsight");
        float r = OutroAnim->GetRatio();
        FinishSprite->ScaleX = 1 + 2 * r;
        // The squash widens the sprite from 1 to 3 as r goes from 0 to 1. Its height stays at 1
        // until r = 0.5 and then grows as 1 + 5(1 − cos((r − 0.5) × 180°)): for example, about
        // 2.46 at r = 0.75 and 6 at r = 1.
        FinishSprite->ScaleY =
            r > 0.5f ? static_cast<float>(1 + 5 * (1 - std::cos((r - 0.5) * 2 * 90 * kDegToRad))) : 1.0f;
        d.SetBlend(platform::Blend::Alpha);
        FinishSprite->Alpha = alpha;
        FinishSprite->Draw();
    }
    if (IntroAnim->Active) DrawZoom(*Go, IntroAnim->GetRatio());
}

void TMiniGame::DrawZoom(TSprite& sprite, float r) {
    sprite.ScaleX = sprite.ScaleY = 1 + 2 * r;
    // The alpha is 1.5 r capped at 1: for example, at r = 0.5 the scale is 2 and the alpha 0.75.
    // The sprite is fully opaque from r = 2/3 upward.
    sprite.Alpha = std::min(1.0f, 1.5f * r);
    sprite.Draw();
    platform::Services().display().SetAlpha(1.0f);
}

void TMiniGame::DrawScore(float x, float y) {
    if (BitmapFontOldTown) BitmapFontOldTown->DrawAlignedWithShadow(ScoreText(score), x, y, 0, 0, 0);
}

void TMiniGame::DrawRoundRow(const std::shared_ptr<TGameImage>& image, int count, float firstX, float alpha) {
    if (!image || !image->image) return;
    auto& d = platform::Services().display();
    d.SetAlpha(alpha);
    // Counting starts at 1, so with firstX 312 six rounds sit at x 335, 358 … 450, all at
    // ScreenHeight − 87.
    for (int i = 1; i <= count; i++)
        image->image->Draw(d, firstX + kRoundGap * i, ScreenHeight - kRoundRise, 0);
    d.SetAlpha(1.0f);
}
