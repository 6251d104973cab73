/*
 * Runs the whole game through the script harness. SetUp skips the test when the data folder has
 * not been built; otherwise it uses the data folder with seed 3 and no splash. PlayRound reseeds
 * the game and opens a round of the given profile as the first screen.
 */
#include "GameHarnessFixture.h"

#include "harness/FirstScreens.h"
#include "screens/GameSetup.h"

#include <filesystem>

namespace fs = std::filesystem;

// The graphics folder serves as the sign of a built data folder.
bool DataFolderBuilt() {
    return fs::exists(fs::path(DUSTRUNNER_DATA_DIR) / "graphics");
}

void GameHarnessFixture::SetUp() {
    if (!DataFolderBuilt()) GTEST_SKIP() << "no data folder at " << DUSTRUNNER_DATA_DIR;
    HarnessFixture::SetUp();
    UseWholeGame(DUSTRUNNER_DATA_DIR, 3);
    options_.noSplash = true;
}

std::string GameHarnessFixture::Value(const std::string& dump, const std::string& key) const {
    return DumpedValue(dir_ + "/" + dump, key);
}

void GameHarnessFixture::PlayRound(const std::string& profile, int stage, int round, unsigned seed) {
    options_.seedSet = true;
    options_.seed = seed;
    // The lambda captures by value, so it keeps the arguments after PlayRound returns.
    options_.firstScreen = [=] { return ::StartRound(profile, stage, round); };
}

std::vector<std::string> GameHarnessFixture::UntilMiniGame(const std::string& name) {
    // The run waits, plays until the named mini-game is active, dumps its state, then expects its
    // hint.
    return {"frames 90",       "play 200",  "expect minigame.active " + name,
            "dump start.json", "frames 30", "expect minigame.hint 1"};
}
