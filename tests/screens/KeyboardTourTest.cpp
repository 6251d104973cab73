// The whole game played from the keyboard alone by the script tests/screens/keyboard-tour.txt: the title,
// a stage-1 round with its dialogs and its mini-game, the level complete screen, the stage map, the store
// with a purchase, the options with a volume change and the title again. The pictures of the way stay in
// build/keyboard-tour/.
#include "GameHarnessFixture.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "cards/TGameScreen.h"
#include "cards/TPlayer.h"
#include "harness/FirstScreens.h"
#include "players/TProfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class KeyboardTour : public GameHarnessFixture {};

TEST_F(KeyboardTour, TheGameFromTheTitleToARoundTheStoreTheOptionsAndBackWithKeysOnly) {
    if (!DataFolderBuilt()) GTEST_SKIP() << "no data folder";
    // The player: a new profile at stage 1 with the cash for the knife.
    options_.firstScreen = [] {
        auto title = StartTitle("Keys");
        GameScreen->Player->Score = 300;
        GameScreen->Player->WriteProfile(Game->CurrentProfile.get());
        return title;
    };
    std::vector<std::string> lines;
    std::ifstream in(DUSTRUNNER_KEYBOARD_TOUR_SCRIPT);
    for (std::string line; std::getline(in, line);) {
        // Keys only: the script never touches the mouse.
        for (const char* mouse : {"move ", "click ", "down ", "up ", "window"})
            ASSERT_NE(line.rfind(mouse, 0), 0u) << line;
        lines.push_back(line);
    }
    ASSERT_FALSE(lines.empty()) << "no script at " << DUSTRUNNER_KEYBOARD_TOUR_SCRIPT;
    // The pictures and the states stay in the build folder; the profile in the test's own home folder.
    const std::string out = std::string(DUSTRUNNER_BUILD_DIR) + "/keyboard-tour";
    std::filesystem::create_directories(out);
    ScriptRunner runner(std::move(lines), out);
    ASSERT_EQ(runner.Run(options_), 0) << runner.Message();

    // The options: two presses of Left took the sound down by 10, and leaving kept it.
    auto value = [&](const std::string& dump, const std::string& key) {
        return DumpedValue(out + "/" + dump, key);
    };
    const int before = std::stoi(value("sound-before.json", "options.sound"));
    EXPECT_EQ(value("sound-after.json", "options.sound"), std::to_string(before - 10));
    EXPECT_EQ(value("end.json", "settings.SoundVolume"), std::to_string(before - 10));
    EXPECT_EQ(value("end.json", "save.shopItemBought.0"), "1");
    EXPECT_EQ(value("end.json", "screen"), "title");
}

} // namespace
