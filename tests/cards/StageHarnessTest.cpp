// Stages driven through the script harness as a player would, from profiles the tests prepare (stage,
// round, stage cash, items): the stage completed on the round whose stage cash reaches the objective,
// the rest of the stage and the next stage after the tenth round, a failed stage, an older stage's
// objective dialog, the gloves, and the exit on the level complete screen. Pictures of the rows and of each
// dialog are kept in build/.
#include "GameHarnessFixture.h"
#include "app/Globals.h"
#include "app/ScriptRunner.h"
#include "app/TGame.h"
#include "cards/TGameScreen.h"
#include "cards/TPlayer.h"
#include "platform/ImageCodec.h"
#include "platform/Pixmap.h"
#include "screens/GameSetup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// What a test prepares in the profile before the run begins.
struct Prepared {
    // An `unlocked` of 0 leaves the player's value as the start gave it. `stageCash` is written as
    // StageStartScore, the cash counted toward the stage before the round.
    int stage = 1, round = 1, unlocked = 0;
    int stageCash = 0, score = 0;
    bool gloves = false;
};

class StageHarness : public GameHarnessFixture {
protected:
    void SetUp() override {
        GameHarnessFixture::SetUp();
        // A fixed seed deals the same rounds on every run, so the scripted clicks and expected
        // values hold.
        options_.seed = 5;
    }
    // The profile "Rider" written as prepared (over what it held), then the first screen.
    static void Prepare(const Prepared& p) {
        // Starting a round creates GameScreen, whose Player is edited and written back to the
        // "Rider" profile.
        StartRound("Rider", p.stage, p.round);
        auto& player = *GameScreen->Player;
        if (p.unlocked) player.Unlocked = p.unlocked;
        player.SaveData.StageStartScore = p.stageCash;
        player.Score = p.score;
        player.SaveData.showHints = 0;
        if (p.gloves) player.SaveData.shopItemBought[TSaveData::Gloves] = 1;
        // The prepared values are written to the profile before the first screen is built.
        player.WriteProfile(Game->CurrentProfile.get());
    }
    // The level complete screen after the prepared round with `cash` won in it.
    void AfterRound(const Prepared& p, int cash) {
        // The lambda runs at the start of Run and copies `p` and `cash`, so it outlives this call.
        options_.firstScreen = [p, cash] {
            Prepare(p);
            return StartLevelComplete("Rider", p.stage, p.round, cash);
        };
    }
    void Round(const Prepared& p) {
        options_.firstScreen = [p] {
            Prepare(p);
            // Prepare has already written the stage and round. This second start passes zeros, as
            // Continue does, and the stage 3 objective test shows the round then starts from what
            // the profile holds.
            return StartRound("Rider", 0, 0);
        };
    }
    // The profile as the last run left it, at the start of its next round.
    void Continue() {
        options_.firstScreen = [] { return StartRound("Rider", 0, 0); };
    }
    std::string Value(const std::string& json, const std::string& key) {
        // Matches only quoted values of the form "key": "value". An absent key yields "?".
        auto at = json.find("\"" + key + "\": \"");
        if (at == std::string::npos) return "?";
        // Skips the key plus five characters (the quote before the key, and the quote, colon,
        // space and quote after it). For key "a" found at 0, the value starts at 6.
        at += key.size() + 5;
        return json.substr(at, json.find('"', at) - at);
    }
    static std::string Kept(const std::string& name) {
        return std::string(DUSTRUNNER_BUILD_DIR) + "/" + name;
    }
};

TEST_F(StageHarness, StageOneCompletesOnTheRoundReachingFourThousandThenPlaysOnToStageTwo) {
    // 3850 + 150 = 4000 reaches the stage 1 objective on round 3, and the score becomes 6000 + 150
    // = 6150.
    AfterRound({.stage = 1, .round = 3, .stageCash = 3850, .score = 6000}, 150);
    ASSERT_EQ(Run({
                  "expect screen levelcomplete",
                  "wait 400",
                  "shot " + Kept("levelcomplete-sliding.png"),
                  "wait 1500",
                  "shot " + Kept("levelcomplete.png"),
                  "expect stage.objective Earn $4000 or more!",
                  "expect stage.roundScore 150",
                  "expect stage.bonus 1.0",
                  "expect stage.totalscore 6150",
                  "expect stage.stageScore 4000",
                  "expect stage.objectiveMet 1   # marked beside the objective",
                  "expect stage.level 1",
                  "expect stage.round 3",
                  "expect stage.continueOK 0",
                  "expect save.round 4",
                  "click 400 566      # continue",
                  "wait 400",
                  "expect stage.dialogs 2",
                  "expect stage.dialog.0.title Stage Complete!",
                  "expect stage.dialog.0.text Extra $500",
                  "expect stage.dialog.1.title Well Done",
                  "expect stage.dialog.1.text Shop Item Unlocked!",
                  "expect stage.stageComplete 1",
                  "shot " + Kept("dialog-stage-complete.png"),
                  "click 400 407      # its OK",
                  "wait 700",
                  "expect stage.dialogs 1",
                  "shot " + Kept("dialog-item-unlocked.png"),
                  "answer",
                  "until screen game 3000",
                  "expect player.Level 1",
                  "expect player.Unlocked 2",
                  "expect player.Score 6650",
                  "expect save.round 4",
                  "expect save.StageStartScore 4000",
                  "expect save.shopItemLocked.1 0",
                  "expect stage.objectiveCash 4000",
              }),
              0)
        << message_;
    // The remaining rounds; the tenth leads to the map with stage 2 current and no dialog (the objective
    // was met).
    AfterRound({.stage = 1, .round = 10, .stageCash = 5200}, 80);
    // With 5200 before the tenth round, the objective was already met, so continuing shows no
    // stage dialog. The map's zoom runs to 1 and back to 0 before stage 2 is playable.
    ASSERT_EQ(Run({
                  "wait 1000",
                  "expect stage.stageComplete 0",
                  "click 400 566",
                  "wait 100",
                  "expect stage.dialogs 0",
                  "expect stage.nextlevel 1",
                  "until screen levelselect 3000",
                  "until stage.zoom 1 3000",
                  "until stage.zoom 0 3000",
                  "expect stage.marker.2.state current",
                  "key Enter          # play the current stage",
                  "until screen game 6000",
                  "expect player.Level 2",
                  "expect save.round 1",
                  "expect stage.StageStartScore 0",
                  "expect stage.objectiveTriggerHappy 8",
              }),
              0)
        << message_;
}

TEST_F(StageHarness, StageTwoFailsAfterTenRoundsAndStartsAgain) {
    // Stage 2's objective is a run of 8, so the cash of 2100 + 300 does not help. The stage
    // restarts at round 1 with stage cash 0, and the score of 0 + 300 is kept.
    AfterRound({.stage = 2, .round = 10, .stageCash = 2100}, 300);
    ASSERT_EQ(Run({
                  "wait 1000",
                  "expect stage.objective Trigger Happy run of 8 or more!",
                  "expect stage.objectiveMet 0",
                  "click 400 566",
                  "wait 400",
                  "expect stage.dialogs 1",
                  "expect stage.dialog.0.title Stage Failed!",
                  "expect stage.dialog.0.text Bad Luck! Try again!",
                  "shot " + Kept("dialog-stage-failed.png"),
                  "expect screen levelcomplete",
                  "answer",
                  "until screen game 3000",
                  "expect player.Level 2",
                  "expect player.Unlocked 2",
                  "expect save.round 1",
                  "expect save.StageStartScore 0",
                  "expect player.Score 300",
              }),
              0)
        << message_;
}

TEST_F(StageHarness, TheObjectiveOpensEachStageAndReadsAlreadyCompletedOnAnOlderOne) {
    // With stage 3 unlocked, stage 1 is an older stage, and its opening objective reads as already
    // completed.
    Round({.stage = 1, .round = 1, .unlocked = 3});
    ASSERT_EQ(Run({
                  "until stage.dialogs 1 3000",
                  "expect stage.dialog.0.title STAGE OBJECTIVE",
                  "expect stage.dialog.0.text Stage already completed",
                  "expect stage.objectiveCash 4000",
              }),
              0)
        << message_;
    Round({.stage = 3, .round = 1, .unlocked = 3});
    ASSERT_EQ(Run({
                  "until stage.dialogs 1 3000",
                  "wait 400           # come in",
                  "expect stage.dialog.0.text Earn $6000 or more!",
                  "shot " + Kept("dialog-objective.png"),
                  "play 2             # answers it, then plays",
                  "expect stage.dialogs 0",
              }),
              0)
        << message_;
}

TEST_F(StageHarness, WithTheGlovesACompletedStageShowsThreeDialogsAndPaysFifteenHundred) {
    // 5950 + 50 = 6000 meets stage 3's objective. The score is 100 + 50 + 500 + 1000 (gloves) =
    // 1650, and stage 4 opens.
    AfterRound({.stage = 3, .round = 6, .unlocked = 3, .stageCash = 5950, .score = 100, .gloves = true}, 50);
    ASSERT_EQ(Run({
                  "wait 1000",
                  "click 400 566",
                  "wait 400",
                  "expect stage.dialogs 3",
                  "expect stage.dialog.0.title Stage Complete!",
                  "expect stage.dialog.1.title Stage Complete Bonus",
                  "expect stage.dialog.1.text Gloves Bonus - Extra $1000",
                  "expect stage.dialog.2.title Well Done",
                  "click 400 407",
                  "wait 700           # the next one comes in",
                  "shot " + Kept("dialog-gloves-bonus.png"),
                  "answer",
                  "until screen game 3000",
                  "expect player.Score 1650",
                  "expect player.Unlocked 4",
                  "expect save.shopItemLocked.3 0",
              }),
              0)
        << message_;
}

TEST_F(StageHarness, ClosingTheWindowOnTheLevelCompleteScreenKeepsTheRound) {
    // 3990 + 10 = 4000 meets the objective on the tenth round. Closing settles the round, so the
    // next start shows 20 + 10 + 500 = 530 and stage 2.
    AfterRound({.stage = 1, .round = 10, .stageCash = 3990, .score = 20}, 10);
    ASSERT_EQ(Run({"wait 1000", "close", "frames 120"}), 0) << message_;
    Continue();
    ASSERT_EQ(Run({
                  "wait 600",
                  "expect player.Score 530",
                  "expect player.Level 2",
                  "expect player.Unlocked 2",
                  "expect save.round 1",
                  "expect save.roundsPlayed 1",
              }),
              0)
        << message_;
}

TEST_F(StageHarness, AKillAtAnyMomentBetweenTheRoundsLeavesTheProfileAsItWasOrSettled) {
    // The tenth round of stage 1 that completes it: its settlement changes the cash, the round, the stage,
    // the open stages, the items and the statistics together.
    const std::vector<std::string> flow = {"wait 700",  "click 400 566", "frames 2",  "answer",
                                           "frames 12", "frames 12",     "frames 12", "frames 12",
                                           "frames 12", "frames 40"};
    // Both states are ordered Score/roundsPlayed/round/Level/Unlocked/StageStartScore: "before" is
    // the prepared profile and "settled" is the profile after the stage-completing round.
    const std::string before = "20/0/10/1/1/3990", settled = "530/1/1/2/2/0";
    bool sawBefore = false, sawSettled = false;
    // Kills the run after each prefix of the flow, from 1 step to all 10, so the kills fall both
    // before and after the settlement.
    for (size_t steps = 1; steps <= flow.size(); steps++) {
        // Each kill gets its own home folder, so no profile carries over from an earlier step.
        options_.home = dir_ + "/home" + std::to_string(steps);
        AfterRound({.stage = 1, .round = 10, .stageCash = 3990, .score = 20}, 10);
        ASSERT_TRUE(RunAndKill(std::vector<std::string>(flow.begin(), flow.begin() + steps))) << steps;
        // The next start reads the profile the kill left.
        Continue();
        ASSERT_EQ(Run({"dump after.json"}), 0) << message_;
        std::ifstream in(dir_ + "/after.json");
        std::string json((std::istreambuf_iterator<char>(in)), {});
        std::string state = Value(json, "player.Score") + "/" + Value(json, "save.roundsPlayed") + "/" +
                            Value(json, "save.round") + "/" + Value(json, "player.Level") + "/" +
                            Value(json, "player.Unlocked") + "/" + Value(json, "save.StageStartScore");
        // A mixed state would mean that the settlement's changes were saved only in part.
        EXPECT_TRUE(state == before || state == settled) << "killed after " << steps << " steps: " << state;
        sawBefore = sawBefore || state == before;
        sawSettled = sawSettled || state == settled;
    }
    EXPECT_TRUE(sawBefore && sawSettled) << "the kills fell on both sides of the settlement";
}

// A close request (the window's close button, SIGTERM or SIGINT; the harness's "close") ends the program
// through its normal exit from every screen and state: no screen, the level complete screen settled by the
// request included, turns it into a screen change.
TEST_F(StageHarness, ACloseRequestEndsTheProgramFromEveryScreenAndState) {
    // Round 3 with 100 stays below the objective. Round 10 with 3990 reaches it with the 10 won,
    // which opens the stage dialogs.
    const Prepared third{.stage = 1, .round = 3, .stageCash = 100, .score = 20};
    const Prepared tenth{.stage = 1, .round = 10, .stageCash = 3990, .score = 20};
    const auto round = [third] {
        Prepare(third);
        return StartRound("Rider", 0, 0);
    };
    const auto after = [](Prepared p) {
        return [p] {
            Prepare(p);
            return StartLevelComplete("Rider", p.stage, p.round, 10);
        };
    };
    const auto title = [] { return StartTitle("Rider"); };
    // Each case gives a first screen and the lines that bring it to the screen and state to be
    // closed.
    const struct {
        const char* what;
        std::function<std::shared_ptr<TScreen>()> first;
        std::vector<std::string> before;
    } cases[] = {
        {"title", title, {"wait 800", "expect screen title"}},
        {"player manager", title, {"wait 800", "click 400 478", "wait 500", "expect screen title"}},
        {"options", title, {"wait 800", "click 400 366", "wait 800", "expect screen options"}},
        {"stage map",
         [] { return StartLevelSelect("Rider", 1, 3); },
         {"wait 800", "expect screen levelselect"}},
        {"store", [] { return StartStore("Rider", 1, 3); }, {"wait 800", "expect screen Store"}},
        {"statistics", [] { return StartStats("Rider"); }, {"wait 800", "expect screen Stats"}},
        {"finale", [] { return StartFinale("Rider"); }, {"wait 800", "expect screen gamefinished"}},
        {"round in play", round, {"wait 1500", "expect screen game"}},
        {"in-game menu", round, {"wait 1500", "key Escape", "wait 500"}},
        {"mini-game", [] { return StartMiniGame("Rider", 1, 3, 13); }, {"wait 2500", "expect screen game"}},
        {"level complete", after(third), {"wait 1000", "expect screen levelcomplete"}},
        {"level complete, stage dialog open",
         after(tenth),
         {"wait 1000", "click 400 566", "wait 400", "expect stage.dialogs 2"}},
        {"level complete, leaving after continue",
         after(third),
         {"wait 1000", "click 400 566", "frames 2", "expect screen levelcomplete"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // `n` gives each case its own home folder.
        options_.home = dir_ + "/close" + std::to_string(n++);
        options_.firstScreen = c.first;
        auto lines = c.before;
        // The line after the close must never run. Run returns 1 and names that line, whose number
        // is lines.size(), as the one the game ended before.
        lines.insert(lines.end(), {"close", "frames 240", "print screen # the game has ended before"});
        EXPECT_EQ(Run(lines), 1);
        EXPECT_NE(message_.find("the game ended before line " + std::to_string(lines.size())),
                  std::string::npos)
            << message_;
        // An exit code of 0 shows the program ended through its normal exit.
        EXPECT_EQ(lastExitCode_, 0);
    }
}

} // namespace
