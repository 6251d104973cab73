#include "GameFixture.h"

#include "app/GameError.h"
#include "app/TExitScreen.h"

namespace {

class ScreenSwitch : public GameFixture {
protected:
    std::shared_ptr<TTestScreen> a = std::make_shared<TTestScreen>("a");
    std::shared_ptr<TTestScreen> b = std::make_shared<TTestScreen>("b");

    void SetUp() override {
        GameFixture::SetUp();
        StartScreen(a);
        RunFor(600); // a's own fade-in
    }
    void LeaveTo(const std::shared_ptr<TScreen>& target) {
        Game->GameFade->Init(500, 1, nullptr, 1, 0);
        Game->DestinationTScreen = target;
    }
};

TEST_F(ScreenSwitch, SwitchHappensWhenTheFadeOutHasFinished) {
    EXPECT_EQ(a->postFadeIns, 1);
    LeaveTo(b);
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

TEST_F(ScreenSwitch, AFinishedFadeInIsConsumedWithoutEffect) {
    Game->DestinationTScreen = b;
    Game->GameFade->Init(100, 0, nullptr, 0, 0);
    RunFor(300);
    EXPECT_EQ(Game->CurrentTScreen, a);
    EXPECT_EQ(Game->GameFade->Done, 0);
    EXPECT_EQ(b->loads, 0);
}

TEST_F(ScreenSwitch, EscapeOnABaseScreenFadesOutAndEndsTheProgram) {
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
    EXPECT_EQ(Game->GameFade->Init(500, 1, nullptr, 1, 0), 1);
    EXPECT_EQ(Game->GameFade->Init(100, 0, nullptr, 0, 0), 0);
    EXPECT_EQ(Game->GameFade->Out, 1);
}

TEST_F(ScreenSwitch, AFadeInWithAStartCounterBeginsPartWay) {
    Game->GameFade->Init(500, 0, nullptr, 0, 50);
    EXPECT_FLOAT_EQ(Game->GameFade->Ratio, 0.5f);
}

TEST_F(ScreenSwitch, ScreenKeptAliveIsOnlyMadeCurrentAgain) {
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

TEST_F(ScreenSwitch, ASwitchWithoutDestinationIsAFatalError) {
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
