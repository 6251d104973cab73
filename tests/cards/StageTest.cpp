// Stages: the objective and reward dialogs, objectives met during play, the level complete screen's stage
// decision and its settlement, the last stage and the way out by the exit. Tick by tick on the built data.
#include "CardGameFixture.h"

#include "app/Globals.h"
#include "cards/StageDialogs.h"
#include "cards/TDialogBonus.h"
#include "cards/TDialogObjective.h"
#include "cards/THand.h"
#include "cards/TLevelCompleteScreen.h"
#include "cards/TPile.h"
#include "cards/TPlayer.h"
#include "gfx/TAnimation.h"
#include "gfx/TGameFade.h"
#include "players/TProfile.h"
#include "ui/TMenu.h"
#include "ui/TMousePointer.h"

#include <limits>

namespace {

// Helpers that play a card, answer a dialog, enter and tick the level complete screen and click
// its buttons, plus a reader of the profile file, so a test can compare what has been saved with
// what the player holds in memory.
class Stages : public CardGameFixture {
protected:
    // The last card of the table: one playable card in column 0 over a pile of 4, nothing in the stock.
    void LastCardOnTheTable() {
        // The columns are cleared first so no card from the round's deal stays behind; with the
        // stock empty, playing column 0's card leaves the table bare, which the Perfect tests
        // need.
        ClearColumns();
        SetPile({Card(9, "Spades"), Card(4, "Clubs")});
        SetStock({});
        SetColumn(0, {Card(5, "Hearts")});
    }
    void PlayColumn(int column) {
        // Asserting the card exists stops the test before a null card is dereferenced.
        auto card = G().hands[column]->ExposedCard();
        ASSERT_TRUE(card);
        ClickAt(card->x, card->y);
        // The move is animated: the loop stops once the card rests or after 400 ticks, so a card
        // that never lands cannot hang the test, and one tick more runs before the caller checks.
        for (int i = 0; i < 400 && card->moveCard != TCard::Resting; i++)
            Tick();
        Tick();
    }
    // Clicks the OK of a dialog until it has closed (its holder lets it go then: it is held here).
    template <typename Dialog> void Answer(std::shared_ptr<Dialog> dialog) {
        ASSERT_TRUE(dialog);
        // The button is found once; each click goes 5 pixels inside its corner, and the loop gives
        // up after 200 clicks so the expectation below reports a dialog that never closed.
        auto ok = dialog->Menu->FindButton("OK");
        for (int i = 0; i < 200 && dialog->Active; i++)
            ClickAt(ok->x + 5, ok->y + 5);
        EXPECT_FALSE(dialog->Active);
    }

    // The level complete screen entered from the round the game screen has just played (the hand-over).
    TLevelCompleteScreen& EnterLevelComplete() {
        auto& lc = *LevelCompleteScreen;
        // Load and Start book the ended round at once: the tests read the screen's sums and the
        // player's next round number right after this returns.
        G().Kill();
        lc.firstShow = 1;
        lc.Load();
        lc.Start();
        // Finishing the fade here means the tests begin on a screen with no fade running.
        Game->GameFade->Finish();
        return lc;
    }
    void LevelCompleteTick() {
        // Each tick moves the test clock by 5 and fixes the logic delta at 1, so timing does not
        // depend on the machine; clearing the mouse hit after Logic lets one click count for one
        // tick only.
        clock_->Advance(5);
        Game->FixedRateLogic.SetDelta(1.0f);
        LevelCompleteScreen->Logic();
        Game->Mouse->ClearMouseHit();
    }
    void ClickButton(TMenu& menu, const std::string& name) {
        auto b = menu.FindButton(name);
        ASSERT_TRUE(b);
        // The pointer goes to the button's centre, truncated to whole pixels; h1 marks the press
        // and CalcButtonTotals is run on that state before the tick so Logic sees it.
        Game->Mouse->x = static_cast<int>(b->x + b->w / 2);
        Game->Mouse->y = static_cast<int>(b->y + b->h / 2);
        Game->Mouse->h1 = 1;
        Game->Mouse->CalcButtonTotals();
        LevelCompleteTick();
    }
    // What the profile file holds now (read without touching the player: making a profile object would
    // give the current player fresh progress).
    TPlayer Saved() {
        TPlayer saved;
        // The hook is set aside only for this one Create call and put back before Load, so the
        // rest of the test runs with it as before.
        auto hook = ProfileCreateFunction;
        ProfileCreateFunction = nullptr;
        auto profile = TProfile::Create("Tester");
        ProfileCreateFunction = hook;
        // The lambda fills the local copy's save data while Load reads the file; ReadProfile then
        // copies the profile's own fields into the same copy.
        profile->LoadUserFunction = [&saved](platform::ByteStream& s) { saved.SaveData.Load(s); };
        profile->Load();
        saved.ReadProfile(profile.get(), 0);
        return saved;
    }
};

TEST_F(Stages, TheObjectiveDialogNamesTheObjectiveOfTheNewestStageOnly) {
    struct Case {
        int stage, unlocked;
        const char* text;
    } cases[] = {
        {1, 1, "Earn $4000 or more!"},     {2, 2, "Trigger Happy run of 8 or more!"},
        {4, 4, "Obtain a Perfect!"},       {9, 9, "Earn $10000 or more!"},
        {1, 3, "Stage already completed"}, {10, 11, "Stage already completed"},
    };
    // Unlocked is set after StartRound and before the first tick, so the text follows how far the
    // player has got: the objective appears only when the stage equals Unlocked, and stage 1 with
    // 3 unlocked or stage 10 with 11 get the completed text.
    for (const auto& c : cases) {
        showObjective = true;
        StartRound(c.stage);
        P().Unlocked = c.unlocked;
        Tick();
        ASSERT_TRUE(G().ObjectiveDialog) << c.stage;
        EXPECT_EQ(G().ObjectiveDialog->text, c.text) << c.stage;
        // A paper card of 400 x 260 in the middle, its OK 15 pixels above the bottom edge.
        auto& d = *G().ObjectiveDialog;
        EXPECT_EQ(d.x, 200);
        EXPECT_EQ(d.y, 170);
        // The menu's bottom edge works out at 170 + 260 - 15 = 415.
        EXPECT_EQ(d.MenuOY + d.Menu->h, 170 + 260 - 15);
        // Each case answers and kills its round so no dialog or round carries into the next
        // StartRound.
        Answer(G().ObjectiveDialog);
        Tick();
        EXPECT_FALSE(G().ObjectiveDialog);
        G().Kill();
    }
    // Later rounds of a stage do not show it again.
    showObjective = true;
    // Only the round number differs from the cases above, so this shows the dialog belongs to a
    // stage's first round.
    StartRound(3, 2);
    Tick();
    EXPECT_FALSE(G().ObjectiveDialog);
}

TEST_F(Stages, APerfectMeetsTheObjectiveDuringPlayWithItsDialogsAndTheRoundWaitsForThem) {
    StartRound(4);
    LastCardOnTheTable();
    PlayColumn(0);
    // Stage 4's objective is a Perfect: clearing the last card moves Unlocked from 4 to 5 and pays
    // the 500 of the "Extra $500" dialog, Score going from 0 to 500.
    EXPECT_EQ(P().Unlocked, 5);
    EXPECT_EQ(P().Score, 500);
    EXPECT_EQ(P().SaveData.shopItemLocked[4], 0) << "the rifle";
    EXPECT_EQ(G().objectiveMetInRound, 1);
    ASSERT_TRUE(G().stageCompleteDialog);
    EXPECT_EQ(G().stageCompleteDialog->title, "Stage Complete!");
    EXPECT_EQ(G().stageCompleteDialog->text, "Extra $500");
    ASSERT_TRUE(G().itemDialog);
    EXPECT_EQ(G().itemDialog->title, "Well Done");
    EXPECT_EQ(G().itemDialog->text, "Shop Item Unlocked!");
    EXPECT_FALSE(G().BonusDialog) << "no gloves";
    // The round does not end under the dialogs.
    for (int i = 0; i < 600; i++)
        Tick();
    // After 600 ticks with both dialogs open the outro has still not started, so the round waits
    // for them.
    EXPECT_EQ(G().OutroAnim->Active, 0);
    // The dialogs are answered in turn, and 20 ticks after that are enough for the outro to begin.
    Answer(G().stageCompleteDialog);
    Answer(G().itemDialog);
    for (int i = 0; i < 20; i++)
        Tick();
    EXPECT_EQ(G().OutroAnim->Active, 1);
    // The extra ticks after the objective was met do not count it a second time.
    EXPECT_EQ(P().Unlocked, 5) << "met once";
}

TEST_F(Stages, OneColumnCardLeftDoesNotMeetAPerfectObjective) {
    StartRound(4);
    LastCardOnTheTable();
    // A card left in column 1 keeps the table from being cleared; the 200 ticks give the round
    // time to award anything before the checks find nothing awarded.
    SetColumn(1, {Card(12, "Diamonds")}, true);
    PlayColumn(0);
    for (int i = 0; i < 200; i++)
        Tick();
    EXPECT_EQ(G().HandCardCount(), 1);
    EXPECT_EQ(P().Unlocked, 4);
    EXPECT_EQ(G().objectiveMetInRound, 0);
    EXPECT_FALSE(G().stageCompleteDialog);
}

TEST_F(Stages, ATriggerHappyRunMeetsTheObjectiveOnlyOnTheNewestStageAndWithTheGlovesPaysThreeTimes) {
    // With Unlocked 2 stage 2 is the newest stage, with 3 it is an older one; the gloves are
    // bought in both cases so only the stage decides the payment.
    for (int unlocked : {2, 3}) {
        StartRound(2);
        P().Unlocked = unlocked;
        P().SaveData.shopItemBought[TSaveData::Gloves] = 1;
        ClearColumns();
        SetPile({Card(4, "Clubs")});
        SetColumn(0, {Card(12, "Diamonds"), Card(5, "Hearts")});
        SetColumn(1, {Card(12, "Diamonds"), Card(7, "Hearts")});
        // A run of 7 plus the one card played makes 8, stage 2's objective.
        P().runTotal = 7;
        PlayColumn(0);
        EXPECT_EQ(P().runTotal, 8);
        if (unlocked == 3) {
            EXPECT_EQ(P().Unlocked, 3) << "an older stage opens nothing";
            EXPECT_FALSE(G().stageCompleteDialog);
            EXPECT_EQ(P().Score, 0);
        } else {
            EXPECT_EQ(P().Unlocked, 3);
            // 1500 is the stage payment of 500 plus the 1000 named by the gloves bonus dialog.
            EXPECT_EQ(P().Score, 1500);
            ASSERT_TRUE(G().BonusDialog);
            EXPECT_EQ(G().BonusDialog->title, "Stage Complete Bonus");
            EXPECT_EQ(G().BonusDialog->text, "Gloves Bonus - Extra $1000");
            EXPECT_TRUE(G().stageCompleteDialog);
            EXPECT_TRUE(G().itemDialog);
        }
        G().Kill();
    }
}

TEST_F(Stages, TheLevelCompleteScreenBooksTheRoundAndSavesNothingUntilItIsLeft) {
    StartRound(1, 3);
    P().Score = 700;
    P().SaveData.StageStartScore = 250;
    // Writing the profile before the round's cash is set leaves the file holding the record from
    // before the round.
    P().WriteProfile(Game->CurrentProfile.get());
    P().RoundScore = 200;
    P().bonus = 1.7f;
    P().TimeTaken = 200 * 42.5f;
    auto& lc = EnterLevelComplete();
    EXPECT_EQ(lc.roundScore, 200);
    // The round's 200 times the 1.7 bonus is 340, added both to the total of 700 and to the stage
    // start score of 250.
    EXPECT_EQ(lc.totalscore, 700 + 340);
    EXPECT_EQ(lc.stageScore, 250 + 340);
    // TimeTaken is 200 * 42.5 and the screen shows 42: the fraction is dropped.
    EXPECT_EQ(lc.timetaken, 42);
    EXPECT_EQ(lc.level, 1);
    EXPECT_EQ(lc.round, 3);
    // The next round is already 4 in memory while the file below still holds 3.
    EXPECT_EQ(P().SaveData.round, 4);
    EXPECT_EQ(lc.StartY, 178);
    EXPECT_EQ(lc.h, 165);
    // The file still holds the record from before the round.
    EXPECT_EQ(Saved().SaveData.round, 3);
    EXPECT_EQ(Saved().Score, 700);
    for (int i = 0; i < 300; i++)
        LevelCompleteTick();
    // 300 ticks without a click leave continueOK at 0: the screen waits for continue.
    EXPECT_EQ(lc.continueOK, 0);
    ClickButton(*lc.Menu, "continue");
    EXPECT_EQ(lc.continueOK, 1);
    EXPECT_EQ(lc.stageComplete, 0);
    LevelCompleteTick();
    EXPECT_EQ(Game->DestinationTScreen, GameScreen);
    EXPECT_EQ(Game->GameFade->Active, 1);
    // Killing the screen writes the booked round: 1040 is 700 + 340 and 590 is 250 + 340.
    lc.Kill();
    auto saved = Saved();
    EXPECT_EQ(saved.Score, 1040);
    EXPECT_EQ(saved.SaveData.round, 4);
    EXPECT_EQ(saved.SaveData.StageStartScore, 590);
    EXPECT_EQ(saved.SaveData.roundsPlayed, 1);
    // A second Kill adds nothing: roundsPlayed stays 1.
    lc.Kill();
    EXPECT_EQ(Saved().SaveData.roundsPlayed, 1) << "settled once";
}

// A record crafted near the largest int: the level complete screen's sums and the settlement stop at the
// largest value instead of wrapping round into negative cash.
TEST_F(Stages, SumsNearTheLargestIntStopThereInsteadOfWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max();
    StartRound(1, 3);
    auto& s = P().SaveData;
    P().Score = kMax - 5;
    s.StageStartScore = kMax - 3;
    // Each count sits one below the largest int, so any amount the round adds would pass it.
    for (int* count : {&s.roundsPlayed, &s.totalTime, &s.bulletsFired, &s.noOfPerfects, &s.noOfMisfires,
                       &s.bestTriggerHappy, &s.highestRoundCash})
        *count = kMax - 1;
    // Writing and reloading sends the large values through the file format before the round is
    // booked.
    P().WriteProfile(Game->CurrentProfile.get());
    ReloadProfile();
    ASSERT_EQ(P().Score, kMax - 5);
    ASSERT_EQ(s.roundsPlayed, kMax - 1) << "large counts are in range";
    P().RoundScore = 500;
    P().bonus = 1.5f;
    P().noOfBulletsFiredRound = 3;
    P().noOfMisfiresRound = 4;
    P().noOfPefects = 1;
    P().TimeTaken = 200 * 61.0f;
    auto& lc = EnterLevelComplete();
    // 500 * 1.5 = 750 added to kMax - 5, and likewise to the stage start score of kMax - 3, would
    // pass kMax, so both must stop there.
    EXPECT_EQ(lc.totalscore, kMax);
    EXPECT_EQ(s.StageStartScore, kMax);
    lc.Kill();
    auto saved = Saved();
    EXPECT_EQ(saved.Score, kMax);
    for (int count : {saved.SaveData.roundsPlayed, saved.SaveData.totalTime, saved.SaveData.bulletsFired,
                      saved.SaveData.noOfMisfires})
        EXPECT_EQ(count, kMax);
    // One Perfect added to kMax - 1 lands exactly on kMax.
    EXPECT_EQ(saved.SaveData.noOfPerfects, kMax);
    // Only the range of the next round is checked, 1 to 10.
    EXPECT_GE(saved.SaveData.round, 1);
    EXPECT_LE(saved.SaveData.round, 10);
}

TEST_F(Stages, LeavingForTheExitSettlesTheRoundAndJudgesTheStage) {
    // The tenth round of stage 1 reaching the cash objective, the window closed before "continue".
    StartRound(1, 10);
    // 3900 + 100 = 4000 meets stage 1's "Earn $4000 or more!" objective in its tenth round.
    P().SaveData.StageStartScore = 3900;
    P().WriteProfile(Game->CurrentProfile.get());
    P().RoundScore = 100;
    auto& lc = EnterLevelComplete();
    // While the round is unsettled the screen asks to save on exit; once the close request has
    // been handled it no longer does.
    EXPECT_EQ(lc.SaveProfileOnExit(), 1);
    Game->TerminatedEvent = 1;
    EXPECT_EQ(Game->GameTerminated(), -1);
    EXPECT_EQ(lc.SaveProfileOnExit(), 0);
    auto saved = Saved();
    // 600 is the round's 100 plus the stage payment of 500.
    EXPECT_EQ(saved.Score, 100 + 500);
    EXPECT_EQ(saved.Unlocked, 2);
    EXPECT_EQ(saved.Level, 2) << "the completed stage's tenth round leads on";
    // Leading on to stage 2 starts it at round 1 with its stage start score reset to 0.
    EXPECT_EQ(saved.SaveData.round, 1);
    EXPECT_EQ(saved.SaveData.StageStartScore, 0);
    EXPECT_EQ(saved.SaveData.shopItemLocked[1], 0);
    EXPECT_EQ(saved.SaveData.roundsPlayed, 1);
    // The fade to the exit then kills the screen: nothing is settled twice.
    Game->DestinationTScreen = Game->ExitScreen;
    lc.Kill();
    EXPECT_EQ(Saved().Score, 600);
    EXPECT_EQ(Saved().SaveData.roundsPlayed, 1);
}

TEST_F(Stages, ACloseRequestDuringTheHandOverSettlesTheRoundThatHasEnded) {
    StartRound(1, 2);
    P().RoundScore = 300;
    G().NextLevelEnd();
    ASSERT_EQ(Game->DestinationTScreen, LevelCompleteScreen);
    // The level complete screen is only the destination here; the game screen is still current
    // when the close request comes, and the ended round must still reach the file.
    Game->CurrentTScreen = GameScreen;
    Game->TerminatedEvent = 1;
    EXPECT_EQ(Game->GameTerminated(), -1);
    auto saved = Saved();
    EXPECT_EQ(saved.Score, 300);
    EXPECT_EQ(saved.SaveData.round, 3);
    EXPECT_EQ(saved.SaveData.roundsPlayed, 1);
}

TEST_F(Stages, TheLastStageEndsTheGameOnceAndNeverLeadsPastIt) {
    // The Perfect of stage 10 in its tenth round.
    StartRound(10, 10);
    P().Score = 9000;
    // 99 rounds played makes the settlement's one more show as 100.
    P().SaveData.roundsPlayed = 99;
    P().WriteProfile(Game->CurrentProfile.get());
    LastCardOnTheTable();
    PlayColumn(0);
    // Unlocked 11 lies past the last stage, marking every stage passed.
    EXPECT_EQ(P().Unlocked, 11);
    auto& lc = EnterLevelComplete();
    ClickButton(*lc.Menu, "continue");
    EXPECT_EQ(lc.GameFinished, 1);
    EXPECT_EQ(lc.stageComplete, 1);
    // Finishing the game sends Level back to 1.
    EXPECT_EQ(P().Level, 1);
    EXPECT_EQ(lc.continueOK, 1);
    lc.Kill();
    auto saved = Saved();
    EXPECT_EQ(saved.Level, 1);
    EXPECT_EQ(saved.SaveData.round, 1);
    EXPECT_EQ(saved.Unlocked, 11) << "every stage passed";
    EXPECT_EQ(saved.Score, 9000 + 500 + 10 + 500) << "the cash stays";
    EXPECT_EQ(saved.SaveData.roundsPlayed, 100);

    // Stage 10 played again after the end: ten rounds like any completed stage, no second ending.
    for (int round : {3, 10}) {
        StartRound(10, round);
        // Keeping Unlocked at 11 makes stage 10 a completed stage: round 3 leads to round 4, and
        // round 10 sets nextlevel yet Level stays 10 with the round back at 1.
        P().Unlocked = 11;
        P().WriteProfile(Game->CurrentProfile.get());
        P().RoundScore = 50;
        auto& again = EnterLevelComplete();
        ClickButton(*again.Menu, "continue");
        EXPECT_EQ(again.GameFinished, 0) << round;
        EXPECT_EQ(again.stageComplete, 1);
        EXPECT_EQ(P().Level, 10) << "never above the last stage";
        EXPECT_EQ(again.nextlevel, round == 10 ? 1 : 0);
        again.Kill();
        EXPECT_EQ(Saved().Level, 10);
        EXPECT_EQ(Saved().SaveData.round, round == 10 ? 1 : round + 1);
    }
}

TEST_F(Stages, AProfileBeyondTheLastStageLoadsAsTheLastStage) {
    StartRound();
    // The levels are written straight into the profile and saved, so the reload has to bring them
    // down to stage 10 and 11 unlocked.
    Game->CurrentProfile->CurrentLevel = 11;
    Game->CurrentProfile->LockedLevel = 12;
    Game->CurrentProfile->Save();
    ReloadProfile();
    EXPECT_EQ(P().Level, 10);
    EXPECT_EQ(P().Unlocked, 11);
}

TEST_F(Stages, AStageWithoutItsObjectiveFailsAfterTheTenthRoundNotTheNinth) {
    struct Case {
        int round, nextRound;
        bool failed;
    } cases[] = {{9, 10, false}, {10, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("round " + std::to_string(c.round));
        // Stage 2's objective is a run of 8, never reached here: round 9 goes on to 10 with the
        // stage score at 999 + 100 = 1099, while round 10 fails the stage, sending the round back
        // to 1 and the stage score to 0 without changing the stage.
        StartRound(2, c.round);
        P().SaveData.StageStartScore = 999;
        P().WriteProfile(Game->CurrentProfile.get());
        P().RoundScore = 100;
        auto& lc = EnterLevelComplete();
        ClickButton(*lc.Menu, "continue");
        ASSERT_EQ(lc.stageCompleteDialog != nullptr, c.failed);
        if (c.failed) {
            EXPECT_EQ(lc.stageCompleteDialog->title, "Stage Failed!");
        }
        EXPECT_EQ(lc.stageComplete, 0);
        EXPECT_EQ(lc.nextlevel, 0);
        EXPECT_EQ(P().Level, 2);
        EXPECT_EQ(P().SaveData.round, c.nextRound);
        EXPECT_EQ(P().SaveData.StageStartScore, c.failed ? 0 : 1099);
        lc.Kill();
        EXPECT_EQ(Saved().SaveData.round, c.nextRound);
        EXPECT_EQ(Saved().Level, 2);
    }
}

TEST_F(Stages, TheFailedStageDialogHoldsTheScreenUntilItIsClosed) {
    StartRound(2, 10);
    P().SaveData.StageStartScore = 999;
    P().WriteProfile(Game->CurrentProfile.get());
    auto& lc = EnterLevelComplete();
    ClickButton(*lc.Menu, "continue");
    ASSERT_TRUE(lc.stageCompleteDialog);
    EXPECT_EQ(lc.stageCompleteDialog->title, "Stage Failed!");
    EXPECT_EQ(lc.stageCompleteDialog->text, "Bad Luck! Try again!");
    // The failure dialog holds continueOK at 0, and 200 ticks later no fade has begun.
    EXPECT_EQ(lc.continueOK, 0);
    for (int i = 0; i < 200; i++)
        LevelCompleteTick();
    EXPECT_FALSE(Game->GameFade->Active) << "held by the dialog";
    // OK is clicked up to 200 times until the dialog has gone; closing it sets continueOK, so the
    // next tick starts the fade.
    for (int i = 0; i < 200 && lc.stageCompleteDialog; i++)
        ClickButton(*lc.stageCompleteDialog->Menu, "OK");
    EXPECT_FALSE(lc.stageCompleteDialog);
    EXPECT_EQ(lc.continueOK, 1);
    LevelCompleteTick();
    EXPECT_TRUE(Game->GameFade->Active);
    EXPECT_EQ(Game->DestinationTScreen, GameScreen);
    EXPECT_EQ(P().Level, 2);
    EXPECT_EQ(P().SaveData.round, 1);
    EXPECT_EQ(P().SaveData.StageStartScore, 0);
}

} // namespace
