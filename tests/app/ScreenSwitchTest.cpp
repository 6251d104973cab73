/*
 * Tests how the game changes screens. A screen asks to leave by starting a fade-out and naming
 * DestinationTScreen, and only when that fade ends is the old screen killed, the new one loaded
 * and made current, and a fade-in begun for it. The fixture starts screen a and lets its fade-in
 * finish, so every test begins from a settled screen. Further cases cover Escape, skipping a fade,
 * fades switched off, screens kept alive between visits, exact timing and the error for a missing
 * destination.
 */
#include "GameFixture.h"

#include "app/GameError.h"
#include "app/TAccuratePoint.h"
#include "app/TExitScreen.h"
#include "gfx/TLoadingScreen.h"
#include "players/THighScoreList.h"

namespace {

class ScreenSwitch : public GameFixture {
protected:
    // The counters read below (loads, kills, starts, postFadeIns) show which steps of a switch
    // each screen went through.
    std::shared_ptr<TTestScreen> a = std::make_shared<TTestScreen>("a");
    std::shared_ptr<TTestScreen> b = std::make_shared<TTestScreen>("b");

    void SetUp() override {
        GameFixture::SetUp();
        StartScreen(a);
        RunFor(600); // a's own fade-in
    }
    void LeaveTo(const std::shared_ptr<TScreen>& target) {
        // Starts a 500 ms fade-out (second argument 1) before naming the destination. The switch
        // is only read when a later frame sees the fade end, so this order still works when fades
        // are off and Init ends the fade at once.
        Game->GameFade->Init(500, 1, nullptr, 1, 0);
        Game->DestinationTScreen = target;
    }
};

TEST_F(ScreenSwitch, SwitchHappensWhenTheFadeOutHasFinished) {
    EXPECT_EQ(a->postFadeIns, 1);
    LeaveTo(b);
    // At 450 ms the 500 ms fade-out is still running, so a stays current and b is untouched; 100
    // ms more carries it past the end.
    RunFor(450);
    EXPECT_EQ(Game->CurrentTScreen, a);
    EXPECT_EQ(b->loads, 0);
    RunFor(100);
    EXPECT_EQ(Game->CurrentTScreen, b);
    EXPECT_EQ(a->kills, 1);
    EXPECT_EQ(b->loads, 1);
    EXPECT_EQ(Game->LastTScreen, a);
    EXPECT_EQ(Game->DestinationTScreen, b) << "the destination is kept after the switch";
    EXPECT_EQ(Game->GameFade->Out, 0) << "the new screen fades itself in";
}

// A fade-in (Out 0) that finishes does not act on DestinationTScreen: it only clears Done, and no
// switch follows.
TEST_F(ScreenSwitch, AFinishedFadeInIsConsumedWithoutEffect) {
    Game->DestinationTScreen = b;
    Game->GameFade->Init(100, 0, nullptr, 0, 0);
    RunFor(300);
    EXPECT_EQ(Game->CurrentTScreen, a);
    EXPECT_EQ(Game->GameFade->Done, 0);
    EXPECT_EQ(b->loads, 0);
}

TEST_F(ScreenSwitch, EscapeOnABaseScreenFadesOutAndEndsTheProgram) {
    // Key code 27 is Escape; screen a has no escape target of its own, so the game heads for
    // ExitScreen with a fade-out.
    Key(27);
    Frame();
    EXPECT_EQ(Game->GameFade->Active, 1);
    EXPECT_EQ(Game->DestinationTScreen, Game->ExitScreen);
    int result = 0;
    for (int i = 0; i < 40 && result != -1; i++)
        result = Frame();
    EXPECT_EQ(result, -1);
    EXPECT_EQ(Game->InstantExit, 1);
    EXPECT_EQ(Game->CurrentTScreen, Game->ExitScreen);
}

TEST_F(ScreenSwitch, EscapeDuringAFadeFinishesItThenASecondEscapeLeaves) {
    a->escTarget = b;
    LeaveTo(b);
    Frame();
    b->escTarget = a;
    Key(27); // skips the fade-out; the switch follows
    Frame();
    EXPECT_EQ(Game->CurrentTScreen, b);
    ASSERT_EQ(Game->GameFade->Active, 1); // b's fade-in
    // This Escape aborts b's fade-in without forcing it to full (SetToFullOnAbort stays 0), and it
    // still counts as a finished fade-in. Only the third Escape uses b's escape target and starts
    // a fade-out back to a.
    Key(27);
    Frame();
    EXPECT_EQ(Game->GameFade->Active, 0);
    EXPECT_EQ(Game->GameFade->FadeInAborted, 1);
    EXPECT_EQ(Game->GameFade->SetToFullOnAbort, 0);
    EXPECT_EQ(b->postFadeIns, 1);
    Key(27);
    Frame();
    EXPECT_EQ(Game->GameFade->Active, 1);
    EXPECT_EQ(Game->GameFade->Out, 1);
    EXPECT_EQ(Game->DestinationTScreen, a);
}

TEST_F(ScreenSwitch, AnyKeyOrClickSkipsAFade) {
    LeaveTo(b);
    Frame();
    Click(10, 10);
    Frame();
    EXPECT_EQ(Game->CurrentTScreen, b) << "a skipped fade-out still switches, in the same tick";
}

TEST_F(ScreenSwitch, WithFadesDisabledTheSwitchFollowsAtOnce) {
    // With Fade at 0, Init ends the fade at once: no fade runs, nothing is presented, and the
    // switch waits for the next frame.
    Game->Fade = 0;
    long presents = platform_->display().Presents();
    LeaveTo(b);
    EXPECT_EQ(Game->GameFade->Active, 0);
    EXPECT_EQ(platform_->display().Presents(), presents) << "no black frame is drawn";
    Frame();
    EXPECT_EQ(Game->CurrentTScreen, b);
    EXPECT_EQ(b->postFadeIns, 1) << "the fade-in finishes inside Init";
}

TEST_F(ScreenSwitch, ASecondFadeRequestedDuringAFadeIsIgnored) {
    // Init returns 1 when it starts a fade and 0 when one is already running, and the running
    // fade-out is left unchanged.
    EXPECT_EQ(Game->GameFade->Init(500, 1, nullptr, 1, 0), 1);
    EXPECT_EQ(Game->GameFade->Init(100, 0, nullptr, 0, 0), 0);
    EXPECT_EQ(Game->GameFade->Out, 1);
}

TEST_F(ScreenSwitch, AFadeInWithAStartCounterBeginsPartWay) {
    // The last argument is the starting counter: 50 of the 100 ticks that a 500 ms fade lasts
    // gives a ratio of 0.5.
    Game->GameFade->Init(500, 0, nullptr, 0, 50);
    EXPECT_FLOAT_EQ(Game->GameFade->Ratio, 0.5f);
}

TEST_F(ScreenSwitch, ScreenKeptAliveIsOnlyMadeCurrentAgain) {
    // With StopKill and StopInit set, a is neither killed on leaving nor loaded or started again
    // on return. Only its core start runs a second time, so coreStarts reaches 2 while loads and
    // starts stay at 1.
    a->StopKill = 1;
    a->StopInit = 1;
    b->Destination = a;
    LeaveTo(b);
    RunFor(1200);
    ASSERT_EQ(Game->CurrentTScreen, b);
    EXPECT_EQ(a->kills, 0);
    LeaveTo(b->Destination);
    RunFor(600);
    EXPECT_EQ(Game->CurrentTScreen, a);
    EXPECT_EQ(a->loads, 1);
    EXPECT_EQ(a->starts, 1);
    EXPECT_EQ(a->coreStarts, 2);
    a->ResetStops();
    EXPECT_EQ(a->StopKill + a->StopInit, 0);
}

TEST_F(ScreenSwitch, AScreenThatHandlesEscapeItselfSeesTheKey) {
    b->ignoreEscape = true;
    LeaveTo(b);
    RunFor(1200);
    ASSERT_EQ(Game->CurrentTScreen, b);
    Key(27);
    Frame();
    EXPECT_EQ(b->escapeHitsSeen, 1);
    EXPECT_EQ(Game->GameFade->Active, 0);
}

// A key pressed once or a click skips a running fade; a key pressed twice in the same tick does not. A
// skipped fade-in remembers the key (-1 for a click) and how far it had come.
TEST_F(ScreenSwitch, SkippingAFadeByKeyOrClick) {
    // Each row gives the input, whether the fade is a fade-out, whether it should be skipped, and
    // the AbortKey expected for a skipped fade-in: 65 for the key, -1 for a click. The fade-out
    // rows leave AbortKey unchecked.
    enum Input { KeyOnce, KeyTwice, Click };
    struct Row {
        Input input;
        int out;
        bool skipped;
        int abortKey;
    } rows[] = {
        {KeyOnce, 0, true, 65}, {KeyTwice, 0, false, -1}, {Click, 0, true, -1},
        {KeyOnce, 1, true, -1}, {KeyTwice, 1, false, -1}, {Click, 1, true, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.input) + (r.out ? " fade-out" : " fade-in"));
        auto from = std::make_shared<TTestScreen>("from", false);
        auto to = std::make_shared<TTestScreen>("to", false);
        StartScreen(from);
        auto& fade = *Game->GameFade;
        if (r.out)
            LeaveTo(to);
        else
            fade.Init(500, 0, nullptr, 0, 0);
        // Six frames move the counter past 10, so the value saved as FadeCounterBeforeAbort can be
        // told apart from a fresh start.
        for (int i = 0; i < 6; i++)
            Frame();
        const float counter = fade.Counter;
        ASSERT_GT(counter, 10.0f);
        ASSERT_EQ(fade.Active, 1);
        if (r.input == Click) {
            GameFixture::Click(10, 10);
        } else {
            Send(platform::Event::Type::KeyDown, 65);
            if (r.input == KeyTwice) Send(platform::Event::Type::KeyDown, 65);
        }
        Frame();
        if (!r.skipped) {
            EXPECT_EQ(fade.Active, 1);
            EXPECT_GT(fade.Counter, counter);
            EXPECT_EQ(Game->CurrentTScreen, from);
        } else if (r.out) {
            EXPECT_EQ(Game->CurrentTScreen, to) << "a skipped fade-out switches at once";
            EXPECT_EQ(from->kills, 1);
        } else {
            EXPECT_EQ(fade.Active, 0);
            EXPECT_EQ(fade.FadeInAborted, 1);
            EXPECT_EQ(fade.AbortKey, r.abortKey);
            EXPECT_FLOAT_EQ(fade.FadeCounterBeforeAbort, counter);
            EXPECT_FLOAT_EQ(fade.Ratio, 1.0f);
            EXPECT_EQ(from->postFadeIns, 1);
        }
        FlushKeysAndMouse();
        fade.Finish();
        fade.GetDone();
    }
}

// A fade of 500 ms is 100 ticks and ends on the 100th, not a tick later: frames of 5 ms run one tick each.
TEST_F(ScreenSwitch, AFadeEndsExactlyOnTime) {
    for (int out : {0, 1}) {
        SCOPED_TRACE(out ? "fade-out" : "fade-in");
        auto to = std::make_shared<TTestScreen>("to", false);
        // Resetting the fixed-rate timer and its history makes each 5 ms frame run exactly one
        // tick, so 99 frames leave the fade one tick short and the 100th ends it.
        Game->FixedRateLogic.Init();
        Game->FixedRateLogic.HistoryClear();
        const int postFadeIns = a->postFadeIns;
        if (out)
            LeaveTo(to);
        else
            Game->GameFade->Init(500, 0, nullptr, 0, 0);
        for (int i = 0; i < 99; i++)
            Frame(5.0);
        EXPECT_EQ(Game->GameFade->Active, 1);
        EXPECT_EQ(Game->CurrentTScreen, a);
        Frame(5.0);
        EXPECT_EQ(Game->GameFade->Active, 0);
        if (out)
            EXPECT_EQ(Game->CurrentTScreen, to);
        else
            EXPECT_EQ(a->postFadeIns, postFadeIns + 1);
    }
}

// A screen that handles Escape itself switches the framework's Escape off; the next screen has it again.
TEST_F(ScreenSwitch, EscapeWorksAgainOnTheScreenAfterOneThatHandledItItself) {
    b->ignoreEscape = true;
    LeaveTo(b);
    RunFor(1200);
    ASSERT_EQ(Game->CurrentTScreen, b);
    // IgnoreEscapeKey is the game-wide flag that b's ignoreEscape turns on. After the switch to c,
    // Escape again starts the exit fade-out and c never sees the key.
    ASSERT_EQ(Game->IgnoreEscapeKey, 1);
    auto c = std::make_shared<TTestScreen>("c");
    LeaveTo(c);
    RunFor(1200);
    ASSERT_EQ(Game->CurrentTScreen, c);
    Key(27);
    Frame();
    EXPECT_EQ(c->escapeHitsSeen, 0);
    EXPECT_EQ(Game->GameFade->Active, 1);
    EXPECT_EQ(Game->DestinationTScreen, Game->ExitScreen);
}

// The loading screen and the high-score list exist from the start: the asset loader can move the bar
// before anything else is set up.
TEST_F(ScreenSwitch, TheLoadingScreenAndTheHighScoresExistFromTheStart) {
    ASSERT_TRUE(Game->LoadingScreen);
    ASSERT_TRUE(Game->HighScores);
    const long presents = platform_->display().Presents();
    Game->MoveBar();
    EXPECT_EQ(platform_->display().Presents(), presents + 1);
    Game->HighScores->Add("Doc", 300, 2);
    EXPECT_EQ(Game->HighScores->Entries.size(), 1u);
    TAccuratePoint p;
    p.Set(1.25f, -2.5f);
    EXPECT_FLOAT_EQ(p.X, 1.25f);
    EXPECT_FLOAT_EQ(p.Y, -2.5f);
}

TEST_F(ScreenSwitch, ASwitchWithoutDestinationIsAFatalError) {
    // A fade-out whose destination has been cleared must throw GameError naming the leaving screen
    // when it ends; reaching FAIL means the run finished without throwing.
    Game->GameFade->Init(100, 1, nullptr, 1, 0);
    Game->DestinationTScreen.reset();
    try {
        RunFor(200);
        FAIL() << "expected an error";
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "Screen 'a' does not have a destination screen set!");
    }
}

} // namespace
