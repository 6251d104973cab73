// The game program as a player, a desktop or a script meets it: how it ends and what it says.
#include "Process.h"

#include "app/GameEntry.h"
#include "platform/InstanceLock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class Program : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        home = root + "/home";
        shared = home + "/" + kSharedSubPath + "/";
    }
    std::vector<std::string> Environment() const {
        return {"XDG_DATA_HOME=" + home, "DUSTRUNNER_HEADLESS=1", "SDL_AUDIODRIVER=dummy",
                "ALSOFT_DRIVERS=null"};
    }
    // The program placed in a folder of its own, beside a data folder that holds nothing.
    std::string ProgramWithoutData() {
        const std::string program = root + "/bin/dustrunner";
        fs::create_directories(root + "/bin/data");
        std::error_code ec;
        fs::create_hard_link(DUSTRUNNER_PROGRAM, program, ec);
        if (ec) fs::copy_file(DUSTRUNNER_PROGRAM, program);
        return program;
    }

    std::string home, shared;
};

TEST_F(Program, AFatalErrorEndsWithAFailureExitCodeAndIsLogged) {
    ChildProcess game;
    ASSERT_TRUE(game.Start(ProgramWithoutData(), {}, Environment(), root + "/stderr.txt"));
    EXPECT_EQ(game.Wait(60000), kFatalExit);
    const std::string message = "Error loading font data/fonts/OldTown.ttf: No such file or directory";
    EXPECT_NE(ReadText(root + "/stderr.txt").find(message), std::string::npos)
        << ReadText(root + "/stderr.txt");
    EXPECT_NE(ReadText(shared + "ErrorLog.txt").find("\r\n" + message + "\r\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(shared + "GoodExit.dat"));
}

// Headless, a fatal error once the display is open (the fonts are there, the pictures are not) cannot wait
// for a key: it is written to standard error and the error log at once and the program ends with 1.
TEST_F(Program, AHeadlessFatalErrorOnTheGameScreenEndsAtOnce) {
    const std::string program = ProgramWithoutData();
    fs::copy(std::string(DUSTRUNNER_DATA_DIR) + "/fonts", root + "/bin/data/fonts",
             fs::copy_options::recursive);
    ChildProcess game;
    ASSERT_TRUE(game.Start(program, {}, Environment(), root + "/stderr.txt"));
    EXPECT_EQ(game.Wait(60000), kFatalExit) << "the program waited for a key";
    const std::string message = "Error loading ";
    EXPECT_NE(ReadText(root + "/stderr.txt").find(message), std::string::npos)
        << ReadText(root + "/stderr.txt");
    EXPECT_NE(ReadText(shared + "ErrorLog.txt").find("\r\n" + message), std::string::npos)
        << ReadText(shared + "ErrorLog.txt");
    EXPECT_FALSE(fs::exists(shared + "GoodExit.dat"));
}

TEST_F(Program, ASecondCopySaysSoInOneLineAndFails) {
    platform::InstanceLock first;
    ASSERT_EQ(first.Acquire(shared, kProductName), platform::InstanceLock::Result::Acquired);
    ChildProcess second;
    ASSERT_TRUE(second.Start(DUSTRUNNER_PROGRAM, {}, Environment(), root + "/stderr.txt"));
    EXPECT_EQ(second.Wait(60000), kSecondCopy);
    EXPECT_EQ(ReadText(root + "/stderr.txt"), std::string("dustrunner: ") + kSecondCopyMessage + "\n");
}

// A data folder where no lock can be made is refused with the reason, never run unguarded.
TEST_F(Program, ALockThatCannotBeMadeIsRefused) {
    const std::string lock = shared + kProductName + ".lock";
    fs::create_directories(lock); // a folder where the lock file should be
    ChildProcess game;
    ASSERT_TRUE(game.Start(DUSTRUNNER_PROGRAM, {}, Environment(), root + "/stderr.txt"));
    EXPECT_EQ(game.Wait(60000), kFatalExit);
    EXPECT_NE(ReadText(root + "/stderr.txt").find("Cannot create lock file " + lock + ": Is a directory"),
              std::string::npos)
        << ReadText(root + "/stderr.txt");
    EXPECT_FALSE(fs::exists(shared + "dustrunner.ini")) << "the game went on without its lock";
}

// SIGTERM (a desktop logging out) and SIGINT (Ctrl+C) close the game through its normal exit: exit code 0
// and the clean-exit marker.
TEST_F(Program, CloseSignalsEndTheGameThroughItsNormalExit) {
    if (!fs::exists(fs::path(DUSTRUNNER_PROGRAM).parent_path() / "data" / "fonts"))
        GTEST_SKIP() << "the game's data folder is not built";
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        fs::remove_all(home);
        ChildProcess game;
        ASSERT_TRUE(game.Start(DUSTRUNNER_PROGRAM, {}, Environment(), root + "/stderr.txt"));
        // The settings file is written well after the signal handlers are in place.
        ASSERT_TRUE(WaitForFile(shared + "dustrunner.ini", 60000)) << ReadText(root + "/stderr.txt");
        game.Signal(signal);
        EXPECT_EQ(game.Wait(60000), 0) << ReadText(root + "/stderr.txt");
        EXPECT_TRUE(fs::exists(shared + "GoodExit.dat"));
        EXPECT_EQ(ReadText(root + "/stderr.txt"), "");
    }
}

// A close signal on the level complete screen settles the round and ends the program, as on every other
// screen: it does not go on to the next round and wait for a second signal.
TEST_F(Program, CloseSignalsOnTheLevelCompleteScreenEndTheGame) {
    if (!fs::exists(fs::path(DUSTRUNNER_DATA_DIR) / "graphics"))
        GTEST_SKIP() << "the game's data folder is not built";
    const std::string script = root + "/script.txt";
    std::ofstream(script) << "wait 1000\nexpect screen levelcomplete\ndump " << root
                          << "/ready.json\nwait 3600000\ndump " << root << "/still-running.json\n";
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        fs::remove_all(home);
        fs::remove(root + "/ready.json");
        ChildProcess game;
        ASSERT_TRUE(game.Start(DUSTRUNNER_SCRIPT_PROGRAM,
                               {"--data", DUSTRUNNER_DATA_DIR, "--home", home, "--no-splash", "--start",
                                "levelcomplete", "--profile", "Rider", "--stage", "1", "--round", "3",
                                "--cash", "10", "--script", script},
                               Environment(), root + "/stderr.txt"));
        ASSERT_TRUE(WaitForFile(root + "/ready.json", 60000)) << ReadText(root + "/stderr.txt");
        game.Signal(signal);
        // The script's long wait is cut short by the end of the game: the harness says so and fails.
        EXPECT_EQ(game.Wait(60000), 1) << ReadText(root + "/stderr.txt");
        EXPECT_NE(ReadText(root + "/stderr.txt").find("the game ended before line 5"), std::string::npos)
            << ReadText(root + "/stderr.txt");
        EXPECT_FALSE(fs::exists(root + "/still-running.json"));
        EXPECT_TRUE(fs::exists(shared + "GoodExit.dat"));
    }
}

} // namespace
