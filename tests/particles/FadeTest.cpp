/*
 * Tests screen fades and cross-fades. It covers TFade with fades turned off, a click ending a
 * fade-out and the screen switch in the same tick, FadeDo and WaitForTime running their own frame
 * loops, skipping on input and passing a close request to the main loop, the moving and fading
 * background, and TCrossFade's blend of two pictures. The Fades fixture hooks every present: each
 * presented frame moves the manual clock on by 1/60 s and is counted, and an optional callback
 * lets a test inject input at a chosen frame.
 */
#include "VisualFixture.h"

#include "gfx/TAnimation.h"
#include "gfx/TCrossFade.h"
#include "gfx/TFade.h"
#include "platform/SdlDisplay.h"

#include <cmath>

namespace {

class Fades : public VisualFixture {
protected:
    void SetUp() override {
        VisualFixture::SetUp();
        // Frames presented outside the main loop move the manual clock on, as the harness does.
        platform_->sdlDisplay().SetPresentHook([this] {
            clock_->Advance(1000.0 / 60.0);
            presents_++;
            if (onPresent_) onPresent_();
        });
    }
    void TearDown() override {
        // The hook captures this, so it is removed before the fixture is torn down.
        platform_->sdlDisplay().SetPresentHook(nullptr);
        VisualFixture::TearDown();
    }
    int presents_ = 0;
    std::function<void()> onPresent_;
};

TEST_F(Fades, AFadeWithFadesDisabledFinishesInsideInit) {
    auto screen = std::make_shared<TTestScreen>("a", false);
    StartScreen(screen);
    // Fade 0 turns fades off, so Init finishes at once with Ratio already at its end value: 0
    // after a fade-out and 1 after a fade-in.
    Game->Fade = 0;
    long before = platform_->display().Presents();
    for (int out : {1, 0}) {
        SCOPED_TRACE(out ? "fade-out" : "fade-in");
        ASSERT_EQ(Game->GameFade->Init(500, out, nullptr, 0, 0), 1);
        EXPECT_EQ(Game->GameFade->Active, 0);
        EXPECT_EQ(Game->GameFade->GetDone(), 1);
        EXPECT_FLOAT_EQ(Game->GameFade->Ratio, out ? 0.0f : 1.0f);
    }
    EXPECT_EQ(platform_->display().Presents(), before); // no black frame for the fade-out
    EXPECT_EQ(screen->postFadeIns, 1);
}

TEST_F(Fades, AClickEndsAFadeOutAndTheSwitchFollowsInTheSameTick) {
    auto a = std::make_shared<TTestScreen>("a", false);
    auto b = std::make_shared<TTestScreen>("b", false);
    StartScreen(a);
    Frame();
    Game->DestinationTScreen = b;
    ASSERT_EQ(Game->GameFade->Init(500, 1, nullptr, 0, 0), 1);
    Frame();
    EXPECT_EQ(Game->CurrentTScreen, a);
    EXPECT_EQ(Game->GameFade->Active, 1);
    Click(10, 10);
    // A LogicDelta of 1 makes LogicWrapper run a single logic tick, so the switch to b must happen
    // in the same tick as the click.
    LogicDelta = 1.0f;
    Game->LogicWrapper(); // exactly one tick
    EXPECT_EQ(Game->GameFade->Active, 0);
    EXPECT_EQ(Game->CurrentTScreen, b);
    EXPECT_EQ(b->starts, 1);
    EXPECT_EQ(a->kills, 1);
}

TEST_F(Fades, FadeDoRunsItsOwnPacedLoopToTheEnd) {
    auto img = Square(100, 0);
    for (int out : {0, 1}) {
        SCOPED_TRACE(out ? "fade-out" : "fade-in");
        TFade fade;
        fade.Init(500, img, nullptr);
        fade.CentreImage();
        // A 100-pixel square centred on an 800 x 600 display sits at ((800 - 100) / 2, (600 - 100)
        // / 2) = (350, 250).
        EXPECT_EQ(fade.X, 350);
        EXPECT_EQ(fade.Y, 250);
        presents_ = 0;
        std::vector<float> ratios;
        onPresent_ = [&] { ratios.push_back(fade.Ratio); };
        EXPECT_EQ(fade.FadeDo(out), 1);
        // One frame per 1/60 s of the half second, each presented once: the loop never spins.
        EXPECT_GE(presents_, 30);
        EXPECT_LE(presents_, 32);
        ASSERT_FALSE(ratios.empty());
        for (std::size_t i = 1; i < ratios.size(); i++)
            EXPECT_TRUE(out ? ratios[i] <= ratios[i - 1] : ratios[i] >= ratios[i - 1]);
        EXPECT_FLOAT_EQ(ratios.back(), out ? 0.0f : 1.0f);
        EXPECT_EQ(UsePlatformInput, 0); // back to the main loop's input
    }
    onPresent_ = nullptr;
}

TEST_F(Fades, AKeyOrAClickSkipsFadeDoAndWaitForTime) {
    auto img = Square(50, 0);
    const struct {
        const char* what;
        platform::Event::Type type;
        int data;
    } inputs[] = {{"key", platform::Event::Type::KeyDown, 32},
                  {"click", platform::Event::Type::MouseDown, 1}};
    for (const auto& in : inputs) {
        SCOPED_TRACE(in.what);
        TFade fade;
        fade.Init(2000, img, nullptr);
        presents_ = 0;
        onPresent_ = [&] {
            // Input is sent at the fifth present, so both loops must stop right there and return
            // -1 after exactly five presents.
            if (presents_ == 5) Send(in.type, in.data, 3, 3);
        };
        EXPECT_EQ(fade.FadeDo(0), -1);
        EXPECT_EQ(presents_, 5);
        presents_ = 0;
        EXPECT_EQ(fade.WaitForTime(1000), -1);
        EXPECT_EQ(presents_, 5);
        EXPECT_EQ(UsePlatformInput, 0);
    }
    onPresent_ = nullptr;
    // Input that came before the loop does not skip it.
    Key(32);
    TFade fade;
    fade.Init(100, img, nullptr);
    EXPECT_EQ(fade.WaitForTime(100), 0);
}

TEST_F(Fades, ACloseRequestEndsTheLoopAndReachesTheMainLoop) {
    TFade fade;
    fade.Init(5000, Square(10, 0), nullptr);
    presents_ = 0;
    onPresent_ = [&] {
        if (presents_ == 3) Send(platform::Event::Type::Terminate);
    };
    EXPECT_EQ(fade.FadeDo(0), -1);
    onPresent_ = nullptr;
    // The close request that stopped FadeDo is expected back in the input queue, so the main loop
    // can still act on it.
    ASSERT_TRUE(platform_->input().HasInjected());
    platform::Event e;
    ASSERT_TRUE(platform_->input().Poll(e));
    EXPECT_EQ(e.type, platform::Event::Type::Terminate);
}

TEST_F(Fades, TheMainLoopSeesACloseRequestMadeDuringASplash) {
    auto screen = std::make_shared<TTestScreen>("a", false);
    StartScreen(screen);
    TFade fade;
    fade.Init(5000, Square(10, 0), nullptr);
    onPresent_ = [&] {
        if (presents_ == 2) Send(platform::Event::Type::Terminate);
    };
    EXPECT_EQ(fade.FadeDo(0), -1);
    onPresent_ = nullptr;
    RunFor(1000);
    // The close request seen during the splash is expected to send the game to its exit screen.
    EXPECT_EQ(Game->DestinationTScreen, Game->ExitScreen);
}

TEST_F(Fades, TheBackgroundMovesInRealTimeAndFadesWithThePicture) {
    TFade fade;
    fade.Init(1000, Square(10, 0), nullptr);
    fade.BackgroundXSpeed = 100; // pixels per second
    fade.BackgroundZoomSpeed = 0.5f;
    fade.BackgroundFadeTime = 200;
    fade.LastTime = 0;
    const struct {
        int out;
        float now, elapsed, alpha;
    } steps[] = {{0, 100, 100, 0.5f},
                 {0, 500, 500, 1.0f},
                 {1, 900, 900, 0.5f},
                 {1, 1000, 1000, 0.0f},
                 {-1, 1100, 0, 1.0f}};
    for (const auto& s : steps) {
        fade.Out = s.out;
        fade.MoveBackground(s.now, s.elapsed);
        EXPECT_NEAR(fade.BackgroundAlpha, s.alpha, 1e-5) << "at " << s.now;
    }
    // These match 1.1 s of motion from LastTime 0 to 1100: 100 pixels per second gives 110, and a
    // zoom of 1 growing by 0.5 per second gives 1.55.
    EXPECT_NEAR(fade.BackgroundX, 110, 1e-3);
    EXPECT_NEAR(fade.BackgroundZoom, 1.55f, 1e-5);
    fade.BackgroundFadeTime = 0; // no division by zero
    fade.Out = 0;
    fade.MoveBackground(1200, 0);
    EXPECT_FLOAT_EQ(fade.BackgroundAlpha, 1.0f);
}

TEST_F(Fades, ACrossFadeBringsTheSecondPictureInOverTheFirst) {
    auto red = ImageOf(Filled(800, 600, 200, 0, 0), 0);
    auto blue = ImageOf(Filled(800, 600, 0, 0, 200), 0);
    auto cf = TCrossFade::Create(red, blue, 500);
    const struct {
        int ticks;
        int r, b;
    } steps[] = {{0, 200, 0}, {50, 100, 100}, {100, 0, 200}, {150, 0, 200}};
    int tick = 0;
    for (const auto& s : steps) {
        for (; tick < s.ticks; tick++)
            cf->Manage();
        cf->Draw();
        auto f = Frame();
        EXPECT_NEAR(f.At(400, 300)[0], s.r, 2) << "after " << s.ticks;
        EXPECT_NEAR(f.At(400, 300)[2], s.b, 2) << "after " << s.ticks;
    }
}

} // namespace
