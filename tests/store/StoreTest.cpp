// The general store driven through the script harness as a player would: a profile prepared with cash,
// open items and bullets, then real clicks on the grid and the buy dialog. Pictures are kept in the build
// folder (store-grid.png, store-dialog.png, store-full.png).
#include "GameHarnessFixture.h"
#include "app/Globals.h"
#include "app/TGame.h"
#include "cards/TGameScreen.h"
#include "cards/TLevelSelectScreen.h"
#include "cards/TPlayer.h"
#include "harness/FirstScreens.h"
#include "harness/StateDump.h"
#include "platform/ImageCodec.h"
#include "platform/Pixmap.h"
#include "screens/GameSetup.h"
#include "store/StoreCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

// The items' texts that tell an amount are written from the rules' own amounts.
TEST(StoreCatalogue, TheDescriptionsTellTheRulesAmounts) {
    const char* const expected[] = {"Gives You One Undo Per Round",
                                    "1.2x Bonus at the start of each round",
                                    "10 Seconds More For Shooting Gallery",
                                    "Faster Reloads",
                                    "More fire power in the Tin Can Range",
                                    "Slows down the bow in Target Practice",
                                    "$1000 More Winning a Stage",
                                    "25% More Face Up Cards",
                                    "Purchase a Bullet Card?"};
    for (int i = 0; i < kCatalogueSize; i++)
        EXPECT_EQ(CatalogueDescription(i), expected[i]) << kCatalogue[i].name;
    EXPECT_EQ(CatalogueDescription(kCatalogueSize), "");
}

// The centre of catalogue entry N on the grid (the bullet card is 8).
std::string ClickItem(int n) {
    if (n == 8) return "click 207 248";
    return "click " + std::to_string(78 + n % 4 * 85) + " " + std::to_string(78 + n / 4 * 85);
}

// Opens the buy dialog of an item and waits until it has come in.
std::vector<std::string> OpenDialog(int n, const std::string& name) {
    return {ClickItem(n), "wait 500", "expect store.dialog.item " + name};
}

class Store : public GameHarnessFixture {
protected:
    void SetUp() override {
        GameHarnessFixture::SetUp();
        if (IsSkipped()) return;
        Prepare(0, {});
    }
    // The store as the first screen for the profile "Shopper" with that cash, the items of `open`
    // unlocked and `adjust` applied, saved before the store reads it. cash < 0 keeps the saved record.
    void Prepare(int cash, std::vector<int> open, std::function<void(TPlayer&)> adjust = nullptr) {
        options_.firstScreen = [=] {
            auto screen = StartStore("Shopper", 0, 0);
            auto& player = *GameScreen->Player;
            if (cash >= 0) {
                player.Score = cash;
                for (int i : open)
                    player.SaveData.shopItemLocked[static_cast<size_t>(i)] = 0;
                if (adjust) adjust(player);
                player.WriteProfile(Game->CurrentProfile.get());
            }
            return screen;
        };
    }
    static std::vector<std::string> Entered(std::vector<std::string> lines) {
        std::vector<std::string> all = {"until screen Store 2000", "until fade.active 0 2000"};
        all.insert(all.end(), lines.begin(), lines.end());
        return all;
    }
    static std::string Kept(const std::string& name) {
        return std::string(DUSTRUNNER_BUILD_DIR) + "/" + name;
    }
    // Where the buy dialog puts "Buy" and "Back" (the same for every item): learnt from a first look at
    // the knife's dialog. Leaves the profile prepared with $100 and the knife open.
    void LearnButtons() {
        Prepare(100, {0});
        ASSERT_EQ(Run(Entered({ClickItem(0), "wait 500", "dump buttons.json"})), 0) << message_;
        const std::string file = dir_ + "/buttons.json";
        buy_ = "click " + DumpedValue(file, "store.dialog.buy.x") + " " +
               DumpedValue(file, "store.dialog.buy.y");
        back_ = "click " + DumpedValue(file, "store.dialog.back.x") + " " +
                DumpedValue(file, "store.dialog.back.y");
        storeBack_ = "click " + DumpedValue(file, "store.back.x") + " " + DumpedValue(file, "store.back.y");
        ASSERT_NE(buy_, "click  ");
    }
    std::string buy_, back_, storeBack_;
};

TEST_F(Store, TheGridShowsEachItemWithItsPriceAndState) {
    Prepare(150, {1}, [](TPlayer& p) { p.SaveData.shopItemBought[1] = 1; });
    ASSERT_EQ(Run(Entered({"shot " + Kept("store-grid.png"), "dump grid.json"})), 0) << message_;
    const std::string grid = dir_ + "/grid.json";
    struct Entry {
        const char* name;
        int cost, x, y, locked, bought;
    };
    const Entry entries[] = {
        {"Knife", 100, 78, 78, 0, 0},         {"Cowboy Hat", 200, 163, 78, 0, 1},
        {"Cowboy Spurs", 400, 248, 78, 1, 0}, {"Hand Gun", 600, 333, 78, 1, 0},
        {"Rifle", 800, 78, 163, 1, 0},        {"Indian Headdress", 1000, 163, 163, 1, 0},
        {"Gloves", 1500, 248, 163, 1, 0},     {"Boots", 2000, 333, 163, 1, 0},
        {"Bullet", 250, 207, 248, 0, 0},
    };
    for (int n = 0; n < 9; n++) {
        SCOPED_TRACE(n);
        const std::string p = "store.item." + std::to_string(n) + ".";
        EXPECT_EQ(DumpedValue(grid, p + "name"), entries[n].name);
        EXPECT_EQ(DumpedValue(grid, p + "cost"), std::to_string(entries[n].cost));
        EXPECT_EQ(DumpedValue(grid, p + "x"), std::to_string(entries[n].x));
        EXPECT_EQ(DumpedValue(grid, p + "y"), std::to_string(entries[n].y));
        EXPECT_EQ(DumpedValue(grid, p + "locked"), std::to_string(entries[n].locked));
        EXPECT_EQ(DumpedValue(grid, p + "bought"), std::to_string(entries[n].bought));
    }
    // Every locked tile's red "LOCKED" stays clear of its 80-pixel tile's frame by 10 pixels or more on
    // either side.
    platform::Pixmap shot;
    ASSERT_TRUE(platform::LoadImageFile(Kept("store-grid.png"), shot));
    for (int n = 2; n < 8; n++) {
        SCOPED_TRACE(entries[n].name);
        const int left = entries[n].x - 40, right = entries[n].x + 40;
        int lo = right, hi = left;
        for (int y = entries[n].y - 30; y < entries[n].y; y++)
            for (int x = left; x < right; x++) {
                const auto* px = shot.At(x, y);
                if (px[0] > 170 && px[1] < 70 && px[2] < 70) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
            }
        ASSERT_LT(lo, hi) << "no red label";
        EXPECT_GE(lo - left, 10);
        EXPECT_GE(right - 1 - hi, 10);
    }
}

TEST_F(Store, ExactlyThePriceBuysAndOneDollarLessCannot) {
    LearnButtons();
    struct Case {
        int cash;
        const char* enabled;
        const char* after;
        const char* bought;
    };
    const Case cases[] = {{100, "1", "0", "1"}, {99, "0", "99", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cash);
        Prepare(c.cash, {}, [](TPlayer& p) { p.SaveData.shopItemBought[TSaveData::Knife] = 0; });
        auto lines = Entered(OpenDialog(0, "Knife"));
        if (c.cash == 100) lines.push_back("shot " + Kept("store-dialog.png"));
        lines.insert(lines.end(),
                     {std::string("expect store.dialog.buyEnabled ") + c.enabled, "dump dialog.json", buy_,
                      "wait 700", std::string("expect player.Score ") + c.after,
                      std::string("expect save.shopItemBought.0 ") + c.bought,
                      std::string("expect store.item.0.bought ") + c.bought});
        ASSERT_EQ(Run(lines), 0) << message_;
        EXPECT_EQ(DumpedValue(dir_ + "/dialog.json", "store.dialog.message"),
                  c.cash < 100 ? "Not enough cash!" : "");
    }
}

// A locked tile sells nothing whatever the cash: a click on it opens no dialog, and a click where "Buy"
// would be pays nothing and buys nothing.
TEST_F(Store, ALockedItemCannotBeBoughtWithCashEnough) {
    LearnButtons();
    Prepare(5000, {});
    std::vector<std::string> lines;
    for (int n = 2; n < 8; n++) {
        const std::string item = std::to_string(n);
        lines.insert(lines.end(), {"expect store.item." + item + ".locked 1", ClickItem(n), "wait 500",
                                   "dump tile" + item + ".json", buy_, "wait 700", "expect player.Score 5000",
                                   "expect save.shopItemBought." + item + " 0",
                                   "expect store.item." + item + ".bought 0"});
    }
    ASSERT_EQ(Run(Entered(lines)), 0) << message_;
    for (int n = 2; n < 8; n++)
        EXPECT_EQ(DumpedValue(dir_ + "/tile" + std::to_string(n) + ".json", "store.dialog.item"), "<missing>")
            << n;
}

// Leaving for the map and coming back through its "store" button rebuilds the grid from the saved
// profile: the purchase shows "PURCHASED", the faster reload stays, and the hand gun cannot be bought
// again (its tile opens no dialog).
TEST_F(Store, TheHandGunSpeedsUpTheReloadOnceAndSurvivesLeavingTheStore) {
    LearnButtons();
    Prepare(1000, {3});
    ASSERT_EQ(Run(Entered({"expect save.reloadTimer 250",
                           ClickItem(3),
                           "wait 500",
                           "expect store.dialog.item Hand Gun",
                           buy_,
                           "wait 700",
                           "expect save.reloadTimer 125",
                           "expect player.Score 400",
                           storeBack_,
                           "until screen levelselect 3000",
                           "until stage.zoom 1 3000",
                           "until stage.zoom 0 5000",
                           "move 400 300",
                           "frames 2",
                           "click 122 474",
                           "until screen Store 3000",
                           "until fade.active 0 2000",
                           "expect store.item.3.bought 1",
                           "expect save.reloadTimer 125",
                           "expect player.Score 400",
                           "shot " + Kept("store-purchased.png"),
                           ClickItem(3),
                           "wait 500",
                           "dump again.json"})),
              0)
        << message_;
    EXPECT_EQ(DumpedValue(dir_ + "/again.json", "store.dialog.item"), "<missing>")
        << "no purchase dialog opens for a second one";
}

// The keyboard's highlight on a tile is a brass frame round it (besides its growth), and a tile under the
// resting pointer gives way to it; Escape is "Back" in the buy dialog and leaves the store as "back" does.
TEST_F(Store, TheKeyboardsHighlightIsAFrameAndEscapeGoesBack) {
    Prepare(300, {0});
    ASSERT_EQ(Run(Entered({
                  "move 207 248", // the pointer rests on the bullet card
                  "frames 3",
                  "expect store.item.8.grown 1",
                  "expect store.item.0.focused 0",
                  "key Right", // shows the highlight on the first open tile
                  "frames 3",
                  "expect focus knife",
                  "expect store.item.0.focused 1",
                  "expect store.item.0.grown 1",
                  "expect store.item.8.grown 0",
                  "shot " + Kept("store-highlight.png"),
                  "key Enter",
                  "wait 500",
                  "expect store.dialog.item Knife",
                  "key Escape",
                  "wait 700",
                  "dump closed.json",
                  "expect screen Store",
              })),
              0)
        << message_;
    EXPECT_EQ(DumpedValue(dir_ + "/closed.json", "store.dialog.item"), "<missing>")
        << "Escape is the dialog's Back";
    EXPECT_EQ(DumpedValue(dir_ + "/closed.json", "player.Score"), "300");
    EXPECT_EQ(DumpedValue(dir_ + "/closed.json", "destination"), "") << "the store stays";
    // The band round the knife's 80-pixel tile (centred at 78, 78), left of it and above it: brass.
    platform::Pixmap shot;
    ASSERT_TRUE(platform::LoadImageFile(Kept("store-highlight.png"), shot));
    for (auto [x, y] : {std::pair{36, 78}, std::pair{78, 36}}) {
        const auto* px = shot.At(x, y);
        EXPECT_GT(px[0], 200) << x << "," << y;
        EXPECT_GT(px[1], 170) << x << "," << y;
        EXPECT_LT(px[2], 160) << x << "," << y;
    }
    // Escape in the store itself: back to where it was entered from.
    ASSERT_EQ(Run(Entered({"key Escape", "until screen levelselect 3000"})), 0) << message_;
}

// Five bullet cards: the dialog still opens, "Buy" is disabled with the red limit line, and six bullets
// show under the grid.
TEST_F(Store, TheSixthBulletIsRefused) {
    LearnButtons();
    Prepare(1000, {}, [](TPlayer& p) { p.SaveData.noOfBullets = 4; });
    ASSERT_EQ(Run(Entered({ClickItem(8), "wait 500", "expect store.dialog.buyEnabled 1", buy_, "wait 700",
                           "expect save.noOfBullets 5", "expect player.Score 750", ClickItem(8), "wait 500",
                           "expect store.dialog.item Bullet", "expect store.dialog.buyEnabled 0",
                           "expect store.dialog.message You're loaded to the max!",
                           "shot " + Kept("store-full.png"),
                           // The grey "Buy" neither lights up nor clicks.
                           "sounds before.txt", "move" + buy_.substr(5), "frames 10", buy_, "wait 700",
                           "sounds disabled.txt", "expect save.noOfBullets 5", "expect player.Score 750",
                           back_, "wait 700", "shot " + Kept("store-bullets.png")})),
              0)
        << message_;
    const std::string heard = ReadText(dir_ + "/disabled.txt");
    EXPECT_EQ(heard.find("buttonMO"), std::string::npos) << heard;
    EXPECT_EQ(heard.find("buttonclick"), std::string::npos) << heard;
}

// The purchase is in the profile file before anything else happens: the program killed right after
// "Buy" still has it on the next start.
TEST_F(Store, AKillRightAfterAPurchaseKeepsIt) {
    LearnButtons();
    std::ofstream(dir_ + "/kill.txt") << "until screen Store 2000\nuntil fade.active 0 2000\n"
                                      << ClickItem(0) << "\nwait 500\n"
                                      << buy_ << "\nframes 1\nkill\n";
    const std::string cmd = std::string("cd \"") + dir_ + "\" && \"" + DUSTRUNNER_SCRIPT_PROGRAM +
                            "\" --data \"" + DUSTRUNNER_DATA_DIR + "\" --home \"" + dir_ +
                            "/home\" --no-splash --seed 4" +
                            " --start store --profile Shopper --script kill.txt 2>stderr.txt";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) || WIFSIGNALED(status));
    Prepare(-1, {});
    ASSERT_EQ(Run(Entered({"expect store.item.0.bought 1", "expect save.shopItemBought.0 1",
                           "expect player.Score 0"})),
              0)
        << message_ << ReadText(dir_ + "/stderr.txt");
}

// The strip in a real round: a few moves, then the knife through the harness command; the card it took
// back is in play again and a second use in the round does nothing.
TEST_F(Store, TheKnifeCommandTakesBackTheLastCardOnceARound) {
    options_.firstScreen = [] {
        auto screen = StartRound("Knifer", 1, 2);
        auto& player = *GameScreen->Player;
        player.SaveData.showHints = 0;
        player.SaveData.shopItemBought[TSaveData::Knife] = 1;
        player.SaveData.shopItemBought[TSaveData::Hat] = 1;
        player.WriteProfile(Game->CurrentProfile.get());
        return screen;
    };
    ASSERT_EQ(
        Run({"until game.intro 0 10000", "play 3", "dump before.json", "expect player.item.0.used 0", "knife",
             "expect player.item.0.used 1", "expect player.canClick 1", "dump after.json", "move 567 436",
             "frames 2", "shot " + Kept("store-inventory.png"), "knife", "dump again.json"}),
        0)
        << message_;
    const std::string before = dir_ + "/before.json", after = dir_ + "/after.json";
    EXPECT_EQ(std::stoi(DumpedValue(after, "game.pile.count")),
              std::stoi(DumpedValue(before, "game.pile.count")) - 1);
    EXPECT_EQ(DumpedValue(after, "player.runTotal"), "0");
    EXPECT_EQ(DumpedValue(dir_ + "/again.json", "game.pile.count"), DumpedValue(after, "game.pile.count"));
    EXPECT_EQ(DumpedValue(after, "player.item.1.name"), "Cowboy Hat");
    EXPECT_EQ(DumpedValue(after, "player.item.1.x"), "629");
    EXPECT_EQ(DumpedValue(after, "player.item.7.y"), "498");
}

} // namespace
