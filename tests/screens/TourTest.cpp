// The whole game played through real clicks by the script tests/screens/tour.txt, for a profile prepared
// at the last stage; every screen on the way is kept as a picture in build/tour/ (NN-name.png).
#include "GameHarnessFixture.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "cards/PlayerProfile.h"
#include "harness/FirstScreens.h"
#include "screens/GameSetup.h"
#include "screens/TTitleScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The seed given to the script's deal: the one whose last-stage round its plays clear.
constexpr int kDealSeed = TOUR_DEAL_SEED;

class Tour : public GameHarnessFixture {};

TEST_F(Tour, TheWholeGameFromTheTitleToTheClosingSceneAndBack) {
    // The player: a new profile at round 1 of the last stage.
    options_.firstScreen = [] {
        StartLevelSelect("Tour", 10, 1);
        return StartTitle("Tour");
    };
    ASSERT_EQ(Run({"frames 1"}), 0) << message_;

    std::vector<std::string> lines;
    std::ifstream in(DUSTRUNNER_TOUR_SCRIPT);
    for (std::string line; std::getline(in, line);) {
        const auto at = line.find("SEED");
        if (at != std::string::npos) line.replace(at, 4, std::to_string(kDealSeed));
        lines.push_back(line);
    }
    ASSERT_FALSE(lines.empty()) << "no script at " << DUSTRUNNER_TOUR_SCRIPT;
    // The pictures stay in the build folder; the profile stays in the test's own home folder.
    const std::string pictures = std::string(DUSTRUNNER_BUILD_DIR) + "/tour";
    std::filesystem::create_directories(pictures);
    // The program starts as a player's does, with "Tour" the remembered player.
    options_.firstScreen = nullptr;
    options_.noSplash = false;
    ScriptRunner runner(std::move(lines), pictures);
    EXPECT_EQ(runner.Run(options_), 0) << runner.Message();
}

} // namespace
