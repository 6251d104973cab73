// Where the program finds its data folder, and how the game's "data/..." paths reach it.
#include "Process.h"

#include "platform/DataFolder.h"
#include "platform/PathResolver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class DataFolder : public TempFolderTest {
protected:
    void Make(const std::string& folder) { fs::create_directories(root + "/" + folder); }
};

TEST_F(DataFolder, BesideTheProgramThenTheInstalledShareThenTheConfiguredOne) {
    const std::string configured = root + "/configured/dustrunner-solitaire";
    Make("configured/dustrunner-solitaire");
    const std::string program = root + "/prefix/games";
    Make("prefix/games");
    // Nothing beside the program, nothing installed next to it: the folder the build installs into.
    EXPECT_EQ(platform::FindDataFolder(program, "dustrunner-solitaire", configured), configured);
    EXPECT_EQ(platform::FindDataFolder(program, "dustrunner-solitaire", root + "/missing"), "");
    EXPECT_EQ(platform::FindDataFolder(program, "dustrunner-solitaire", ""), "");
    // Installed: P/share/<name> for a program in P/games (or P/bin), with or without a trailing '/'.
    Make("prefix/share/dustrunner-solitaire");
    EXPECT_EQ(platform::FindDataFolder(program, "dustrunner-solitaire", configured),
              root + "/prefix/share/dustrunner-solitaire");
    EXPECT_EQ(platform::FindDataFolder(program + "/", "dustrunner-solitaire", configured),
              root + "/prefix/share/dustrunner-solitaire");
    // A file of that name is no data folder.
    std::ofstream(root + "/prefix/games/Data") << "not a folder";
    EXPECT_EQ(platform::FindDataFolder(program, "dustrunner-solitaire", ""),
              root + "/prefix/share/dustrunner-solitaire");
    // A development copy: the folder beside the program wins, in whatever letter case it is spelt.
    Make("dev/DATA");
    EXPECT_EQ(platform::FindDataFolder(root + "/dev/", "dustrunner-solitaire", configured),
              root + "/dev/DATA");
}

TEST_F(DataFolder, GamePathsLeadIntoTheDataFolderWhateverItsName) {
    Make("share/dustrunner-solitaire/graphics");
    std::ofstream(root + "/share/dustrunner-solitaire/graphics/cards.png") << "x";
    std::ofstream(root + "/share/dustrunner-solitaire/default.ini") << "x";
    Make("cwd/data/graphics");
    std::ofstream(root + "/cwd/data/graphics/cards.png") << "x";
    std::ofstream(root + "/cwd/database.txt") << "x";
    std::error_code ec;
    const fs::path old = fs::current_path();
    fs::current_path(root + "/cwd");

    platform::PathResolver paths;
    // Unset, the working folder's "data" is meant.
    EXPECT_EQ(paths.Resolve("Data/graphics/CARDS.png"), "data/graphics/cards.png");
    paths.SetDataFolder(root + "/share/dustrunner-solitaire/");
    const std::string data = root + "/share/dustrunner-solitaire";
    EXPECT_EQ(paths.DataFolder(), data);
    const std::pair<std::string, std::string> cases[] = {
        {"Data/graphics/CARDS.png", data + "/graphics/cards.png"},
        {"data\\graphics\\cards.png", data + "/graphics/cards.png"},
        {"DATA/Default.ini", data + "/default.ini"},
        {"data/sound/new.ogg", data + "/sound/new.ogg"}, // missing: kept as given below the folder
        {"data", data},
        // Only the first folder and only relative paths are mapped.
        {"database.txt", "database.txt"},
        {"profiles/data/x.dat", "profiles/data/x.dat"},
        {root + "/cwd/data/graphics/cards.png", root + "/cwd/data/graphics/cards.png"},
    };
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(paths.Resolve(given), expected) << given;
    paths.SetDataFolder("");
    EXPECT_EQ(paths.Resolve("data/graphics/cards.png"), "data/graphics/cards.png");
    fs::current_path(old, ec);
}

} // namespace
