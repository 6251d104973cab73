/*
 * Runs the closing scene in two phases: a slide show of two letter-boxed pictures, then a night
 * sky with stars, fireworks, the congratulation and an "ok" button. Load builds the slides, the
 * glints and the menu; Start resets the per-show flags and scatters the stars. Each Logic tick
 * manages the slides until they end or are skipped, then sets showmenu and from then on runs the
 * menu, the black cover's fade and the fireworks. Draw follows the same showmenu switch, and "ok"
 * starts a single slow fade to the title screen.
 */
#include "screens/TGameFinishedScreen.h"

#include "app/DrawHelpers.h"
#include "app/Globals.h"
#include "app/Keys.h"
#include "app/NumericHelpers.h"
#include "app/TGame.h"
#include "audio/TChannelArray.h"
#include "audio/TGameSound.h"
#include "audio/TSoundBank.h"
#include "gfx/SparkHelpers.h"
#include "gfx/TGameFade.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "gfx/TLoadingScreen.h"
#include "gfx/TParticleList.h"
#include "gfx/TSlideShow.h"
#include "gfx/TTransitionEffect.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "platform/Platform.h"
#include "screens/MenuHelpers.h"
#include "screens/TStarList.h"
#include "screens/TTitleScreen.h"
#include "ui/GameFonts.h"
#include "ui/TMenu.h"
#include "ui/TMousePointer.h"

#include <algorithm>
#include <string>

std::shared_ptr<TGameFinishedScreen> FinaleScreen;

namespace {
constexpr int kFadeMs = 500;
// Leaving fades over 1.5 seconds, three times as long as the opening fade.
constexpr int kLeaveFadeMs = 3 * kFadeMs;
constexpr int kKeyEnter = 13, kKeySpace = 32, kKeyEscape = 27;
// The letter-box bars leave this much of the picture's height.
constexpr int kLetterBox = 600 - 117;
// A slide appears for a second, holds 4.2 seconds and vanishes in 2.2.
constexpr int kInMs = 1000, kHoldMs = 4200, kOutMs = 2200;
// Both slides zoom; only the treasure picture scrolls, and its glints follow that scroll.
constexpr float kZoomSpeed = 0.001f, kScrollX = 0.39f, kScrollY = 0.23f;
// The glint's nine frames, a quarter of a second each.
constexpr int kGlintFrames = 9, kGlintFrameMs = 250;
// A firework goes off every 50 to 200 ticks while fewer sparks than this fly.
constexpr int kFireworkMinTicks = 50, kFireworkMaxTicks = 200, kMaxSparks = 300;
// The cover over the closing scene clears in 200 ticks.
constexpr float kCoverStep = 0.005f;
// The y of the first congratulation line; each later line is placed below the one before it.
constexpr float kTitleY = 234;
} // namespace

TGameFinishedScreen::TGameFinishedScreen()
    : StarList(std::make_shared<TStarList>()), FWParticles(std::make_shared<TParticleList>()),
      outroParticles(std::make_shared<TParticleList>()) {}

// ---------------------------------------------------------------------------------------------------------
// Screen life

void TGameFinishedScreen::Load() {
    name = "gamefinished";
    if (Game->LoadingScreen) Game->LoadingScreen->DrawLoading(1);
    Game->MusicLoad("gamecomplete.ogg", 1);
    sparkle = ImageBank->Find("sparkle2");
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 0);
    AddOkButton(*Menu);
    Menu->EnableKeyFocus(nullptr);
    Game->FadeMusic = 1;
    sparki = ImageBank->Find("spark");
    nightSky = TGameImage::Create(Game->ImagePath + "outro/nightSky.jpg", -1, 1);
    // Only slots 1 to 5 are filled, so a random pick from 1 to 5 indexes the array directly and
    // slot 0 stays empty.
    for (int i = 1; i <= 5; i++)
        fireworkSfx[i] = SoundBank->Find("firework" + std::to_string(i));
    // The pointer stays off during the pictures; Logic turns it back on when the closing scene
    // begins.
    Game->Mouse->Off();
    SlideShow = TSlideShow::Create();
    SlideShow->LetterBoxHeight = kLetterBox;
    Game->FixedRateLogic.Init();
    AddSlides();
}

void TGameFinishedScreen::AddSlides() {
    auto effects = [](bool scroll) {
        // Each call builds its own appear, hold and vanish effects (1 s, 4.2 s, 2.2 s), so the two
        // slides never share an effect object.
        std::shared_ptr<TTransitionEffect> e[3] = {
            TTransitionEffect::Create(TTransitionEffect::kAppear, kInMs),
            TTransitionEffect::Create(TTransitionEffect::kHold, kHoldMs),
            TTransitionEffect::Create(TTransitionEffect::kVanish, kOutMs)};
        for (auto& effect : e) {
            effect->ZoomSpeed = kZoomSpeed;
            if (scroll) {
                effect->ScrollSpeedX = kScrollX;
                effect->ScrollSpeedY = kScrollY;
            }
        }
        return std::array<std::shared_ptr<TTransitionEffect>, 3>{e[0], e[1], e[2]};
    };
    auto mine = effects(false);
    SlideShow->AddSlide(Game->ImagePath + "outro/goldMine.jpg", 2, 1, mine[0], mine[1], mine[2], "1");
    auto treasure = effects(true);
    auto slide = SlideShow->AddSlide(Game->ImagePath + "outro/treasure.jpg", 2, 1, treasure[0], treasure[1],
                                     treasure[2], "2");
    // Only the treasure slide draws the glints, over its picture.
    slide->UserDraw = [this](TSlide&) { outroParticles->Draw(); };
    AddGlints();
}

void TGameFinishedScreen::AddGlints() {
    // Clears any earlier glints so that a second load does not add another three.
    outroParticles->Kill();
    for (const auto& g : kGlints) {
        auto glint = outroParticles->AddNew(g.x, g.y, sparkle, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0);
        // Each glint plays its nine frames once over 2.25 seconds and is then removed, because
        // KillAfterAnim is set.
        glint->SetupAnim(kGlintFrames, kGlintFrames * kGlintFrameMs, 1, 0, 0);
        glint->NoOutOfBounds = 1;
        glint->KillAfterAnim = 1;
        glint->SetDelay(static_cast<float>(g.delayMs));
        glint->Hidden = 1; // until its delay has passed
        glint->Data1 = g.tag;
        // The picture scrolls under the glint: it moves along so as to stay on about the same spot.
        glint->UserMove = [this](TParticle& p) {
            auto slide = SlideShow ? SlideShow->GetCurrentSlide() : nullptr;
            auto effect = slide ? slide->CurrentEffect : nullptr;
            if (!effect) return;
            // Per tick the glint moves by half the slide's horizontal scroll speed and a third of
            // its vertical speed, both scaled by LogicDelta.
            p.x -= effect->ScrollSpeedX / 2 * LogicDelta;
            p.y -= effect->ScrollSpeedY / 3 * LogicDelta;
        };
    }
}

void TGameFinishedScreen::Start() {
    TScreen::Start();
    Game->MusicPlay(1);
    Game->GameFade->Init(kFadeMs, 0, nullptr, 0, 0);
    // Every Start returns to the pictures phase with no fireworks counted and no leave under way.
    SlideShowResult = showmenu = noOfFW = 0;
    timer = 0;
    leaving_ = false;
    Game->Mouse->Off();
    // Escape skips the pictures; only the closing scene lets it through to the title screen.
    Game->IgnoreEscapeKey = 1;
    // Scatters no_stars stars at random points across the whole screen.
    for (int i = 0; i < no_stars; i++)
        StarList->AddNew(static_cast<float>(RandomInt(0, ScreenWidth)),
                         static_cast<float>(RandomInt(0, ScreenHeight)));
    // The cover starts opaque; Logic clears it only once the closing scene shows.
    fadeIn = 1;
}

void TGameFinishedScreen::Kill() {
    TScreen::Kill();
    FWParticles->Kill();
    StarList->Kill();
    outroParticles->Kill();
    if (SlideShow) SlideShow->Kill();
    SlideShow.reset();
    nightSky.reset();
}

int TGameFinishedScreen::SetEscDestination() {
    // With no title screen the destination falls back to the game's exit screen; the return value
    // is the leaving fade's length.
    Game->DestinationTScreen =
        TitleScreen ? std::static_pointer_cast<TScreen>(TitleScreen) : Game->ExitScreen;
    return kLeaveFadeMs;
}

// ---------------------------------------------------------------------------------------------------------
// One tick

int TGameFinishedScreen::ShownSlide() const {
    if (!SlideShow || SlideShow->Finished || showmenu) return 0;
    return SlideShow->CurrentSlide + 1;
}

void TGameFinishedScreen::Skip() {
    Game->IgnoreEscapeKey = 0;
    // Marking the show finished ends the pictures, and SlideShowResult 1 lets the rest of this
    // same Logic tick switch to the closing scene. Flushing the input keeps the skipping key or
    // click from also pressing "ok".
    SlideShow->Finished = 1;
    SlideShowResult = 1;
    FlushKeysAndMouse();
}

int TGameFinishedScreen::Logic() {
    // A return of 1 from Manage is taken to mean that the pictures have run to their end.
    if (SlideShow->Manage() == 1) SlideShowResult = 1;
    if (showmenu == 0) {
        // Skip keys and clicks are read only during the pictures; after that the menu handles the
        // input.
        bool key = KeyHit(kKeyEnter) || KeyHit(kKeySpace) || KeyHit(kKeyEscape);
        if (key || Game->Mouse->GetMh(1)) Skip();
    }
    if (SlideShowResult == 1 && showmenu == 0) {
        showmenu = 1;
        // Escape is let through again, so from here on it can leave by way of SetEscDestination.
        Game->IgnoreEscapeKey = 0;
        // The pointer comes back for "ok".
        Game->Mouse->On();
        FlushKeysAndMouse();
    }
    // Glints move and animate only while the treasure slide, index 1, is on show.
    if (!SlideShow->Finished && SlideShow->CurrentSlide == 1) outroParticles->Manage();
    if (showmenu == 1) {
        TScreen::Logic();
        if (Menu->Clicked("ok")) Leave();
        // The cover loses 0.005 per unit of LogicDelta: from 1 it has cleared after 200 ticks at a
        // delta of 1.
        if (fadeIn > 0) fadeIn = std::max(0.0f, fadeIn - kCoverStep * LogicDelta);
        timer += LogicDelta;
        // The threshold is drawn afresh each tick: at a timer of 120, a draw of 80 fires and a
        // draw of 150 does not. Past 200 every draw fires, but only while fewer than 300 sparks
        // are flying.
        if (timer > RandomInt(kFireworkMinTicks, kFireworkMaxTicks) &&
            FWParticles->Count() < static_cast<std::size_t>(kMaxSparks)) {
            timer = 0;
            FWParticlesMake(static_cast<float>(RandomInt(0, ScreenWidth)),
                            static_cast<float>(RandomInt(0, ScreenHeight)), sparki, no_sparks);
            PlayRandomFirework();
        }
        FWParticles->Manage();
    }
    return 0;
}

void TGameFinishedScreen::Leave() {
    // A second "ok" while the fade runs would restart it; leaving_ lets only the first one
    // through.
    if (leaving_) return;
    leaving_ = true;
    Game->GameFade->Init(kLeaveFadeMs, 1, Game->MusicChannel, 0, 0);
    SetEscDestination();
    Game->BlockKeys = 0;
}

void TGameFinishedScreen::FWParticleMake(float x, float y, float speed,
                                         const std::shared_ptr<TGameImage>& image) {
    MakeFireworkSpark(*FWParticles, x, y, speed, image, nullptr);
}

void TGameFinishedScreen::FWParticlesMake(float x, float y, const std::shared_ptr<TGameImage>& image, int n) {
    FireworkBurst(*FWParticles, x, y, image, n);
    // noOfFW counts bursts rather than sparks; the harness reads it as "finale.bursts".
    noOfFW++;
}

void TGameFinishedScreen::PlayRandomFirework() {
    // Picks a slot from 1 to 5. An empty slot or a missing channel array plays nothing.
    auto& sound = fireworkSfx[static_cast<std::size_t>(RandomInt(1, 5))];
    if (sound && Game->Channels) Game->Channels->PlayGameSound(sound, nullptr, 1.0f, 0.0f);
}

// ---------------------------------------------------------------------------------------------------------
// Drawing

void TGameFinishedScreen::Draw() {
    auto& d = platform::Services().display();
    // During the pictures only the slide show draws; the blend is left at alpha for whatever draws
    // next.
    if (!showmenu) {
        SlideShow->Draw();
        d.SetBlend(platform::Blend::Alpha);
        return;
    }
    ClearScreen(0, 0, 0);
    // The night over the town; the stars and the fireworks are drawn on it.
    if (nightSky && nightSky->image) {
        // The sky goes down with solid blending as the backdrop; the stars and fireworks are then
        // alpha-blended over it.
        d.SetBlend(platform::Blend::Solid);
        nightSky->image->Draw(d, ScreenWidth / 2.0f, ScreenHeight / 2.0f, 0);
    }
    d.SetBlend(platform::Blend::Alpha);
    StarList->Draw();
    FWParticles->Draw();
    d.SetBlend(platform::Blend::Alpha);
    SetTextShadow(2, 2, 0.5f);
    float y = kTitleY;
    platform::ImageFont::SetCurrent(FontOldTown55);
    DrawTextCentredX("Congratulations", y, 1, 0);
    // Each line's y steps down by the previous font's height plus a gap; if that font is missing,
    // only the gap is added.
    y += (FontOldTown55 ? FontOldTown55->Height() : 0) + 10;
    platform::ImageFont::SetCurrent(FontOldTown31);
    DrawTextCentredX("You have found The Lost Gold Mine", y, 1, 0);
    y += (FontOldTown31 ? FontOldTown31->Height() : 0) + 5;
    DrawTextCentredX("and The Treasure of Dustrunner Solitaire!", y, 1, 0);
    platform::ImageFont::SetCurrent(nullptr);
    if (Menu) Menu->Draw(0, 0);
    // The cover is drawn last, over the text and the menu, at opacity fadeIn.
    if (fadeIn > 0) DrawBlackScreen(fadeIn);
}

const TSlideShow* TGameFinishedScreen::RunningSlideShow() const {
    // Returns null once the pictures have finished or were skipped.
    return SlideShow && !SlideShow->Finished ? SlideShow.get() : nullptr;
}
