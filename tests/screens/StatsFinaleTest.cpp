// The statistics screen and the closing scene through the script harness on the real data: the figures
// of a fresh and of a played profile, the ways out, the pictures skipped by every key and a click, the
// glints on the treasure only, the fireworks under the particle setting, and the last stage won leading
// to the closing scene. Pictures are kept in build/ (stats.png, finale-slide.png, finale.png).
#include "GameHarnessFixture.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "cards/TGameScreen.h"
#include "cards/TPlayer.h"
#include "harness/FirstScreens.h"
#include "screens/GameSetup.h"
#include "screens/TStatsScreen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Paths in the build folder, so the pictures named here outlive the run; dumps and sound logs go
// to the run's own folder dir_ instead.
std::string Kept(const std::string& name) {
    return std::string(DUSTRUNNER_BUILD_DIR) + "/" + name;
}

// The centre of the "ok" button: 120 x 44, its top 15 pixels above the bottom edge less its height.
const std::string kClickOk = "click 400 563";

class StatsAndFinale : public GameHarnessFixture {
protected:
    // Reads a whole file from the run's folder into a string. A file that never came gives an
    // empty string, so a find on it fails the check rather than throwing.
    std::string File(const std::string& name) const {
        std::ifstream in(dir_ + "/" + name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// The hours field is not capped at two digits: 3725 s splits into 1 h, 2 min, 5 s (01:02:05), and
// 360061 s into 100 h and 61 s, which is 100:01:01.
TEST(StatsTime, HoursMinutesAndSecondsOfAtLeastTwoDigits) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "00:00:00"},    {9, "00:00:09"},    {75, "00:01:15"},      {3599, "00:59:59"},
                 {3600, "01:00:00"}, {3725, "01:02:05"}, {360000, "100:00:00"}, {360061, "100:01:01"}};
    for (const auto& c : cases)
        EXPECT_EQ(TStatsScreen::calcTime(c.seconds), c.text) << c.seconds;
}

// Of the nine rows, only the total time (row 3) and the fastest round (row 4) show something other
// than "0". The total time reads as a zeroed clock, and the fastest round reads "N/A" because no
// round has been played.
TEST_F(StatsAndFinale, AFreshProfileShowsNoughtsNoTimeAndNoFastestRound) {
    options_.firstScreen = [] { return StartStats("Fresh"); };
    ASSERT_EQ(Run({"wait 600", "shot " + Kept("stats.png"), "dump stats.json"}), 0) << message_;
    const char* labels[] = {"Highest Trigger Happy", "No. of Rounds Played", "Total Time Played",
                            "Fastest Round",         "No. of Perfects",      "No. of Bullets Fired",
                            "No. of Misfires",       "Highest Round Cash",   "Total Cash"};
    for (int row = 1; row <= 9; row++) {
        const std::string key = "stats.row." + std::to_string(row);
        EXPECT_EQ(Value("stats.json", key + ".label"), labels[row - 1]);
        const char* expected = row == 3 ? "00:00:00" : row == 4 ? "N/A" : "0";
        EXPECT_EQ(Value("stats.json", key + ".value"), expected) << labels[row - 1];
    }
    EXPECT_EQ(Value("stats.json", "screen"), "Stats");
}

// Each figure is distinct, so a row that reads the wrong field shows up. Row 3 turns 3725 s into
// 01:02:05, row 4 turns 75 s into 00:01:15, and row 9 shows the written Score of 1210.
TEST_F(StatsAndFinale, APlayedProfileShowsItsSavedFigures) {
    options_.firstScreen = [] {
        StartRound("Rider", 0, 0);
        auto& player = *GameScreen->Player;
        auto& s = player.SaveData;
        s.bestTriggerHappy = 9;
        s.roundsPlayed = 2;
        s.totalTime = 3725;
        s.fastestRound = 75;
        s.noOfPerfects = 1;
        s.bulletsFired = 4;
        s.noOfMisfires = 3;
        s.highestRoundCash = 640;
        player.Score = 1210;
        player.WriteProfile(Game->CurrentProfile.get());
        // The record in memory is not what the screen reads: it reads the saved profile.
        player.Score = 5;
        return StartStats("Rider");
    };
    ASSERT_EQ(Run({"wait 600", "dump stats.json"}), 0) << message_;
    const char* values[] = {"9", "2", "01:02:05", "00:01:15", "1", "4", "3", "640", "1210"};
    for (int row = 1; row <= 9; row++)
        EXPECT_EQ(Value("stats.json", "stats.row." + std::to_string(row) + ".value"), values[row - 1]) << row;
}

TEST_F(StatsAndFinale, OkEnterAndEscapeLeaveTheStatisticsForTheTitle) {
    // kClickOk is a std::string, so the literals are wrapped as well to give the braced list one
    // element type. Each way gets a fresh run, and the fade-out must start within two frames.
    for (const std::string& way : {kClickOk, std::string("key Enter"), std::string("key Escape")}) {
        options_.firstScreen = [] { return StartStats("Rider"); };
        ASSERT_EQ(Run({"wait 600", way, "frames 2", "expect fade.out 1", "until screen title 2000"}), 0)
            << way << ": " << message_;
    }
}

TEST_F(StatsAndFinale, EveryKeyAndAClickSkipThePicturesToTheClosingScene) {
    // At 1500 ms the first picture is still up. Each way must jump straight to the menu without
    // starting a fade, and 1500 ms later the screen is still the closing scene.
    for (const char* way : {"key Enter", "key Space", "key Escape", "click 400 300"}) {
        options_.firstScreen = [] { return StartFinale("Rider"); };
        ASSERT_EQ(Run({"wait 1500", "expect finale.slide 1", "expect finale.showmenu 0", way, "frames 2",
                       "expect finale.showmenu 1", "expect finale.slide 0",
                       // Escape skipped the pictures: it did not start the way out.
                       "expect fade.active 0", "wait 1500", "expect screen gamefinished"}),
                  0)
            << way << ": " << message_;
    }
}

// Three glints exist on the first picture but none shine there or as the second picture begins.
// All three shine 3.2 s into the second picture, and none are left once the menu shows.
TEST_F(StatsAndFinale, TheGlintsShineOnTheTreasureOnly) {
    options_.firstScreen = [] { return StartFinale("Rider"); };
    ASSERT_EQ(
        Run({"wait 7000", "expect finale.slide 1", "expect finale.glints 3", "expect finale.glints.shining 0",
             "until finale.slide 2 1000", "expect finale.glints.shining 0", "wait 3200",
             "expect finale.glints.shining 3", "shot " + Kept("finale-slide.png"),
             "until finale.showmenu 1 5000", "expect finale.glints 0"}),
        0)
        << message_;
}

TEST_F(StatsAndFinale, TheClosingSceneFadesInAndOkLeadsToTheTitleInOneAndAHalfSeconds) {
    options_.firstScreen = [] { return StartFinale("Rider"); };
    // Space skips the pictures, so the cover dump comes half a second into the closing scene's
    // fade. After the click on "ok", the screen is still the closing scene 1400 ms later, and the
    // title comes within 300 ms more.
    ASSERT_EQ(
        Run({"wait 500", "key Space", "wait 500", "dump cover.json", "wait 600", "expect finale.cover 0",
             "wait 1500", "shot " + Kept("finale.png"), "dump finale.json", kClickOk, "frames 1",
             "expect fade.out 1", "wait 1400", "expect screen gamefinished", "until screen title 300"}),
        0)
        << message_;
    // The cover must be partly gone by then, between 0.3 and 0.8, not already clear or still
    // solid.
    const double cover = std::stod(Value("cover.json", "finale.cover"));
    EXPECT_TRUE(cover > 0.3 && cover < 0.8) << "half a second into the closing scene's fade: " << cover;
    EXPECT_EQ(Value("finale.json", "finale.stars"), "300");
    EXPECT_GT(Number("finale.json", "finale.bursts"), 0);
    EXPECT_GT(Number("finale.json", "finale.fireworks"), 0);
}

TEST_F(StatsAndFinale, WithoutParticlesTheFireworksAreHeardButNotSeen) {
    options_.firstScreen = [] {
        // With particles off, bursts are still counted and the firework sound still plays, but no
        // firework particles are made. The leading space in " firework" matches the sound's name
        // as a word in the log.
        Game->Particles = 0;
        return StartFinale("Rider");
    };
    ASSERT_EQ(Run({"wait 500", "key Enter", "sounds before.txt", "wait 5000", "sounds after.txt",
                   "dump finale.json"}),
              0)
        << message_;
    EXPECT_GT(Number("finale.json", "finale.bursts"), 0);
    EXPECT_EQ(Value("finale.json", "finale.fireworks"), "0");
    EXPECT_NE(File("after.txt").find(" firework"), std::string::npos) << File("after.txt");
}

TEST_F(StatsAndFinale, TheLastStageWonLeadsThroughContinueToTheClosingScene) {
    options_.firstScreen = [] {
        // Unlocked set to 11 and the objective marked as met in this round make this the won last
        // stage. After "continue" and the answered dialog, the closing scene must start with the
        // record back at level 1, round 1.
        auto screen = StartLevelComplete("Rider", 10, 4, 120);
        auto& player = *GameScreen->Player;
        // The round that ends here brought the stage's Perfect, which opened the stage after it.
        player.Unlocked = 11;
        player.SaveData.showHints = 0;
        player.WriteProfile(Game->CurrentProfile.get());
        GameScreen->objectiveMetInRound = 1;
        return screen;
    };
    ASSERT_EQ(Run({"wait 1200", "click 400 566      # continue", "answer", "until screen gamefinished 4000",
                   "expect finale.slide 1", "expect player.Level 1", "expect save.round 1"}),
              0)
        << message_;
}

} // namespace
