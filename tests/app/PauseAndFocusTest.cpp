/*
 * Checks pause, focus loss and close requests on a running game with one test screen. The tests
 * drive it with sent events and frames, then read the game's flags. The screen's logics count
 * shows whether the game logic ran. Counts are compared before and after each step rather than
 * against fixed values.
 */
#include "GameFixture.h"

namespace {

class PauseAndFocus : public GameFixture {
protected:
    std::shared_ptr<TTestScreen> screen = std::make_shared<TTestScreen>("game");
    void SetUp() override {
        GameFixture::SetUp();
        StartScreen(screen);
        // The game runs for a while first, so each test starts from a screen that is already in
        // play.
        RunFor(600);
        // Music and speech count as started, so switching them off is observable.
        Game->MusicRestart = 0;
    }
};

TEST_F(PauseAndFocus, WhilePausedOnlyEventsAndKeysRun) {
    Key(PauseKey);
    Frame();
    ASSERT_EQ(Game->Paused, 1);
    EXPECT_EQ(Game->Music, 0);
    // The count is taken after the pause has taken hold, so the 200 that follow must leave it
    // unchanged.
    int logics = screen->logics;
    RunFor(200);
    EXPECT_EQ(screen->logics, logics);
    Send(platform::Event::Type::MouseMove, 0, 123, 45);
    Frame();
    EXPECT_EQ(Game->Mouse->x, 123) << "events are still read";
}

TEST_F(PauseAndFocus, AClickUnpausesAndIsNotPassedOn) {
    Key(PauseKey);
    Frame();
    // The click that unpauses is swallowed: the button state mh stays 0 and no fade starts.
    Click(100, 100);
    Frame();
    EXPECT_EQ(Game->Paused, 0);
    EXPECT_EQ(Game->Music, 1);
    EXPECT_EQ(Game->Mouse->mh, 0);
    EXPECT_EQ(Game->GameFade->Active, 0);
}

TEST_F(PauseAndFocus, EscapeWhilePausedOnlyUnpauses) {
    Key(PauseKey);
    Frame();
    Key(27);
    Frame();
    EXPECT_EQ(Game->Paused, 0);
    EXPECT_EQ(Game->GameFade->Active, 0);
}

TEST_F(PauseAndFocus, LosingFocusSwitchesMusicOffAndBackOn) {
    Send(platform::Event::Type::Suspend);
    Frame();
    EXPECT_EQ(Game->Suspended, 1);
    EXPECT_EQ(Game->Paused, 0);
    EXPECT_EQ(Game->Music, 0);
    EXPECT_EQ(Game->Speech, 0);
    int logics = screen->logics;
    // One more frame while suspended still runs no screen logic.
    Frame();
    EXPECT_EQ(screen->logics, logics);
    Send(platform::Event::Type::Resume);
    Frame();
    EXPECT_EQ(Game->Suspended, 0);
    EXPECT_EQ(Game->Music, 1);
    EXPECT_EQ(Game->Speech, 1);
    EXPECT_GT(screen->logics, logics);
}

TEST_F(PauseAndFocus, WithPauseOnLossOfFocusTheGameStaysPausedOnReturn) {
    Game->PauseOnLossOfFocus = 1;
    Send(platform::Event::Type::Suspend);
    Frame();
    EXPECT_EQ(Game->Paused, 1);
    Send(platform::Event::Type::Resume);
    Frame();
    EXPECT_EQ(Game->Suspended, 0);
    EXPECT_EQ(Game->Paused, 1);
    EXPECT_EQ(Game->Music, 0) << "music stays off until unpaused";
}

TEST_F(PauseAndFocus, ReturningWithoutAResumeEventIsNoticed) {
    Send(platform::Event::Type::Suspend);
    Frame();
    ASSERT_EQ(Game->Suspended, 1);
    // Focus comes back, but the window system sent no resume event for it.
    Send(platform::Event::Type::Resume);
    // The first read takes the resume event. SuspendedEvent is then forced back to 1, so the
    // second read, with no event queued, has to clear it by itself.
    Game->DoPeekEvent();
    Game->SuspendedEvent = 1;
    Game->DoPeekEvent();
    EXPECT_EQ(Game->SuspendedEvent, 0);
}

TEST_F(PauseAndFocus, CloseRequestFadesOutThenEnds) {
    Send(platform::Event::Type::Terminate);
    Frame();
    EXPECT_EQ(Game->InstantExit, 0);
    EXPECT_EQ(Game->GameFade->Active, 1);
    EXPECT_EQ(Game->DestinationTScreen, Game->ExitScreen);
    int result = 0;
    // The fade out gets at most 40 frames to reach the end, which Frame reports as -1.
    for (int i = 0; i < 40 && result != -1; i++)
        result = Frame();
    EXPECT_EQ(result, -1);
}

TEST_F(PauseAndFocus, CloseRequestDuringAFadeInIsNotLost) {
    // A fade is already running when the close request arrives. It has to be turned into a fade
    // out towards the exit screen.
    Game->GameFade->Init(500, 0, nullptr, 0, 0);
    Send(platform::Event::Type::Terminate);
    Frame();
    EXPECT_EQ(Game->GameFade->Out, 1);
    EXPECT_EQ(Game->DestinationTScreen, Game->ExitScreen);
    int result = 0;
    for (int i = 0; i < 40 && result != -1; i++)
        result = Frame();
    EXPECT_EQ(result, -1);
}

TEST_F(PauseAndFocus, CloseRequestWithoutFadeEndsAfterTheTick) {
    Game->FadeOnExit = 0;
    Send(platform::Event::Type::Terminate);
    EXPECT_EQ(Frame(), -1);
}

TEST_F(PauseAndFocus, AHandledCloseRequestIsIgnored) {
    int asked = 0;
    // The handler returns a non-zero count, which makes the game ignore the close: Frame returns 1
    // and InstantExit stays 0.
    Game->TerminatedUserFunction = [&] { return ++asked; };
    Game->FadeOnExit = 0;
    Send(platform::Event::Type::Terminate);
    EXPECT_EQ(Frame(), 1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Game->InstantExit, 0);
}

TEST_F(PauseAndFocus, BlockedKeysStillLetACloseRequestThrough) {
    // With BlockKeys set, the pause key and Escape do nothing, yet a close request still ends the
    // game on its tick.
    Game->BlockKeys = 1;
    Key(PauseKey);
    Key(27);
    Frame();
    EXPECT_EQ(Game->Paused, 0);
    EXPECT_EQ(Game->GameFade->Active, 0);
    Game->FadeOnExit = 0;
    Send(platform::Event::Type::Terminate);
    EXPECT_EQ(Frame(), -1);
}

} // namespace
