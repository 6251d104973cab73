/*
 * Runs the intro. Load builds a slide show of three slides and a particle list of pictures, then
 * starts the music and the sine counter. Each tick, Logic advances the slide show and the
 * pictures, and swaps in the finale when the show reports 2 on its third slide. It leaves for
 * Destination on a key, a click or the show's end. The slides' draw hook and the bird's move hook
 * reach the screen through the global IntroScreen, and both skip their work while it is empty.
 * Kill drops everything Load took and logs memory use.
 */
#include "screens/TIntroScreen.h"

#include "app/DebugLog.h"
#include "app/Globals.h"
#include "app/Keys.h"
#include "app/LoadHelpers.h"
#include "app/TGame.h"
#include "gfx/TGameFade.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "gfx/TParticle.h"
#include "gfx/TParticleList.h"
#include "gfx/TSlide.h"
#include "gfx/TSlideShow.h"
#include "gfx/TTransitionEffect.h"
#include "platform/AudioChannel.h"
#include "platform/AudioDevice.h"
#include "platform/AudioSample.h"
#include "platform/Platform.h"
#include "screens/SkipHint.h"
#include "screens/TTitleScreen.h"
#include "ui/TMousePointer.h"

#include <cmath>

// The global that DrawIntroParticles and MoveIntroBird read; both test it for null before use.
std::shared_ptr<TIntroScreen> IntroScreen;

namespace {
constexpr int kEnter = 13, kSpace = 32, kEscape = 27;

// A transition effect of the given type and length in milliseconds with its scroll and zoom
// speeds; the y scroll and the zoom default to 0.
std::shared_ptr<TTransitionEffect> Effect(int type, int ms, float scrollX, float scrollY = 0,
                                          float zoom = 0) {
    auto e = TTransitionEffect::Create(type, ms);
    e->ScrollSpeedX = scrollX;
    e->ScrollSpeedY = scrollY;
    e->ZoomSpeed = zoom;
    return e;
}
} // namespace

TIntroScreen::TIntroScreen() : IntroParticles(std::make_shared<TParticleList>()) {
    name = "intro";
}

void DrawIntroParticles() {
    if (IntroScreen && IntroScreen->IntroParticles) IntroScreen->IntroParticles->Draw();
}

void MoveIntroBird(TParticle& p) {
    p.cx += p.dx * LogicDelta;
    p.cy += p.dy * LogicDelta;
    p.x = p.cx;
    // The height is the straight path plus 25 times the counter's ratio, so a ratio of 0.5 puts
    // the bird 12.5 pixels below its path; with no intro screen the offset is 0.
    p.y = p.cy + (IntroScreen ? IntroScreen->s1.ratio : 0.0f) * 25.0f;
}

std::shared_ptr<TParticle> TIntroScreen::AddPicture(const std::shared_ptr<TGameImage>& image, float x,
                                                    float y) {
    // Every motion value is zero and the scale is 1; callers set speeds afterwards.
    // StoreCentreCoords records the start point, which MoveIntroBird then advances.
    auto p = IntroParticles->AddNew(x, y, image, 0, 0, 0, 0, 0, 0, 0, 1.0f, 0, 0, 0);
    p->StoreCentreCoords();
    return p;
}

std::shared_ptr<TParticle> TIntroScreen::AddTimed(const std::shared_ptr<TGameImage>& image, float x, float y,
                                                  float fadeIn, float hold, float fadeOut, float delay) {
    auto p = AddPicture(image, x, y);
    p->SetFade(fadeIn, hold, fadeOut);
    p->SetDelay(delay);
    return p;
}

void TIntroScreen::Load() {
    name = "intro";
    // Cleared on each load so a second run of the intro can leave again and restarts the skip
    // hint's timing.
    leaving_ = false;
    shownAtMs_ = -1;
    Game->Mouse->Off();
    SlideShow = TSlideShow::Create();
    SlideShow->LetterBoxHeight = ScreenHeight - 150;
    Game->FixedRateLogic.Init();
    introSound = LoadSoundOrFail(Game->DataPrefix + "data/sound/intro.ogg", 0);
    auto bank = [](const char* name) { return ImageBank->Find(name); };
    bird = bank("birdAnim");
    weed = bank("Tumbleweed");
    dustRunner = bank("dustrunner1");
    dustRunner2 = bank("dustrunner2");
    dustRunner3 = bank("dustrunner3");
    goodText = bank("TgoodGuy");
    badText = bank("TbadGuy");
    drunkText = bank("TdrunkGuy");
    andText = bank("andText");
    logo = bank("logolarge");
    card1 = bank("card1");
    card2 = bank("card2");
    card3 = bank("card3");
    card4 = bank("card4");
    bg2Image = bank("introBG2");

    // The first landscape pans left into the second (which follows it as a picture of its own), the second
    // drifts and zooms, the saloon holds while the logo and the cards come up.
    auto draw = [](TSlide&) { DrawIntroParticles(); };
    const std::string& path = Game->ImagePath;
    // Only the first and third slides get the draw hook, so the pictures are not drawn during the
    // second slide; the second has no hold effect.
    SlideShow
        ->AddSlide(path + "intro/introBG1.jpg", 2, 1, Effect(1, 2500, 0.1f), Effect(0, 15000, 0.1f),
                   Effect(2, 2000, 0.1f), "1")
        ->UserDraw = draw;
    SlideShow->AddSlide(path + "intro/introBG2.jpg", 2, 1, Effect(1, 3000, 0.36f, 0.15f, 0.001f), nullptr,
                        Effect(2, 3000, 0.36f, 0.15f, 0.001f), "");
    SlideShow
        ->AddSlide(path + "intro/bar.jpg", 2, 1, Effect(1, 3000, 0.1f, 0.15f, 0.0005f), Effect(0, 6200, 0),
                   Effect(2, 1000, 0), "")
        ->UserDraw = draw;

    IntroParticles->Clear();
    // The second landscape starts one and a half screens right (x 1199 on an 800-wide screen) and
    // drifts left; NoOutOfBounds keeps it while it is off screen.
    auto bg2 = AddPicture(bg2Image, ScreenWidth + ScreenWidth / 2 - 1, ScreenHeight / 2);
    bg2->dx = -0.1f;
    bg2->NoOutOfBounds = 1;
    auto tumbleweed = AddPicture(weed, -50, 515);
    tumbleweed->dx = 1.5f;
    tumbleweed->DoRotate = 1;
    tumbleweed->RotationSpeed = 3.0f;
    tumbleweed->ScaleX = tumbleweed->ScaleY = 0.5f;
    tumbleweed->Data1 = 1;
    auto flyer = AddPicture(bird, 1953, 100);
    flyer->dx = -1.5f;
    flyer->Data1 = 2;
    flyer->UserMove = MoveIntroBird;
    flyer->SetupAnim(7, 500, 0, 0, 1);
    flyer->NoOutOfBounds = 1;
    // Each caption fades in for 1000 ms, holds 3000 and fades out for 1000, so the first figure is
    // gone at 5500 ms, before the second starts at 6000.
    AddTimed(dustRunner, 312, 273, 1000, 3000, 1000, 500);
    AddTimed(goodText, ScreenWidth / 2 + 234, 117, 1000, 3000, 1000, 500);
    AddTimed(dustRunner2, 546, 312, 1000, 3000, 1000, 6000);
    AddTimed(badText, ScreenWidth / 2 - 211, 117, 1000, 3000, 1000, 6000);
    AddTimed(dustRunner3, 312, 273, 1000, 3000, 1000, 11000);
    AddTimed(drunkText, ScreenWidth / 2 + 234, 312, 1000, 3000, 1000, 12000);
    AddTimed(andText, ScreenWidth / 2 + 234, 250, 1000, 4000, 1000, 11000);

    // The music plays on its own channel at 0.9 volume from the start of the intro.
    Channel = platform::Services().audio().CreateChannel();
    Channel->Cue(introSound);
    Channel->SetVolume(0.9f);
    Channel->Resume();
    s1.Init(0, 360, 1.0f);
}

void TIntroScreen::AddFinale() {
    // Clear drops the landscape, bird and figures so only the logo and cards remain.
    IntroParticles->Clear();
    AddTimed(logo, ScreenWidth / 2, 156, 2000, 3000, 2000, 5000);
    // A quarter of the width left after four card half-widths; at width 1024 and w2 100, w is 156,
    // so the cards stand at 156, 312, 468 and 624.
    const float w = (ScreenWidth - 4 * (card1 ? card1->w2 : 0.0f)) / 4;
    // The entries hold references to the card members; the array lives only for the loop below.
    const struct {
        const std::shared_ptr<TGameImage>& image;
        float x, rotation, delay;
    } cards[] = {{card1, std::trunc(w), 10, 3200},
                 {card2, 2 * w, -24, 3500},
                 {card4, 3 * w, 6, 3800},
                 {card3, 4 * w, -18, 4100}};
    // The cards come up 300 ms apart, from 3200 to 4100 ms, each tilted by its own angle.
    for (const auto& c : cards)
        AddTimed(c.image, c.x, 312, 2000, 6000, 2000, c.delay)->Rotation = c.rotation;
}

void TIntroScreen::Leave() {
    // Set first so later ticks of Logic and the slide show's end do not call Leave again.
    leaving_ = true;
    // Logic sets this to 1 each tick to handle Escape itself; clearing it gives Escape back to the
    // game while the fade runs.
    Game->IgnoreEscapeKey = 0;
    Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 1, nullptr, 1, 0);
    Game->DestinationTScreen = Destination;
    Game->GameFade->Manage();
    Game->ScreenChange();
}

int TIntroScreen::Logic() {
    Game->Mouse->Off();
    Game->IgnoreEscapeKey = 1;
    // Once leaving, a further key or click does not start the fade-out again.
    if (!leaving_ && (KeyHit(kEnter) || KeyHit(kSpace) || KeyHit(kEscape) || Game->Mouse->GetMh(1))) {
        // The music is stopped only on a skip; when the show ends by itself it is left playing.
        if (Channel) Channel->Stop();
        Leave();
        // Flushing keeps the skip key or click from reaching the next screen.
        FlushKeysAndMouse();
        return 0;
    }
    const int r = SlideShow->Manage();
    if (r == 1 && !leaving_) {
        Leave();
        return 0;
    }
    // Result 1 ends the intro; result 2 while slide 2 is current brings on the finale.
    if (r == 2 && SlideShow->CurrentSlide == 2) AddFinale();
    IntroParticles->Manage();
    // The counter only runs on the first slide, so the bird's bobbing freezes after it.
    if (SlideShow->CurrentSlide == 0) s1.Manage();
    return 0;
}

void TIntroScreen::Draw() {
    SlideShow->Draw();
    const float now = static_cast<float>(platform::Services().clock().Millis());
    // The first draw stamps the clock, so the skip hint counts from when the intro appears.
    if (shownAtMs_ < 0) shownAtMs_ = now;
    DrawSkipHint(now - shownAtMs_);
}

int TIntroScreen::SetEscDestination() {
    // Escape always goes to the title screen, whatever Destination holds.
    Game->DestinationTScreen = TitleScreen;
    return 0;
}

void TIntroScreen::Kill() {
    TScreen::Kill();
    if (SlideShow) SlideShow->Kill();
    SlideShow.reset();
    IntroParticles->Clear();
    introSound.reset();
    Channel.reset();
    for (auto* image : {&bird, &weed, &dustRunner, &dustRunner2, &dustRunner3, &goodText, &badText,
                        &drunkText, &andText, &logo, &card1, &card2, &card3, &card4, &bg2Image})
        image->reset();
    DebugLog("Intro complete");
    DebugLog("RAM used " + std::to_string(ImageBank->CalcRAM()));
    DebugLog("VRAM used " + std::to_string(ImageBank->CalcVRAM()));
}

const TSlideShow* TIntroScreen::RunningSlideShow() const {
    // Null once the show has finished.
    return SlideShow && !SlideShow->Finished ? SlideShow.get() : nullptr;
}
