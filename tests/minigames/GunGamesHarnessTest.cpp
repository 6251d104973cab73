// The duck shoot, the tin can range and the shoot out in the real game, headless through the script
// harness: each is started by its special card in a real round, shot through, and its winnings are found
// in the round's cash afterwards. A picture of each in play is kept in the build folder
// (minigame-duckshoot.png, minigame-tincan.png, minigame-shootout.png). The command-line start of a
// mini-game over a freshly dealt table (--start minigame V) runs the harness program itself.
#include "MiniGameFixture.h"

#include "harness/FirstScreens.h"
#include "platform/ImageCodec.h"
#include "platform/Pixmap.h"
#include "screens/GameSetup.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string ReadAll(const std::string& file) {
    return HarnessFixture::ReadText(file);
}

struct Play {
    const char* name;               // the game's name in the state dump
    int value;                      // its special card
    unsigned seed;                  // a deal at stage 6 whose special card is that one
    std::vector<std::string> shots; // the script's part in the game, after the hint is answered
};

class GunGamesHarnessTest : public GameHarnessFixture {
protected:
    void SetUp() override {
        GameHarnessFixture::SetUp();
        // Stage 6 deals any of the six special cards.
        options_.firstScreen = [] { return StartRound("Tex", 6, 1); };
    }

    // Plays the round until the special card has started its game, plays the game, keeps a picture of it,
    // and waits until the game has handed its winnings to the round.
    void PlayFromTheSpecialCard(const Play& p) {
        const std::string picture = std::string(DUSTRUNNER_SCREENSHOT_DIR) + "/minigame-" + p.name + ".png";
        options_.seed = p.seed;
        std::vector<std::string> script = {
            "frames 90",       "expect game.specialValue " + std::to_string(p.value),
            "play 300",        "expect minigame.active " + std::string(p.name),
            "dump start.json",
            "shoot", // answers the hint, waits for the "start" zoom, fires
        };
        script.insert(script.end(), p.shots.begin(), p.shots.end());
        for (const std::string& line :
             std::vector<std::string>{"frames 6", "shot " + picture, "dump playing.json", "sounds played.txt",
                                      "until minigame.outro 1 40000", "dump won.json", "sounds ending.txt",
                                      "until game.miniGameActive 0 10000", "dump after.json"})
            script.push_back(line);
        // (A failed expect of game.specialValue means that the deal of this seed has changed: choose a seed
        // whose stage-6 deal holds the card.)
        ASSERT_EQ(Run(script), 0) << message_;

        EXPECT_EQ(Value("start.json", "game.pile.top.suit"), "cashCard");
        EXPECT_EQ(Value("start.json", "game.pile.top.value"), std::to_string(p.value));
        EXPECT_GT(Number("playing.json", "minigame.targets"), 0);
        const int won = Number("won.json", "minigame.score");
        EXPECT_GT(won, 0) << "aimed shots hit";
        EXPECT_EQ(Number("after.json", "player.RoundScore"), Number("start.json", "player.RoundScore") + won)
            << "the winnings go to the round";
        EXPECT_EQ(Value("after.json", "minigame.active"), "");

        platform::Pixmap frame;
        ASSERT_TRUE(platform::LoadImageFile(picture, frame));
        const auto* wood = frame.At(150, 300);
        EXPECT_GT(wood[0], wood[2] + 30) << "the booth's planks around the window";
    }
};

TEST_F(GunGamesHarnessTest, TheDuckCardStartsTheDuckShoot) {
    PlayFromTheSpecialCard(
        {"duckshoot",
         15,
         22,
         {"shoot", "shoot", "shoot", "shoot", "shoot", "shoot", "shoot", "shoot", "shoot", "shoot"}});
    // Six shots, the RELOAD button, the reload waited out, two more shots.
    EXPECT_EQ(Number("won.json", "minigame.score") % 10, 0) << "$10 a duck";
    EXPECT_NE(ReadAll(dir_ + "/ending.txt").find("alarmclock"), std::string::npos) << "the clock ends it";
}

TEST_F(GunGamesHarnessTest, TheTinCanCardStartsTheTinCanRange) {
    PlayFromTheSpecialCard({"tincan", 16, 1, {"wait 1200", "shoot", "shoot", "shoot", "shoot"}});
    // Nobody shoots the cans after that: they all fall out and the run ends early.
    EXPECT_NE(ReadAll(dir_ + "/ending.txt").find("endSound"), std::string::npos);
    EXPECT_GT(Number("won.json", "minigame.time"), 0) << "time was left";
    EXPECT_EQ(Number("won.json", "minigame.cansLeft"), 0);
}

TEST_F(GunGamesHarnessTest, TheShootOutCardStartsTheShootOut) {
    PlayFromTheSpecialCard(
        {"shootout", 17, 5, {"wait 400", "shoot", "wait 400", "shoot", "wait 400", "shoot"}});
    EXPECT_EQ(Number("playing.json", "minigame.targets"), 1) << "one figure at a time";
    EXPECT_NE(ReadAll(dir_ + "/ending.txt").find("alarmclock"), std::string::npos);
}

// The harness program started with --start minigame V: the game runs over a freshly dealt round and, when
// it ends, the round goes on with the winnings.
class StartMiniGameOption : public ::testing::Test {
protected:
    void SetUp() override {
        if (!DataFolderBuilt()) GTEST_SKIP() << "no data folder at " << DUSTRUNNER_DATA_DIR;
        char pattern[] = "/tmp/dr-minigame-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        if (!root.empty()) std::filesystem::remove_all(root, ec);
    }
    int RunProgram(const std::string& arguments, const std::vector<std::string>& lines) {
        std::ofstream script(root + "/script.txt");
        for (const auto& l : lines)
            script << l << "\n";
        script.close();
        std::string cmd = std::string("cd \"") + root + "\" && \"" + DUSTRUNNER_SCRIPT_PROGRAM +
                          "\" --data \"" + DUSTRUNNER_DATA_DIR + "\" --home \"" + root +
                          "/home\" --no-splash --seed 4 " + arguments + " --script script.txt 2>stderr.txt";
        int status = std::system(cmd.c_str());
        errors = ReadAll(root + "/stderr.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string root, errors;
};

TEST_F(StartMiniGameOption, TheGameRunsOverAFreshTableAndTheRoundGoesOnWithItsWinnings) {
    // The stage's objective opens over its first round; the game starts once it is answered.
    ASSERT_EQ(
        RunProgram("--start minigame 16 --profile Tex --stage 2",
                   {"until stage.dialogs 1 5000", "answer", "until minigame.active tincan 10000",
                    "dump start.json", "shoot", "wait 1200", "shoot", "shoot", "until minigame.outro 1 30000",
                    "dump won.json", "until game.miniGameActive 0 10000", "frames 2", "dump after.json"}),
        0)
        << errors;
    const std::string start = root + "/start.json", won = root + "/won.json", after = root + "/after.json";
    EXPECT_EQ(HarnessFixture::DumpedValue(start, "game.pile.count"), "1") << "a freshly dealt table";
    EXPECT_EQ(HarnessFixture::DumpedValue(start, "player.Level"), "2");
    for (int column = 0; column < 7; column++)
        EXPECT_EQ(HarnessFixture::DumpedValue(start, "game.column." + std::to_string(column) + ".count"),
                  "5");
    const int winnings = std::stoi(HarnessFixture::DumpedValue(won, "minigame.score"));
    EXPECT_GT(winnings, 0);
    EXPECT_EQ(std::stoi(HarnessFixture::DumpedValue(after, "player.RoundScore")),
              std::stoi(HarnessFixture::DumpedValue(start, "player.RoundScore")) + winnings);
    EXPECT_EQ(HarnessFixture::DumpedValue(after, "game.miniGameActive"), "0");
    EXPECT_EQ(HarnessFixture::DumpedValue(after, "game.column.0.count"), "5") << "the same round goes on";
}

TEST_F(StartMiniGameOption, OnlyTheSpecialCardsValuesAreTaken) {
    for (const char* value : {"12", "19", "x", ""}) {
        EXPECT_EQ(RunProgram(std::string("--start minigame ") + value + " --profile Tex", {"frames 1"}), 1)
            << value;
        EXPECT_NE(errors.find("13 to 18"), std::string::npos) << value << ": " << errors;
    }
    EXPECT_EQ(RunProgram("--start minigame 15", {"frames 1"}), 1);
    EXPECT_NE(errors.find("--start minigame needs --profile NAME"), std::string::npos) << errors;
}

} // namespace
