// The game started as a player starts it, away from the build's layout: installed into a prefix (`cmake
// --install build --prefix P`, done once per test run before the InstalledGame tests) and started from its
// launcher, or given its data folder with --data.
#include "Process.h"

#include "app/GameEntry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

const std::string kPrefix = DUSTRUNNER_INSTALL_PREFIX;

// The value of key in the [Desktop Entry] group of a launcher file.
std::string DesktopKey(const std::string& file, const std::string& key) {
    std::istringstream in(ReadText(file));
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "";
}

class InstalledGame : public TempFolderTest {};

TEST_F(InstalledGame, TheDesktopFindsTheProgramDataLauncherIconsAndMetadata) {
    const std::string launcher = kPrefix + "/share/applications/dustrunner-solitaire.desktop";
    for (const std::string file :
         {"/games/dustrunner", "/share/dustrunner-solitaire/default.ini",
          "/share/dustrunner-solitaire/icon.png", "/share/dustrunner-solitaire/fonts/OldTown.ttf",
          "/share/applications/dustrunner-solitaire.desktop",
          "/share/icons/hicolor/scalable/apps/dustrunner-solitaire.svg",
          "/share/metainfo/com.vaduvovedozivavoz.DustrunnerSolitaire.metainfo.xml"})
        EXPECT_TRUE(fs::is_regular_file(kPrefix + file)) << file;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string n = std::to_string(size);
        EXPECT_TRUE(fs::is_regular_file(kPrefix + "/share/icons/hicolor/" + n + "x" + n +
                                        "/apps/dustrunner-solitaire.png"))
            << size;
    }
    // The whole data folder came along, not the build's leftovers beside it.
    EXPECT_TRUE(fs::is_directory(kPrefix + "/share/dustrunner-solitaire/graphics"));
    EXPECT_FALSE(fs::exists(kPrefix + "/share/dustrunner-solitaire/data"));
    EXPECT_FALSE(fs::exists(kPrefix + "/games/data"));

    EXPECT_EQ(DesktopKey(launcher, "Exec"), kPrefix + "/games/dustrunner");
    EXPECT_EQ(DesktopKey(launcher, "Name"), kProductName);
    EXPECT_EQ(DesktopKey(launcher, "Icon"), "dustrunner-solitaire");
    EXPECT_EQ(DesktopKey(launcher, "Categories"), "Game;CardGame;");
    EXPECT_EQ(DesktopKey(launcher, "StartupWMClass"), "dustrunner-solitaire");
}

// Every file below folder, with its size.
std::map<std::string, std::uintmax_t> Listing(const std::string& folder) {
    std::map<std::string, std::uintmax_t> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        files[e.path().string()] = e.is_regular_file() ? e.file_size() : 0;
    return files;
}

// Waits up to timeoutMs for the file to hold text.
bool WaitForText(const std::string& file, const std::string& text, int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; waited += 20) {
        if (ReadText(file).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// Starts program with an empty home, lets it load every picture and sound of its data folder and closes
// it as a desktop does (SIGTERM): it must end cleanly, with its settings in the player's own data folder.
void LoadThenClose(const std::string& program, const std::vector<std::string>& args,
                   const std::string& root) {
    const std::string home = root + "/home";
    fs::create_directories(home);
    const std::string shared = home + "/.local/share/" + kSharedSubPath + "/";
    ChildProcess game;
    ASSERT_TRUE(game.Start(program, args,
                           {"HOME=" + home, "XDG_DATA_HOME=", "DUSTRUNNER_HEADLESS=1",
                            "SDL_AUDIODRIVER=dummy", "ALSOFT_DRIVERS=null", "DUSTRUNNER_DEBUG_LOG=file"},
                           root + "/stderr.txt"));
    // The loading screen has finished: the data folder was found and read whole.
    ASSERT_TRUE(WaitForText(shared + "DebugLog.txt", "Load complete", 120000))
        << ReadText(shared + "DebugLog.txt") << ReadText(root + "/stderr.txt");
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(60000), 0) << ReadText(root + "/stderr.txt");
    EXPECT_EQ(ReadText(root + "/stderr.txt"), "");
    EXPECT_TRUE(fs::is_regular_file(shared + "dustrunner.ini"));
    EXPECT_TRUE(fs::exists(shared + "GoodExit.dat"));
    EXPECT_FALSE(fs::exists(shared + "ErrorLog.txt")) << ReadText(shared + "ErrorLog.txt");
}

// Started from its launcher by a player who never played, from elsewhere than its own folder.
TEST_F(InstalledGame, StartsFromItsLauncherWithAnEmptyHomeAndEndsOnAClose) {
    const std::string program =
        DesktopKey(kPrefix + "/share/applications/dustrunner-solitaire.desktop", "Exec");
    ASSERT_TRUE(fs::is_regular_file(program)) << program;
    const auto installed = Listing(kPrefix);
    LoadThenClose(program, {}, root);
    // The installed folders are read, never written.
    EXPECT_EQ(Listing(kPrefix), installed);
}

class DataOption : public TempFolderTest {};

// A copy of the program with no data folder of its own, given the build's under another name.
TEST_F(DataOption, TheProgramReadsTheDataFolderItIsGivenWhateverItsName) {
    if (!fs::exists(std::string(DUSTRUNNER_DATA_DIR) + "/fonts"))
        GTEST_SKIP() << "the data folder is not built";
    const std::string program = root + "/bin/dustrunner";
    fs::create_directories(root + "/bin");
    std::error_code ec;
    fs::create_hard_link(DUSTRUNNER_PROGRAM, program, ec);
    if (ec) fs::copy_file(DUSTRUNNER_PROGRAM, program);
    fs::create_directory_symlink(DUSTRUNNER_DATA_DIR, root + "/Game Files");
    LoadThenClose(program, {"--data", root + "/Game Files"}, root);
}

// The harness takes a data folder of any name as well: its script runs past the loading screen.
TEST_F(DataOption, TheHarnessReadsTheDataFolderItIsGivenWhateverItsName) {
    if (!fs::exists(std::string(DUSTRUNNER_DATA_DIR) + "/fonts"))
        GTEST_SKIP() << "the data folder is not built";
    fs::create_directory_symlink(DUSTRUNNER_DATA_DIR, root + "/Game Files");
    std::ofstream(root + "/script.txt") << "frames 120\n";
    ChildProcess harness;
    ASSERT_TRUE(harness.Start(DUSTRUNNER_SCRIPT_PROGRAM,
                              {"--data", root + "/Game Files", "--home", root + "/home", "--no-splash",
                               "--script", root + "/script.txt"},
                              {"DUSTRUNNER_HEADLESS=1", "SDL_AUDIODRIVER=dummy", "ALSOFT_DRIVERS=null"},
                              root + "/stderr.txt"));
    EXPECT_EQ(harness.Wait(120000), 0) << ReadText(root + "/stderr.txt");
    EXPECT_FALSE(fs::exists(root + "/home/" + kSharedSubPath + "/ErrorLog.txt"));
}

} // namespace
