// The game installed into a prefix (`cmake --install build --prefix P`, done once per test run before
// these): what the desktop finds there, and the program started as its launcher starts it.
#include "Process.h"

#include "app/GameEntry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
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

// Started from its launcher by a player who never played: the program finds its data in the shared
// folder, makes its settings in the player's own data folder and ends cleanly on a close request.
TEST_F(InstalledGame, StartsFromItsLauncherWithAnEmptyHomeAndEndsOnAClose) {
    const std::string program =
        DesktopKey(kPrefix + "/share/applications/dustrunner-solitaire.desktop", "Exec");
    ASSERT_TRUE(fs::is_regular_file(program)) << program;
    const auto installed = Listing(kPrefix);
    const std::string home = root + "/home";
    fs::create_directories(home);
    const std::string shared = home + "/.local/share/" + kSharedSubPath + "/";
    ChildProcess game;
    ASSERT_TRUE(game.Start(program, {},
                           {"HOME=" + home, "XDG_DATA_HOME=", "DUSTRUNNER_HEADLESS=1",
                            "SDL_AUDIODRIVER=dummy", "ALSOFT_DRIVERS=null", "DUSTRUNNER_DEBUG_LOG=file"},
                           root + "/stderr.txt"));
    // Its pictures loaded from the installed data folder: the loading screen has finished.
    ASSERT_TRUE(WaitForText(shared + "DebugLog.txt", "Load complete", 120000))
        << ReadText(shared + "DebugLog.txt") << ReadText(root + "/stderr.txt");
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(60000), 0) << ReadText(root + "/stderr.txt");
    EXPECT_EQ(ReadText(root + "/stderr.txt"), "");
    EXPECT_TRUE(fs::is_regular_file(shared + "dustrunner.ini"));
    EXPECT_TRUE(fs::exists(shared + "GoodExit.dat"));
    EXPECT_FALSE(fs::exists(shared + "ErrorLog.txt")) << ReadText(shared + "ErrorLog.txt");
    // The installed folders are read, never written.
    EXPECT_EQ(Listing(kPrefix), installed);
}

} // namespace
