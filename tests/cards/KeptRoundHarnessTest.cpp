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
#include "harness/FirstScreens.h"
#include "platform/FileAccess.h"
#include "screens/GameSetup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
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
    // A file of the profile folder (the folder of Rider's profile).
    std::string Place(const std::string& name) const {
        for (const auto& entry : fs::recursive_directory_iterator(Home()))
            if (entry.path().filename() == "Rider.dat") return (entry.path().parent_path() / name).string();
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

// How the program (or the round) ends.
enum class Way {
    Kill,  // as a crash or kill -9
    Close, // the window's close button
    Term,  // SIGTERM, a desktop logging out
    Int,   // SIGINT, Ctrl+C
    Quit,  // the in-game menu's "quit", to the title screen
};

// One moment at which the program (or the round) ends, and what the next start must find.
struct Moment {
    const char* name; // the test's name
    bool hints;
    std::vector<std::string> lines; // ends where kept.json shows what must come back
    std::vector<std::string> then;  // after kept.json, before the end
    Way way;
    Finds finds;
    // When the table at the end differs from kept.json: a run whose kept.json shows it.
    std::vector<std::string> expected = {};
};

std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Moment> Moments() {
    const std::vector<std::string> landed = {"play 4", "frames 60", "dump kept.json"};
    // Three moves, each made as soon as the card before has landed: the table never came to rest. Then
    // the same moves with the table settled, as the round must come back.
    const std::vector<std::string> quick = {"play 3"};
    const std::vector<std::string> quickSettled = {"play 3", "wait 2000", "dump kept.json"};
    // A stock card on its way to the pile.
    const std::vector<std::string> flying = {"play 3", "click 347 522", "frames 4"};
    const std::vector<std::string> flyingLanded = With(flying, {"wait 2000", "dump kept.json"});
    // The gallery has paid; its card is still spinning off the table.
    const std::vector<std::string> paid = {"play 400", "expect minigame.active shootinggallery", "shoot",
                                           "until game.miniGameActive 0", "frames 5"};
    const std::vector<std::string> paidSettled = With(paid, {"wait 1500", "dump kept.json"});
    return {
        {"KilledAfterALanding", false, landed, {}, Way::Kill, Finds::SameTable},
        {"ClosedAfterALanding", false, landed, {"frames 10"}, Way::Close, Finds::SameTable},
        // The stock's top card is on its way to the pile: it comes back in the stock.
        {"KilledDuringAFlight", false, landed, {"click 347 522", "frames 8"}, Way::Kill, Finds::SameTable},
        // The game's closing fade lets the card land first.
        {"ClosedDuringAFlight",
         false,
         landed,
         {"click 347 522", "frames 8"},
         Way::Close,
         Finds::SameTable,
         With(landed, {"click 347 522", "wait 1500", "dump kept.json"})},
        // The first bullet clicked: the bullet hint holds the round with the bullet on its way, and the
        // round is kept as it stands when the hint opens: the bullet's card on the pile.
        {"KilledWithAHintOpen",
         true,
         landed,
         {"click 605 560", "frames 30", "dump hint.json"},
         Way::Kill,
         Finds::SameTable,
         With(landed, {"fire", "frames 60", "dump kept.json"})},
        {"KilledDuringTheMiniGame",
         false,
         {"play 400", "expect minigame.active shootinggallery", "dump kept.json"},
         {"shoot", "frames 100"},
         Way::Kill,
         Finds::SameMiniGame},
        {"ClosedDuringTheMiniGame",
         false,
         {"play 400", "expect minigame.active shootinggallery", "dump kept.json"},
         {"shoot", "frames 100"},
         Way::Close,
         Finds::SameMiniGame},
        {"KilledOnTheLevelCompleteScreen",
         false,
         With(kWholeRound, {"dump kept.json"}),
         {},
         Way::Kill,
         Finds::LevelComplete},
        {"KilledWhileLeavingItAfterContinue",
         false,
         With(kWholeRound, {"dump kept.json"}),
         {"click 400 566", "frames 2"},
         Way::Kill,
         Finds::LevelComplete},
        {"ClosedOnTheLevelCompleteScreen",
         false,
         With(kWholeRound, {"dump kept.json"}),
         {},
         Way::Close,
         Finds::SettledNextRound},
        {"KilledInTheNextRoundAfterContinue",
         false,
         With(kWholeRound, {"dump kept.json"}),
         {"click 400 566", "until screen game", "wait 1500"},
         Way::Kill,
         Finds::SettledNextRound},
        // Every way out keeps the round as it stands, the moves on their way as landed.
        {"ClosedRightAfterThreeMoves", false, quick, {}, Way::Close, Finds::SameTable, quickSettled},
        {"SigtermRightAfterThreeMoves", false, quick, {}, Way::Term, Finds::SameTable, quickSettled},
        {"SigintRightAfterThreeMoves", false, quick, {}, Way::Int, Finds::SameTable, quickSettled},
        {"ClosedWithACardOnItsWay", false, flying, {}, Way::Close, Finds::SameTable, flyingLanded},
        {"QuitFromTheMenuWithACardOnItsWay", false, flying, {}, Way::Quit, Finds::SameTable, flyingLanded},
        // A mini-game that has paid counts as played: closing the window never plays it again.
        {"ClosedWithAMiniGameJustPaid", false, paid, {}, Way::Close, Finds::SameTable, paidSettled},
        {"KilledWithAMiniGameJustPaid", false, paid, {}, Way::Kill, Finds::SameTable, paidSettled},
    };
}

class KeptRoundMoment : public KeptRoundHarness, public ::testing::WithParamInterface<Moment> {};

TEST_P(KeptRoundMoment, TheRoundComesBackAfterAKillOrAClose) {
    const Moment& m = GetParam();
    options_.home = dir_ + "/home";
    FreshRound(m.hints);
    auto lines = With(m.lines, m.then);
    if (m.way == Way::Kill) {
        ASSERT_TRUE(RunAndKill(lines)) << "the script did not reach its kill";
    } else if (m.way == Way::Quit) {
        // The menu's "quit" at its place on the screen.
        lines.insert(lines.end(), {"key Escape", "frames 60", "click 400 356", "until screen title"});
        EXPECT_EQ(Run(lines), 0) << message_;
    } else {
        const char* close = m.way == Way::Close ? "close" : m.way == Way::Term ? "signal TERM" : "signal INT";
        lines.insert(lines.end(), {close, "frames 240", "print screen # the game has ended before"});
        EXPECT_EQ(Run(lines), 1) << message_;
        EXPECT_EQ(lastExitCode_, 0);
    }
    if (m.finds == Finds::SettledNextRound && m.way != Way::Kill) {
        EXPECT_EQ(KeptFile(), "") << "the settled round's file is gone";
    }
    if (!m.expected.empty()) {
        // Without hints: the same deal and bullets, and nothing holds the moves.
        const std::string home = options_.home;
        options_.home += "-expected";
        FreshRound(false);
        ASSERT_EQ(Run(m.expected), 0) << message_;
        options_.home = home;
    }
    if (m.name == std::string("KilledWithAHintOpen")) {
        EXPECT_NE(Value("hint.json", "game.hint"), "") << "the bullet hint was open";
    }

    NextStart();
    std::vector<std::string> after = {"dump start.json", "wait 1600", "dump after.json"};
    if (m.finds == Finds::LevelComplete)
        after.insert(after.end(), {"click 400 566", "until screen game", "wait 1600", "dump settled.json"});
    ASSERT_EQ(Run(after), 0) << message_;
    const std::string keptRound = "kept.json";
    switch (m.finds) {
    case Finds::SameTable:
        EXPECT_EQ(Value("after.json", "screen"), "game");
        EXPECT_EQ(Value("after.json", "game.resumed"), "1");
        EXPECT_EQ(Value("after.json", "game.hint"), "") << "no start dialog comes back";
        ExpectSame(keptRound, "after.json", TableKeys(true));
        // (A run that shows the table later has its clock further on.)
        if (m.expected.empty()) {
            EXPECT_GE(std::stof(Value("after.json", "player.TimeTaken")),
                      std::stof(Value(keptRound, "player.TimeTaken")) - 400)
                << "the round clock goes on from where it stood";
        }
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
        EXPECT_EQ(Value("after.json", "player.Score"), Value(keptRound, "stage.totalscore")) << "paid once";
        EXPECT_EQ(Value("after.json", "player.RoundScore"), "0");
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMoment, KeptRoundMoment, ::testing::ValuesIn(Moments()),
                         [](const auto& info) { return std::string(info.param.name); });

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

namespace {
std::string Unhex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// How often a text occurs in another.
int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        n++;
    return n;
}
} // namespace

// Every field of the round (the record, its counters, the knife and the hints, the table) comes back as it
// was kept: a round whose numbers differ from one another and from a fresh round's is written, the game
// resumes it, and the round it then holds (as it would keep it) is compared with it field by field. The
// record's own list of numbers names them, so a number added to the record is compared here without a word
// more.
TEST_F(KeptRoundHarness, EveryFieldOfAKeptRoundComesBack) {
    options_.home = dir_ + "/fields";
    options_.firstScreen = [] {
        auto screen = StartRound("Rider", 3, 4);
        GameScreen->Player->SaveData.showHints = 0;
        GameScreen->Player->SaveData.roundsPlayed = 23;
        GameScreen->Player->WriteProfile(Game->CurrentProfile.get());
        return screen;
    };
    ASSERT_TRUE(RunAndKill({"play 4", "frames 60", "expect game.miniGameActive 0"}));
    const std::string file = KeptFile();
    TKeptRound kept;
    std::string why;
    ASSERT_EQ(kept.Read(file, why), 1) << why;
    ASSERT_EQ(kept.roundsPlayed, 23);
    ASSERT_FALSE(kept.stock.empty());
    ASSERT_FALSE(kept.pile.empty());
    ASSERT_FALSE(kept.bullets.empty());
    // Tied to the profile (stage, round, rounds played: the round's own, none of them a fresh round's) or to
    // the table (its special card), or choosing the screen (an ended round goes to its level complete
    // screen): these keep the values the round gave them. Every other number gets one of its own.
    const std::set<std::string> tied = {"stage", "round",        "roundsPlayed",
                                        "ended", "specialValue", "miniGamePlayed"};
    const TKeptRound fresh;
    int next = 2;
    for (const auto& n : TKeptRound::Numbers()) {
        if (tied.count(n.name)) continue;
        int v = n.high - n.low > 1000 ? n.low + next : n.low + next % (n.high - n.low + 1);
        if (v == fresh.*n.member) v = v == n.high ? n.low : v + 1;
        kept.*n.member = v;
        next += 3;
    }
    kept.timeTaken = 4321.5f;
    ASSERT_TRUE(kept.Write(file, why)) << why;

    NextStart();
    ASSERT_EQ(Run({"dump back.json"}), 0) << message_;
    EXPECT_EQ(Value("back.json", "game.resumed"), "1");
    TKeptRound back;
    ASSERT_TRUE(back.Decode(Unhex(Value("back.json", "game.kept")), why)) << why;
    for (const auto& n : TKeptRound::Numbers())
        EXPECT_EQ(back.*n.member, kept.*n.member) << n.name;
    EXPECT_EQ(back.owner, "Rider");
    EXPECT_EQ(back.timeTaken, kept.timeTaken);
    EXPECT_TRUE(back.bullets == kept.bullets) << "the bullets";
    EXPECT_TRUE(back.stock == kept.stock) << "the stock";
    EXPECT_TRUE(back.pile == kept.pile) << "the pile";
    for (int j = 0; j < TKeptRound::Columns; j++)
        EXPECT_TRUE(back.columns[j] == kept.columns[j]) << "column " << j;
    EXPECT_TRUE(back == kept) << "a field the record holds";
}

// Once a round is settled its kept round is gone, whichever way the level complete screen is left.
TEST_F(KeptRoundHarness, ASettledRoundLeavesNoKeptRound) {
    const struct {
        const char* what;
        std::vector<std::string> leave;
        int result;
    } ways[] = {
        {"menu", {"click 157 566", "until screen title", "frames 60"}, 0},
        {"continue", {"click 400 566", "until screen game", "frames 1"}, 0},
        {"close", {"close", "frames 240", "print screen # the game has ended before"}, 1},
    };
    int n = 0;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        options_.home = dir_ + "/settled" + std::to_string(n++);
        FreshRound(false);
        std::vector<std::string> lines = kWholeRound;
        lines.push_back("dump ended.json");
        lines.insert(lines.end(), way.leave.begin(), way.leave.end());
        EXPECT_EQ(Run(lines), way.result) << message_;
        EXPECT_EQ(KeptFile(), "") << "the settled round's file is gone";
    }
}

// The program dies exactly between the settlement's profile save and the removal of the kept round: the
// kept round left behind belongs to a round the profile has settled. It is never resumed, not even when it
// claims the stage and round the profile is on: the round is paid once.
TEST_F(KeptRoundHarness, ARoundSettledJustBeforeTheProgramDiedIsPaidOnce) {
    options_.home = dir_ + "/window";
    FreshRound(false);
    // The settlement's save (the first with a round played) is the last thing the program does.
    platform::SetWriteDone([](const std::string& path) {
        if (path.size() >= 9 && path.compare(path.size() - 9, 9, "Rider.dat") == 0 && GameScreen &&
            GameScreen->Player->SaveData.roundsPlayed == 1)
            std::_Exit(0);
    });
    std::vector<std::string> lines = kWholeRound;
    lines.insert(lines.end(), {"dump ended.json", "click 400 566", "until screen game", "wait 3000"});
    const bool killed = RunAndKill(lines);
    platform::SetWriteDone(nullptr);
    ASSERT_TRUE(killed);
    const std::string file = KeptFile();
    ASSERT_NE(file, "") << "the kept round was still there";
    TKeptRound left;
    std::string why;
    ASSERT_EQ(left.Read(file, why), 1) << why;
    ASSERT_EQ(left.ended, 1) << "the settled round's file";
    ASSERT_EQ(left.roundsPlayed, 0);
    const std::string total = Value("ended.json", "stage.totalscore");

    const struct {
        const char* what;
        int stage, round; // what the kept round claims
    } cases[] = {
        {"as the program left it", left.stage, left.round},
        // The stage and round the profile is on now.
        {"claiming the profile's round", 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TKeptRound claim = left;
        claim.stage = c.stage;
        claim.round = c.round;
        ASSERT_TRUE(claim.Write(file, why)) << why;
        NextStart();
        ASSERT_EQ(Run({"dump start.json", "wait 1600", "dump after.json"}), 0) << message_;
        EXPECT_EQ(Value("start.json", "screen"), "game") << "no level complete screen again";
        EXPECT_EQ(Value("after.json", "game.resumed"), "0");
        EXPECT_EQ(Value("after.json", "save.roundsPlayed"), "1");
        EXPECT_EQ(Value("after.json", "save.round"), "2");
        EXPECT_EQ(Value("after.json", "player.Score"), total) << "paid once";
        EXPECT_EQ(Value("after.json", "player.RoundScore"), "0");
    }
}

// A full disk at the settlement: the round is settled in the player's record all the same and the player
// is told; the next round is the next one, never the old round again; once there is room the record is
// saved, and the round is paid once.
TEST_F(KeptRoundHarness, AFullDiskAtTheSettlementNeverBringsAnOldRoundBack) {
    options_.home = dir_ + "/full";
    FreshRound(false);
    ASSERT_EQ(Run({"play 400", "expect minigame.active shootinggallery", "shoot",
                   "until game.miniGameActive 0", "wait 1500", "dump before.json",
                   // The disk fills up in the middle of the round.
                   "disk full", "play 1", "frames 60", "dump full.json", "play 400",
                   "until screen levelcomplete", "wait 1500", "dump ended.json", "click 400 566",
                   "until screen game", "wait 1600", "dump next.json",
                   // Room again: the round goes on and the game ends.
                   "disk ok", "play 4", "frames 60", "dump played.json", "close", "frames 240",
                   "print screen # the game has ended before"}),
              1)
        << message_;
    const std::string total = Value("ended.json", "stage.totalscore");
    ASSERT_NE(total, Value("before.json", "player.Score"));
    EXPECT_EQ(Value("full.json", "notice"), "The round in play could not be saved: the disk is full.");
    EXPECT_EQ(Value("next.json", "screen"), "game");
    EXPECT_EQ(Value("next.json", "game.resumed"), "0") << "not the old round";
    EXPECT_EQ(Value("next.json", "save.round"), "2");
    EXPECT_EQ(Value("next.json", "save.roundsPlayed"), "1");
    EXPECT_EQ(Value("next.json", "player.Score"), total);
    EXPECT_EQ(Value("next.json", "player.RoundScore"), "0");
    EXPECT_EQ(Value("next.json", "notice"),
              "Your progress could not be saved: the disk is full. The game will try again.");

    NextStart();
    ASSERT_EQ(Run({"dump after.json"}), 0) << message_;
    EXPECT_EQ(Value("after.json", "game.resumed"), "1") << "the round played after the disk had room";
    EXPECT_EQ(Value("after.json", "save.round"), "2");
    EXPECT_EQ(Value("after.json", "save.roundsPlayed"), "1");
    EXPECT_EQ(Value("after.json", "player.Score"), total) << "paid once";
    EXPECT_EQ(Value("after.json", "player.RoundScore"), Value("played.json", "player.RoundScore"));
}

// A round that cannot be kept (a folder that cannot be written to) is told to the player once a round, not
// at every move, and written to the error log once; the moves made once it can be kept again come back.
TEST_F(KeptRoundHarness, ARoundThatCannotBeKeptIsToldOnce) {
    options_.home = dir_ + "/locked";
    FreshRound(false);
    ASSERT_EQ(Run({"wait 1600", "disk locked", "play 6", "frames 60", "dump locked.json", "disk ok", "play 2",
                   "frames 60", "dump played.json", "close", "frames 240",
                   "print screen # the game has ended before"}),
              1)
        << message_;
    EXPECT_EQ(Value("locked.json", "notice"),
              "The round in play could not be saved: the folder cannot be written to.");
    std::string log;
    for (const auto& entry : fs::recursive_directory_iterator(Home()))
        if (entry.path().filename() == "ErrorLog.txt") log = ReadText(entry.path().string());
    EXPECT_EQ(Occurrences(log, "Could not keep the round in '"), 1) << log;
    EXPECT_NE(log.find("Rider.round': Permission denied"), std::string::npos) << log;
    NextStart();
    ASSERT_EQ(Run({"dump after.json"}), 0) << message_;
    EXPECT_EQ(Value("after.json", "game.resumed"), "1");
    ExpectSame("played.json", "after.json", TableKeys(true));
}

// Bob's kept round copied over Rider's (the same stage, round and rounds played) is not Rider's: it is
// dropped, and the stage its objective would open stays closed.
TEST_F(KeptRoundHarness, AKeptRoundOfAnotherPlayerIsDropped) {
    options_.home = dir_ + "/owner";
    options_.firstScreen = [] {
        auto screen = StartRound("Bob", 1, 1);
        GameScreen->Player->SaveData.showHints = 0;
        GameScreen->Player->WriteProfile(Game->CurrentProfile.get());
        return screen;
    };
    ASSERT_TRUE(RunAndKill({"play 6", "frames 60"}));
    FreshRound(false);
    ASSERT_EQ(Run({"wait 1600", "dump fresh.json"}), 0) << message_;
    const std::string riders = Place("Rider.round");
    const std::string bobs = Place("Bob.round");
    TKeptRound bob;
    std::string why;
    ASSERT_EQ(bob.Read(bobs, why), 1) << why;
    bob.objectiveMet = 1;
    ASSERT_TRUE(bob.Write(riders, why)) << why;

    NextStart();
    ASSERT_EQ(Run({"wait 1600", "dump after.json"}), 0) << message_;
    EXPECT_EQ(Value("after.json", "game.resumed"), "0");
    EXPECT_EQ(Value("after.json", "player.Unlocked"), "1");
    EXPECT_EQ(Value("after.json", "player.Score"), "0");
    ExpectSame("fresh.json", "after.json", TableKeys(true));
}

// What stands at the kept round's place and is not one: the round is dealt afresh and the debug log says
// why, once in the start. A link to nothing goes; a folder is not the game's and stays (the round cannot be
// kept while it is there, and the player is told).
TEST_F(KeptRoundHarness, WhatIsNotAKeptRoundIsLoggedOnceAndAFolderStays) {
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
        std::string line; // in the debug log, once
        bool folderStays;
    } cases[] = {
        {"a link to nothing", [](const std::string& p) { fs::create_symlink(p + ".gone", p); },
         "is dropped: it is a link to nothing", false},
        {"an empty folder", [](const std::string& p) { fs::create_directory(p); }, "a folder is in its place",
         true},
        {"a folder with a file in it",
         [](const std::string& p) {
             fs::create_directory(p);
             std::ofstream(p + "/note.txt") << "mine";
         },
         "a folder is in its place", true},
        {"noise", [](const std::string& p) { std::ofstream(p) << "no round here"; },
         "is dropped: not a kept round", false},
    };
    options_.home = dir_ + "/places";
    FreshRound(false);
    // The stage objective answered, the fresh round is kept once it has settled.
    const std::vector<std::string> lines = {"wait 1600", "answer", "wait 1000", "dump after.json"};
    ASSERT_EQ(Run(lines), 0) << message_;
    fs::rename(dir_ + "/after.json", dir_ + "/fresh.json");
    const std::string place = Place("Rider.round");
    setenv("DUSTRUNNER_DEBUG_LOG", "file", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(place);
        c.make(place);
        NextStart();
        const int result = Run(lines);
        std::string log;
        for (const auto& entry : fs::recursive_directory_iterator(Home()))
            if (entry.path().filename() == "DebugLog.txt") log = ReadText(entry.path().string());
        EXPECT_EQ(result, 0) << message_;
        EXPECT_EQ(Value("after.json", "game.resumed"), "0");
        ExpectSame("fresh.json", "after.json", TableKeys(true));
        EXPECT_EQ(Occurrences(log, "The kept round '"), 1) << log;
        EXPECT_EQ(Occurrences(log, c.line), 1) << log;
        EXPECT_EQ(fs::is_directory(place), c.folderStays);
        if (c.folderStays)
            EXPECT_EQ(Value("after.json", "notice"),
                      "The round in play could not be saved: a folder stands where its file belongs.");
        else
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(place)))
                << "the fresh round is kept in its place";
    }
    unsetenv("DUSTRUNNER_DEBUG_LOG");
    fs::remove_all(place);
}
