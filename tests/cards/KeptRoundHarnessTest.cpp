// A round in play survives the program ending at any moment: killed (as a crash or kill -9 would) or closed
// (the window's close button, SIGTERM), the next start of the same profile shows the same table with the
// same cash, or the level complete screen of the round that had ended, or the settled profile, as the
// moment says. A kept round that cannot be read gives a fresh deal and leaves the profile as it was.
#include "GameHarnessFixture.h"
#include "app/Globals.h"
#include "app/TGame.h"
#include "cards/TGameScreen.h"
#include "cards/TKeptRound.h"
#include "cards/TPlayer.h"
#include "screens/GameSetup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What a next start must find.
enum class Finds {
    SameTable,        // the table of kept.json, come back from the kept round
    SameMiniGame,     // the table of kept.json (its faces aside) with its mini-game started afresh
    LevelComplete,    // the level complete screen of the round of kept.json, not yet settled
    SettledNextRound, // the round settled into the profile; the next round in play
};

// The keys that make a table: the cards in every place, the cash and the counters of the round.
std::vector<std::string> TableKeys(bool withFaces) {
    std::vector<std::string> keys = {"game.stock.count",
                                     "game.pile.count",
                                     "game.pile.top.value",
                                     "game.pile.top.suit",
                                     "game.specialValue",
                                     "player.RoundScore",
                                     "player.runTotal",
                                     "player.bestRunTotal",
                                     "player.bonus",
                                     "player.Score",
                                     "player.bullets.count",
                                     "player.noOfRoundBullets",
                                     "player.Level",
                                     "save.round",
                                     "player.noOfMisfiresRound",
                                     "save.roundsPlayed",
                                     "player.noOfBulletsFiredRound"};
    for (int j = 0; j < TGameScreen::kColumns; j++)
        keys.push_back("game.column." + std::to_string(j) + (withFaces ? ".cards" : ".count"));
    return keys;
}

class KeptRoundHarness : public GameHarnessFixture {
protected:
    void SetUp() override {
        GameHarnessFixture::SetUp();
        options_.seed = 5;
    }
    // A fresh profile "Rider" on stage 1, round 1, hints on or off.
    void FreshRound(bool hints) {
        options_.firstScreen = [hints] {
            auto screen = StartRound("Rider", 1, 1);
            GameScreen->Player->SaveData.showHints = hints ? 1 : 0;
            GameScreen->Player->WriteProfile(Game->CurrentProfile.get());
            return screen;
        };
    }
    // The next start of the profile as the player makes it: no stage or round asked for.
    void NextStart() {
        options_.firstScreen = [] { return StartRound("Rider", 0, 0); };
    }
    std::string Home() const { return options_.home; }
    // The profile's kept round file, or "" when there is none.
    std::string KeptFile() const {
        if (!fs::exists(Home())) return {};
        for (const auto& entry : fs::recursive_directory_iterator(Home()))
            if (entry.path().filename() == "Rider.round") return entry.path().string();
        return {};
    }
    std::string ProfileBytes() const {
        for (const auto& entry : fs::recursive_directory_iterator(Home()))
            if (entry.path().filename() == "Rider.dat") return ReadText(entry.path().string());
        return {};
    }
    void ExpectSame(const std::string& a, const std::string& b, const std::vector<std::string>& keys) {
        for (const auto& key : keys)
            EXPECT_EQ(Value(a, key), Value(b, key)) << key;
    }
};

// The moves of a whole stage-1 round of seed 5 up to its level complete screen: its money-bag card starts
// the gallery on the way.
const std::vector<std::string> kWholeRound = {
    "play 400",  "expect minigame.active shootinggallery",
    "shoot",     "until game.miniGameActive 0",
    "play 400",  "until screen levelcomplete",
    "wait 1500",
};

TEST_F(KeptRoundHarness, EveryMomentOfARoundComesBackAfterAKillOrAClose) {
    struct Moment {
        const char* what;
        bool hints;
        std::vector<std::string> lines; // ends where kept.json shows what must come back
        std::vector<std::string> then;  // after kept.json, before the end
        bool kill;                      // else a close request
        Finds finds;
        // When the table at the end differs from kept.json: a run whose kept.json shows it.
        std::vector<std::string> expected = {};
    };
    const std::vector<std::string> landed = {"play 4", "frames 60", "dump kept.json"};
    auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Moment moments[] = {
        {"killed after a landing", false, landed, {}, true, Finds::SameTable},
        {"closed after a landing", false, landed, {"frames 10"}, false, Finds::SameTable},
        // The stock's top card is on its way to the pile: it comes back in the stock.
        {"killed during a flight", false, landed, {"click 347 522", "frames 8"}, true, Finds::SameTable},
        // The game's closing fade lets the card land first.
        {"closed during a flight",
         false,
         landed,
         {"click 347 522", "frames 8"},
         false,
         Finds::SameTable,
         with(landed, {"click 347 522", "wait 1500", "dump kept.json"})},
        // The first bullet clicked: the bullet hint holds the round with the bullet on its way.
        {"killed with a hint open",
         true,
         landed,
         {"click 605 560", "frames 30", "dump hint.json"},
         true,
         Finds::SameTable},
        {"killed during the mini-game",
         false,
         {"play 400", "expect minigame.active shootinggallery", "dump kept.json"},
         {"shoot", "frames 100"},
         true,
         Finds::SameMiniGame},
        {"closed during the mini-game",
         false,
         {"play 400", "expect minigame.active shootinggallery", "dump kept.json"},
         {"shoot", "frames 100"},
         false,
         Finds::SameMiniGame},
        {"killed on the level complete screen",
         false,
         with(kWholeRound, {"dump kept.json"}),
         {},
         true,
         Finds::LevelComplete},
        {"killed while leaving it after continue",
         false,
         with(kWholeRound, {"dump kept.json"}),
         {"click 400 566", "frames 2"},
         true,
         Finds::LevelComplete},
        {"closed on the level complete screen",
         false,
         with(kWholeRound, {"dump kept.json"}),
         {},
         false,
         Finds::SettledNextRound},
        {"killed in the next round after continue",
         false,
         with(kWholeRound, {"dump kept.json"}),
         {"click 400 566", "until screen game", "wait 1500"},
         true,
         Finds::SettledNextRound},
    };
    int n = 0;
    for (const auto& m : moments) {
        SCOPED_TRACE(m.what);
        options_.home = dir_ + "/home" + std::to_string(n++);
        FreshRound(m.hints);
        auto lines = with(m.lines, m.then);
        if (m.kill) {
            ASSERT_TRUE(RunAndKill(lines)) << "the script did not reach its kill";
        } else {
            lines.insert(lines.end(), {"close", "frames 240", "print screen # the game has ended before"});
            EXPECT_EQ(Run(lines), 1) << message_;
            EXPECT_EQ(lastExitCode_, 0);
        }
        if (!m.expected.empty()) {
            const std::string home = options_.home;
            options_.home += "-expected";
            FreshRound(m.hints);
            ASSERT_EQ(Run(m.expected), 0) << message_;
            options_.home = home;
        }
        if (m.what == std::string("killed with a hint open")) {
            EXPECT_NE(Value("hint.json", "game.hint"), "") << "the bullet hint was open";
        }

        NextStart();
        std::vector<std::string> after = {"dump start.json", "wait 1600", "dump after.json"};
        if (m.finds == Finds::LevelComplete)
            after.insert(after.end(),
                         {"click 400 566", "until screen game", "wait 1600", "dump settled.json"});
        ASSERT_EQ(Run(after), 0) << message_;
        const std::string keptRound = "kept.json";
        switch (m.finds) {
        case Finds::SameTable:
            EXPECT_EQ(Value("after.json", "screen"), "game");
            EXPECT_EQ(Value("after.json", "game.resumed"), "1");
            EXPECT_EQ(Value("after.json", "game.hint"), "") << "no start dialog comes back";
            ExpectSame(keptRound, "after.json", TableKeys(true));
            EXPECT_GE(std::stof(Value("after.json", "player.TimeTaken")),
                      std::stof(Value(keptRound, "player.TimeTaken")) - 400)
                << "the round clock goes on from where it stood";
            break;
        case Finds::SameMiniGame:
            EXPECT_EQ(Value("after.json", "game.resumed"), "1");
            EXPECT_EQ(Value("after.json", "game.miniGameActive"), "1");
            EXPECT_EQ(Value("after.json", "minigame.active"), "shootinggallery");
            EXPECT_EQ(Value("after.json", "minigame.bullets"), Value(keptRound, "minigame.bullets"))
                << "started afresh";
            ExpectSame(keptRound, "after.json", TableKeys(false));
            break;
        case Finds::LevelComplete:
            EXPECT_EQ(Value("start.json", "screen"), "levelcomplete");
            EXPECT_EQ(Value("after.json", "stage.roundScore"), Value(keptRound, "stage.roundScore"));
            EXPECT_EQ(Value("after.json", "stage.totalscore"), Value(keptRound, "stage.totalscore"));
            EXPECT_EQ(Value("after.json", "save.roundsPlayed"), "0") << "not settled before continue";
            // Continue settles it once, as the uninterrupted round would have been.
            EXPECT_EQ(Value("settled.json", "save.roundsPlayed"), "1");
            EXPECT_EQ(Value("settled.json", "player.Score"), Value(keptRound, "stage.totalscore"));
            EXPECT_EQ(Value("settled.json", "save.round"), "2");
            break;
        case Finds::SettledNextRound:
            EXPECT_EQ(Value("after.json", "screen"), "game");
            EXPECT_EQ(Value("after.json", "save.roundsPlayed"), "1");
            EXPECT_EQ(Value("after.json", "save.round"), "2");
            EXPECT_EQ(Value("after.json", "player.Score"), Value(keptRound, "stage.totalscore"))
                << "paid once";
            EXPECT_EQ(Value("after.json", "player.RoundScore"), "0");
            break;
        }
    }
}

// A kept round cut short, filled with noise or from another build is dropped: the next start deals the
// round afresh (the deal a new profile gets with that seed) and the profile file stays as it was.
TEST_F(KeptRoundHarness, AKeptRoundThatCannotBeReadGivesAFreshDealAndLeavesTheProfile) {
    options_.home = dir_ + "/fresh";
    FreshRound(false);
    ASSERT_EQ(Run({"wait 1600", "dump fresh.json"}), 0) << message_;
    options_.home = dir_ + "/kept";
    FreshRound(false);
    ASSERT_TRUE(RunAndKill({"play 4", "frames 60", "dump kept.json"}));
    const std::string kept = KeptFile();
    ASSERT_FALSE(kept.empty()) << "the round was kept";
    const std::string bytes = ReadText(kept);
    const std::string profile = ProfileBytes();

    const struct {
        const char* what;
        std::string bytes;
    } damaged[] = {
        {"empty", ""},
        {"cut in the middle", bytes.substr(0, bytes.size() / 2)},
        {"its last byte gone", bytes.substr(0, bytes.size() - 1)},
        {"noise", std::string(bytes.size(), '\x5a')},
        {"another version", bytes.substr(0, 4) + std::string("\x09\0\0\0", 4) + bytes.substr(8)},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.what);
        {
            std::ofstream out(kept, std::ios::binary | std::ios::trunc);
            out << d.bytes;
        }
        NextStart();
        ASSERT_EQ(Run({"wait 1600", "dump after.json"}), 0) << message_;
        EXPECT_EQ(Value("after.json", "game.resumed"), "0");
        EXPECT_EQ(ProfileBytes(), profile) << "the profile is untouched";
        EXPECT_EQ(Value("after.json", "player.RoundScore"), "0");
        // The same seed deals the same cards as the profile's first start did.
        ExpectSame("fresh.json", "after.json", TableKeys(true));
    }
}

// The stage objective met during the kept round opened the next stage then, with its $500; a profile that
// was not saved since (killed) gets that when the round comes back, and only once.
TEST_F(KeptRoundHarness, AStageObjectiveMetInTheKeptRoundOpensTheStageOnce) {
    options_.home = dir_ + "/objective";
    FreshRound(false);
    ASSERT_TRUE(RunAndKill({"play 4", "frames 60"}));
    const std::string file = KeptFile();
    TKeptRound kept;
    std::string why;
    ASSERT_EQ(kept.Read(file, why), 1) << why;
    kept.objectiveMet = 1;
    ASSERT_TRUE(kept.Write(file, why)) << why;

    NextStart();
    ASSERT_EQ(Run({"dump after.json"}), 0) << message_;
    EXPECT_EQ(Value("after.json", "game.resumed"), "1");
    EXPECT_EQ(Value("after.json", "player.Unlocked"), "2");
    EXPECT_EQ(Value("after.json", "player.Score"), "500");
    // The exit saved the opened stage; the round comes back again without paying it twice.
    ASSERT_EQ(Run({"dump again.json"}), 0) << message_;
    EXPECT_EQ(Value("again.json", "game.resumed"), "1");
    EXPECT_EQ(Value("again.json", "player.Unlocked"), "2");
    EXPECT_EQ(Value("again.json", "player.Score"), "500");
}

} // namespace
