/*
 * Tests the shooting-gallery mini game, where money bags drift down a window and each click
 * through Shoot spends one of six rounds. OnlyBag and ExtraBag put bags straight into the CashBags
 * list, so hit tests depend only on position, and ReloadButton finds the reload button's centre.
 * The tests follow a run from Show through the hint and intro, play, reloading in timed steps, the
 * clock's end, and the outro hand-over and fade-out. They also check bag spawning, bag removal off
 * screen, the score text, the drawing state, and that a killed game stays off until it is loaded
 * again.
 */
#include "MiniGameFixture.h"

#include "app/DrawHelpers.h"
#include "cards/TGameScreen.h"
#include "cards/TSaveData.h"
#include "gfx/TAnimation.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "gfx/TParticleList.h"
#include "minigames/TClock.h"
#include "minigames/TMiniGameShootingBags.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "ui/TDialogOK.h"
#include "ui/TLabel.h"
#include "ui/TMenu.h"

namespace {

class GalleryTest : public OneMiniGameTest<TMiniGameShootingBags> {
protected:
    // A bag at rest at (x, y), and no others.
    std::shared_ptr<TCashBag> OnlyBag(float x, float y) {
        // Emptying the list makes the new bag the only target.
        game->CashBags->Kill();
        return ExtraBag(x, y);
    }
    std::shared_ptr<TCashBag> ExtraBag(float x, float y) {
        return game->CashBags->AddNew(x, y, ImageBank->Find("smallMoneyBag"));
    }
    std::pair<int, int> ReloadButton() const { return ButtonCentre("reload"); }
};

TEST_F(GalleryTest, SixShotsEmptyTheGunAndOnlyThenTheReloadButtonShows) {
    StartPlay();
    EXPECT_EQ(PointerImage(), "GUNSIGHTGREEN");
    for (int shot = 1; shot <= 6; shot++) {
        EXPECT_FALSE(game->ReloadButtonShown()) << "before shot " << shot;
        // Each shot goes into an empty window, so only the round count and the gunshot sound
        // change.
        game->CashBags->Kill();
        Shoot(400, 300);
        EXPECT_EQ(game->bullets, 6 - shot);
        EXPECT_EQ(SoundsStarted(), std::vector<std::string>{"Gunshot"});
    }
    EXPECT_TRUE(game->ReloadButtonShown());
    // The pointer image changes on the tick after the last round, not during the shot itself.
    Tick();
    EXPECT_EQ(PointerImage(), "GUNSIGHT") << "the pointer follows the gun from the next tick";
    // A click with no rounds left plays only the empty chamber and leaves bullets at 0.
    Shoot(400, 300);
    EXPECT_EQ(game->bullets, 0);
    EXPECT_EQ(SoundsStarted(), std::vector<std::string>{"emptychamber"}) << "an empty chamber, nothing else";
}

TEST_F(GalleryTest, AReloadLoadsOneRoundPerStepAndIgnoresClicksUntilTheSixthIsIn) {
    // The reload runs at two step lengths to show that rounds follow the configured step.
    for (int stepMs : {250, 125}) {
        SCOPED_TRACE("reload step " + std::to_string(stepMs) + " ms");
        SetReloadMs(stepMs);
        StartPlay();
        for (int shot = 0; shot < 6; shot++)
            Shoot(400, 300);
        auto [bx, by] = ReloadButton();
        Shoot(bx, by);
        ASSERT_EQ(game->reloading, 1);
        EXPECT_FALSE(game->ReloadButtonShown());
        EXPECT_EQ(PointerImage(), "GUNSIGHT");
        SoundsStarted();
        // Clicks in the window and on the hidden button while the rounds go in.
        int elapsed = 5;
        for (int round = 1; round <= 6; round++) {
            // Until round * stepMs ms have passed, the clicks alternate by elapsed parity between
            // the window and the hidden button's spot. Neither may fire or load a round early.
            while (elapsed < round * stepMs) {
                EXPECT_EQ(game->bullets, round - 1) << "at " << elapsed << " ms";
                Shoot(elapsed % 2 ? 400 : bx, elapsed % 2 ? 300 : by);
                elapsed += 5;
            }
            // The clock has reached the step: the next tick loads the round.
            Tick();
            elapsed += 5;
            EXPECT_EQ(game->bullets, round);
        }
        EXPECT_EQ(game->reloading, 0);
        auto heard = SoundsStarted();
        EXPECT_EQ(Count(heard, "cockHammer"), 5) << "the hammer clicks for rounds one to five";
        EXPECT_EQ(Count(heard, "Gunshot"), 0);
        EXPECT_EQ(Count(heard, "emptychamber"), 0);
        Tick();
        // The green sight comes back on the tick after the sixth round is loaded.
        EXPECT_EQ(PointerImage(), "GUNSIGHTGREEN");
        Shoot(400, 300);
        EXPECT_EQ(game->bullets, 5) << "the gun fires again";
    }
}

TEST_F(GalleryTest, OneShotTakesEveryBagUnderThePoint) {
    StartPlay();
    OnlyBag(300, 300);
    ExtraBag(310, 310);
    auto apart = ExtraBag(500, 300);
    // The point (305, 305) falls on the bags at (300, 300) and (310, 310) but not on the one at
    // 500. Two hits of 5 give 10, with two coin sounds and two prizes.
    Shoot(305, 305);
    EXPECT_EQ(game->score, 10);
    ASSERT_EQ(game->CashBags->Count(), 1u);
    EXPECT_EQ(game->CashBags->First(), apart);
    EXPECT_EQ(Count(SoundsStarted(), "coins"), 2);
    EXPECT_EQ(PrizeParticles->Count(), 2u);
}

TEST_F(GalleryTest, WindowEdgesAndBagEdges) {
    StartPlay();
    // The window is 175 < x < 625 and 140 < y < 453; a bag (48 x 56) is hit on its edges too.
    struct Case {
        int x, y;
        float bagX, bagY;
        bool hit;
    } cases[] = {
        {175, 300, 180, 300, false}, {176, 300, 180, 300, true},  {624, 300, 620, 300, true},
        {625, 300, 620, 300, false}, {300, 140, 300, 145, false}, {300, 141, 300, 145, true},
        {300, 452, 300, 450, true},  {300, 453, 300, 450, false}, {324, 300, 300, 300, true},
        {325, 300, 300, 300, false}, {300, 328, 300, 300, true},  {300, 329, 300, 300, false},
        {276, 272, 300, 300, true},  {275, 272, 300, 300, false},
    };
    // Window edges are exclusive: x 175 and 625, and y 140 and 453, miss even over a bag. Bag
    // edges are inclusive: a bag at (300, 300) is hit from 276 to 324 across (half of 48 is 24)
    // and from 272 to 328 down (half of 56 is 28).
    for (const auto& c : cases) {
        // A dy of 0 keeps the bag still for the shot.
        OnlyBag(c.bagX, c.bagY)->dy = 0;
        game->bullets = 6;
        int before = game->score;
        Shoot(c.x, c.y);
        EXPECT_EQ(game->score - before, c.hit ? 5 : 0) << "shot at " << c.x << "," << c.y;
        EXPECT_EQ(game->CashBags->Count(), c.hit ? 0u : 1u) << "shot at " << c.x << "," << c.y;
        // A miss still costs a round, so bullets go from 6 to 5 in every case.
        EXPECT_EQ(game->bullets, 5) << "every shot uses a round";
    }
}

TEST_F(GalleryTest, ScoreShowsSixDigitsAtLeast) {
    struct Case {
        int dollars;
        const char* text;
    } cases[] = {{0, "$000000"},      {5, "$000005"},        {15, "$000015"},
                 {999999, "$999999"}, {1000000, "$1000000"}, {12345678, "$12345678"}};
    for (const auto& c : cases)
        EXPECT_EQ(ScoreText(c.dollars), c.text);
}

TEST_F(GalleryTest, SpursGiveFortySecondsAndTheHintSaysSo) {
    for (bool spurs : {false, true}) {
        // Owning the spurs sets both the run and the clock to 40 seconds instead of 30, and the
        // hint text starts with the same number.
        SetItemOwned(TSaveData::Spurs, spurs);
        const std::string hint = HintOf(*game);
        const int seconds = spurs ? 40 : 30;
        EXPECT_EQ(game->time, seconds);
        EXPECT_EQ(game->clock->seconds, seconds);
        EXPECT_EQ(hint.rfind("You have " + std::to_string(seconds) + " seconds to shoot", 0), 0u) << hint;
    }
}

TEST_F(GalleryTest, AnOpenHintHoldsEverythingTheClockIncluded) {
    SetHints(true);
    game->Show(1);
    Tick();
    auto hint = GameScreen->DialogHints;
    ASSERT_TRUE(hint);
    float intro = game->IntroAnim->Counter;
    // 2000 ticks of 5 ms each make ten seconds. Tick returns 0 while the hint holds the game, and
    // clicks beside the dialog must not fire or move the intro or the clock.
    for (int i = 0; i < 2000; i++) { // ten seconds of clicks
        EXPECT_EQ(Tick(), 0);
        Pointer(190, 150, true); // beside the dialog
    }
    Pointer(190, 150, false);
    EXPECT_EQ(game->IntroAnim->Counter, intro);
    EXPECT_EQ(game->clock->seconds, 30);
    EXPECT_EQ(game->bullets, 6);
    EXPECT_EQ(game->shownhints, 1);
    // Closing the hint lets the intro run, and the dialog is released within 400 ticks.
    hint->Close(1);
    for (int i = 0; i < 400 && GameScreen->DialogHints; i++)
        Tick();
    EXPECT_FALSE(GameScreen->DialogHints) << "the closed hint is released";
    EXPECT_LT(game->IntroAnim->Counter, intro) << "the intro runs once the hint has closed";
}

TEST_F(GalleryTest, WithHintsOffTheIntroStartsAtOnce) {
    game->Show(1);
    float intro = game->IntroAnim->Counter;
    // Tick returns 1 when no hint holds the game, and the intro counter falls on the very first
    // tick.
    EXPECT_EQ(Tick(), 1);
    EXPECT_FALSE(GameScreen->DialogHints);
    EXPECT_LT(game->IntroAnim->Counter, intro);
}

TEST_F(GalleryTest, ClicksDuringTheIntroAndTheOutroAreIgnored) {
    game->Show(1);
    SoundsStarted();
    // 150 clicks of 5 ms make 750 ms, still inside the 1000 ms intro.
    for (int i = 0; i < 150; i++)
        Shoot(400, 300);
    ASSERT_TRUE(game->IntroAnim->Active) << "still in the 1000 ms intro";
    EXPECT_EQ(game->bullets, 6);
    StartPlay();
    // EndMiniGame starts the outro right after play begins, and no click from then on may fire.
    game->EndMiniGame();
    SoundsStarted();
    for (int i = 0; i < 100; i++)
        Shoot(400, 300);
    EXPECT_EQ(game->bullets, 6);
    EXPECT_EQ(Count(SoundsStarted(), "Gunshot"), 0);
}

TEST_F(GalleryTest, TheClockEndsTheRunOnceAndTheCashIsHandedBack) {
    // The pointer is hidden beforehand, so the test can show the run turning it on and then back
    // off.
    Game->Mouse->Active = 0;
    StartPlay();
    EXPECT_EQ(Game->Mouse->Active, 1) << "the pointer shows during the run";
    OnlyBag(400, 300)->dy = 0;
    // One bag is hit for 5 before the clock runs out, and that 5 becomes the final score.
    Shoot(400, 300);
    int ticks = 0;
    // Allows 30 seconds at 200 ticks a second, plus 400 ticks of margin.
    auto heard = RunUntilOutro(30 * 200 + 400);
    ASSERT_TRUE(game->OutroAnim->Active);
    EXPECT_EQ(game->clock->seconds, 0);
    EXPECT_EQ(Count(heard, "alarmclock"), 1);
    EXPECT_EQ(Count(heard, "tick") + Count(heard, "timelowtick"), 30) << "one tick a second from 29 to 0";
    EXPECT_FALSE(game->ReloadButtonShown());
    // The "stop" squash lasts 1500 ms; then the run hands over and fades out.
    EXPECT_EQ(game->EndMiniGame(), 0) << "the outro starts once";
    // Waits, bounded at 40000 ticks, for finish to be set once the 1500 ms stop animation is over.
    while (game->finish == 0 && ticks++ < 40000)
        Tick();
    EXPECT_EQ(game->finish, 1);
    EXPECT_EQ(game->score, 5);
    EXPECT_EQ(game->Active, 1) << "shown while it fades out";
    // Tick returns 0 during the fade-out.
    EXPECT_EQ(Tick(), 0);
    while (game->Active && ticks++ < 40000)
        Tick();
    EXPECT_EQ(game->Active, 0);
    EXPECT_EQ(Count(SoundsStarted(), "alarmclock"), 0);
    EXPECT_EQ(Game->Mouse->Active, 0) << "the pointer is as the run found it";
    EXPECT_EQ(PointerImage(), "GUNSIGHTGREEN");
    // The first tick after the run brings back the card game's pointer.
    EXPECT_EQ(Tick(), 1);
    EXPECT_EQ(PointerImage(), "POINTER") << "the card game's pointer is back";
}

TEST_F(GalleryTest, ACutShortFadeInFadesOutFromWhereItStood) {
    game->Show(1);
    Ticks(10); // a quarter of the 200 ms fade-in
    // GetRatioInv gives how far the fade-in got. Hide must start the fade-out at that same ratio,
    // so the way back takes the same 10 ticks.
    float shown = game->FadeIn->GetRatioInv();
    game->Hide();
    EXPECT_FALSE(game->FadeIn->Active);
    EXPECT_TRUE(game->FadeOut->Active);
    EXPECT_FLOAT_EQ(game->FadeOut->GetRatio(), shown);
    Ticks(10);
    EXPECT_EQ(game->Active, 0) << "a quarter of a fade to go back";
}

TEST_F(GalleryTest, BagsStartAboveTheWindowAndDriftDown) {
    auto image = ImageBank->Find("smallMoneyBag");
    // 300 spawns sample the random start values widely.
    for (int i = 0; i < 300; i++)
        game->CreateBag();
    for (const auto& bag : game->CashBags->Items()) {
        // Bags spawn with their whole width inside 176 to 625, at a whole x and at y 101 above the
        // window. They fall 0.4 to 1.0 per step, drift up to 0.5 either way, and are each worth 5.
        EXPECT_GE(bag->x, 176 + image->w2);
        EXPECT_LE(bag->x, 625 - image->w2);
        EXPECT_EQ(bag->x, static_cast<int>(bag->x));
        EXPECT_EQ(bag->y, 101);
        EXPECT_GE(bag->dy, 0.4f);
        EXPECT_LE(bag->dy, 1.0f);
        EXPECT_GE(bag->dx, -0.5f);
        EXPECT_LE(bag->dx, 0.5f);
        EXPECT_EQ(bag->ScoreValue, 5);
    }
}

TEST_F(GalleryTest, BagsLeaveTheListOnceOffTheScreen) {
    struct Case {
        float x, y, dx, dy;
        bool gone;
    } cases[] = {
        {300, 629, 0, 1, true}, {300, 628, 0, 1, false},  {-23, 300, -1, 0, true}, {-23, 300, 1, 0, false},
        {823, 300, 1, 0, true}, {823, 300, -1, 0, false}, {300, -27, 0, -1, true}, {300, -26, 0, 0, false},
    };
    for (const auto& c : cases) {
        auto bag = OnlyBag(c.x, c.y);
        bag->dx = c.dx;
        bag->dy = c.dy;
        // One Manage moves the bag and may drop it. At y 629 moving down it goes, and at 628 it
        // stays. At x -23 or 823 it goes when moving outward and stays when moving back in. At y
        // -27 moving up it goes, and at -26 at rest it stays.
        game->CashBags->Manage();
        EXPECT_EQ(game->CashBags->IsEmpty(), c.gone)
            << c.x << "," << c.y << " moving " << c.dx << "," << c.dy;
    }
}

TEST_F(GalleryTest, DrawingLeavesTheDrawingStateAsItFoundIt) {
    // The fixture draws the game through a whole run and checks the drawing state after it.
    DrawThroughARun();
}

TEST_F(GalleryTest, AReleasedGalleryNeverRuns) {
    game->Show(1);
    Ticks(50);
    // After Kill, Logic returns 1, and Show cannot make the game active again until Load runs.
    game->Kill();
    EXPECT_EQ(game->Active, 0);
    EXPECT_EQ(game->Logic(), 1);
    game->Draw();
    game->Show(1);
    EXPECT_EQ(game->Active, 0) << "nothing to show until loaded again";
    game->Load();
    game->Show(1);
    EXPECT_EQ(game->Active, 1);
}

} // namespace
