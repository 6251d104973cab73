/*
 * Tests the loading bar and the loading screen drawn while a game loads its pictures. A
 * TLoadingBar is set up with Init from a full image and optional extra images. SetSteps then
 * divides the bar's width into steps that Progress advances, and Draw renders it in one of three
 * modes. TLoadingScreen loads its background, bar and caption with SpecialLoad, and each
 * Game->MoveBar advances the bar and may present a frame. Once the bar is full the screen fades
 * into its Destination, or with a click-here button first waits for a click. Pictures are written
 * as PNG files into a graphics folder under the test home.
 */
#include "VisualFixture.h"

#include "app/GameError.h"
#include "gfx/TLoadingBar.h"
#include "gfx/TLoadingScreen.h"
#include "platform/ImageCodec.h"
#include "ui/TButton.h"

#include <cmath>
#include <filesystem>

namespace {

class Loading : public VisualFixture {
protected:
    // Every picture the screen asks for is looked up under Game->ImagePath, so the path is pointed
    // into the test home and the folder is created first.
    void SetUp() override {
        VisualFixture::SetUp();
        Game->SetImagePath(home_ + "/graphics");
        std::filesystem::create_directories(Game->ImagePath);
    }
    // ASSERT_TRUE inside a void helper returns only from this helper on failure, so the calling
    // test carries on and fails later on the missing picture.
    void Picture(const std::string& file, int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        ASSERT_TRUE(platform::SavePng(Game->ImagePath + file, Filled(w, h, r, g, b)));
    }
};

TEST_F(Loading, ATenStepBarOverThreeHundredPixelsGrowsThirtyAStep) {
    TLoadingBar bar;
    bar.Init(ImageOf(Filled(300, 20, 0, 200, 0), 1), nullptr, nullptr);
    // Ten steps over a 300-pixel image make each step 30 pixels, so step i puts Position at 30 * i
    // and the tenth sets Finished.
    bar.SetSteps(10);
    EXPECT_EQ(bar.w, 300);
    for (int i = 1; i <= 10; i++) {
        EXPECT_EQ(bar.Finished, 0);
        bar.Progress();
        EXPECT_FLOAT_EQ(bar.Position, 30.0f * i);
    }
    EXPECT_EQ(bar.Finished, 1);
    bar.Progress(); // an item more than announced keeps the bar full
    EXPECT_FLOAT_EQ(bar.Position, 300);
}

TEST_F(Loading, ABarOfNoStepsIsFullAtOnce) {
    // A step count of zero or below cannot divide the width, so the bar counts as full and
    // finished at once, and StepSize is checked to stay a finite number.
    for (int steps : {0, -3}) {
        TLoadingBar bar;
        bar.Init(ImageOf(Filled(300, 20, 0, 200, 0), 0), nullptr, nullptr);
        bar.SetSteps(steps);
        EXPECT_EQ(bar.Finished, 1);
        EXPECT_FLOAT_EQ(bar.Position, 300);
        bar.Progress();
        EXPECT_FLOAT_EQ(bar.Position, 300);
        EXPECT_TRUE(std::isfinite(bar.StepSize));
    }
}

TEST_F(Loading, TheThreeModesDrawWhatTheyShould) {
    auto full = ImageOf(Filled(300, 20, 0, 200, 0), 0);
    auto empty = ImageOf(Filled(300, 20, 0, 0, 200), 0);
    // Three of ten steps reveal 90 of 300 pixels, so x + 45 lies inside the revealed part and x +
    // 200 beyond it; beyond it, mode 0 shows grey 50 with a black border, mode 1 the empty image,
    // and mode 2 the screen's clear colour (90, 10, 10).
    const struct {
        int mode;
        bool empty;
        int left[3], right[3]; // inside the revealed part, beyond it
        int drawn;
    } cases[] = {
        {0, false, {0, 200, 0}, {50, 50, 50}, 1},
        {1, true, {0, 200, 0}, {0, 0, 200}, 1},
        {2, false, {0, 200, 0}, {90, 10, 10}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        auto& d = platform::Services().display();
        d.SetClsColor(90, 10, 10);
        d.Cls();
        TLoadingBar bar;
        bar.Init(full, c.empty ? empty : nullptr, nullptr);
        bar.Mode = c.mode;
        // Centre places the 300-pixel bar in the middle of the 800-pixel screen, (800 - 300) / 2 =
        // 250, at the given y of 100, so row 110 lies inside its 20-pixel height.
        bar.Centre(100);
        EXPECT_EQ(bar.x, 250);
        bar.SetSteps(10);
        for (int i = 0; i < 3; i++)
            bar.Progress();
        EXPECT_EQ(bar.Draw(), c.drawn);
        auto f = Frame();
        for (int k = 0; k < 3; k++) {
            EXPECT_EQ(f.At(250 + 45, 110)[k], c.left[k]);
            EXPECT_EQ(f.At(250 + 200, 110)[k], c.right[k]);
        }
        if (c.mode == 0) {
            EXPECT_EQ(f.At(250 + 299, 110)[0], 0); // the black border
        }
        // Whatever the mode, Draw must leave the display's blend at Solid.
        EXPECT_EQ(d.GetBlend(), platform::Blend::Solid);
    }
    // A bar never given images draws nothing and returns 0.
    TLoadingBar none;
    none.Mode = 1;
    EXPECT_EQ(none.Draw(), 0);
}

TEST_F(Loading, TheScreenLoadsItsPicturesMovesTheBarAndLeavesWithAFade) {
    Picture("loadbg.png", 800, 600, 10, 10, 10);
    Picture("bar.png", 200, 10, 0, 200, 0);
    Picture("barfinal.png", 200, 10, 200, 200, 0);
    Picture("caption.png", 100, 20, 255, 255, 255);
    auto screen = std::make_shared<TLoadingScreen>();
    Game->LoadingScreen = screen;
    // With barfinal.png present beside bar.png, FinalImage is expected to be loaded as well, while
    // no empty picture exists, so EmptyImage stays null.
    screen->SpecialLoad("loadbg.png", "bar.png", "caption.png");
    EXPECT_EQ(screen->name, "loading");
    EXPECT_EQ(screen->LoadingBar->EmptyImage, nullptr);
    ASSERT_NE(screen->LoadingBar->FinalImage, nullptr);
    // LoadingX is the middle of the 800-pixel screen.
    EXPECT_EQ(screen->LoadingX, 400);
    screen->SetSteps(4);
    long presents = platform_->display().Presents();
    // One picture per display refresh at most: a step made within the same refresh is not shown.
    Game->MoveBar();
    Game->MoveBar();
    EXPECT_EQ(platform_->display().Presents(), presents + 1);
    // Advancing the test clock by 17 ms lets the next MoveBar present again.
    clock_->Advance(17);
    Game->MoveBar();
    EXPECT_EQ(platform_->display().Presents(), presents + 2);
    // CurrentStep counts every MoveBar call, whether or not it was presented.
    EXPECT_EQ(screen->LoadingBar->CurrentStep, 3);
    auto f = Frame();
    EXPECT_EQ(f.At(400, 300)[0], 255); // the caption
    EXPECT_EQ(screen->Finished, 0);
    // A key pressed while loading does not count once the bar is full.
    Key('A');
    Game->DoPeekEvent();
    Click(10, 10);
    // The fourth step fills the bar, and that MoveBar presents at once within the same refresh and
    // drops the key and the click made while loading.
    Game->MoveBar();
    EXPECT_EQ(screen->Finished, 1);
    EXPECT_EQ(platform_->display().Presents(), presents + 3) << "the full bar is shown at once";
    EXPECT_EQ(KeyHit('A'), 0);
    Game->DoPeekEvent();
    EXPECT_EQ(Game->Mouse->GetMh(0), 0);
    f = Frame();
    EXPECT_EQ(f.At(400, 300)[0], 10); // the caption goes when the bar is full
    EXPECT_EQ(f.At(400, 300 + 0)[1], 10);

    // Logic on the finished screen starts a fade out 100 long toward next; after 700 ms the fade
    // is over, next is current, and the loading screen has released its bar.
    auto next = std::make_shared<TTestScreen>("next", false);
    screen->Destination = next;
    StartScreen(screen);
    screen->Logic();
    EXPECT_EQ(Game->GameFade->Active, 1);
    EXPECT_EQ(Game->GameFade->Out, 1);
    EXPECT_EQ(Game->GameFade->Length, 100);
    EXPECT_EQ(Game->DestinationTScreen, next);
    RunFor(700);
    EXPECT_EQ(Game->CurrentTScreen, next);
    EXPECT_EQ(screen->LoadingBar, nullptr); // killed
}

TEST_F(Loading, WithAClickHereButtonTheFullBarWaitsForAClickAnywhere) {
    Picture("loadbg.png", 800, 600, 10, 10, 10);
    Picture("bar.png", 200, 10, 0, 200, 0);
    Picture("caption.png", 100, 20, 255, 255, 255);
    Picture("clickhere.png", 120, 40, 200, 30, 30);
    Picture("clickhereMO.png", 120, 40, 250, 60, 60);
    auto screen = std::make_shared<TLoadingScreen>();
    Game->LoadingScreen = screen;
    screen->SpecialLoad("loadbg.png", "bar.png", "caption.png");
    // The 120-pixel button is centred at (800 - 120) / 2 = 340 across with 500 as its top, so y
    // 510 falls on its 40-pixel height.
    screen->SetClickHereButton("clickhere", "clickhereMO", "", "", 500);
    ASSERT_NE(screen->ClickHereButton, nullptr);
    EXPECT_EQ(screen->ClickHereButton->OKButton, 1);
    EXPECT_FLOAT_EQ(screen->ClickHereButton->x, 340.0f);
    screen->SetSteps(1);
    Game->MoveBar();
    ASSERT_EQ(screen->Finished, 1);
    auto f = Frame();
    EXPECT_EQ(f.At(400, 510)[0], 200) << "the button shows on the full bar";

    screen->Destination = std::make_shared<TTestScreen>("next", false);
    StartScreen(screen);
    RunFor(300);
    EXPECT_EQ(Game->GameFade->Active, 0) << "no click yet: the screen waits";
    // A click anywhere, even away from the button, starts the fade to the destination.
    Click(30, 30); // not on the button
    RunFor(10);
    EXPECT_EQ(Game->GameFade->Active, 1);
    EXPECT_EQ(Game->DestinationTScreen, screen->Destination);
}

// Without the bar picture, SpecialLoad throws GameError instead of going on with no bar.
TEST_F(Loading, AMissingBarPictureIsFatal) {
    Picture("loadbg.png", 800, 600, 10, 10, 10);
    TLoadingScreen screen;
    EXPECT_THROW(screen.SpecialLoad("loadbg.png", "nobar.png", ""), GameError);
}

} // namespace
