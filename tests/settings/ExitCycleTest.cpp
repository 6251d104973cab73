// The clean-exit detection end to end: the harness program changes a setting and is killed; the next
// start restores the default settings but keeps the profile name.
#include "app/IniHelpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {
struct ScriptResult {
    int code = -1;
    std::string errors;
};

class ExitCycle : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/dr-exit-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        fs::create_directories(root + "/game/data");
        std::ofstream(root + "/game/data/default.ini", std::ios::binary)
            << "FULL SCREEN=0\r\nMUSIC VOLUME=100\r\nDRIVER=1\r\nPROFILE NAME=\r\n";
        shared = root + "/home/Vad Uvovedozi Vavoz/Dustrunner Solitaire/";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    ScriptResult RunScript(const std::string& script) {
        std::string file = root + "/script.txt";
        std::ofstream(file) << script;
        std::string cmd = std::string("\"") + DUSTRUNNER_SCRIPT_PROGRAM + "\" --data \"" + root +
                          "/game/data\" --home \"" + root +
                          "/home\" --no-splash --framework-only --script \"" + file + "\" 2>\"" + root +
                          "/stderr.txt\"";
        ScriptResult r;
        int status = std::system(cmd.c_str());
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(root + "/stderr.txt");
        std::stringstream s;
        s << in.rdbuf();
        r.errors = s.str();
        return r;
    }

    std::string SettingsFile() {
        for (auto& e : fs::directory_iterator(shared))
            if (e.path().extension() == ".ini") return e.path().string();
        return "";
    }

    std::string root, shared;
};
} // namespace

TEST_F(ExitCycle, ChangeKillRestartRestores) {
    // First start: the default settings are copied into place; a clean end leaves the clean-exit marker.
    ScriptResult first = RunScript("frames 2\nexpect settings.MusicVolume 100\n");
    ASSERT_EQ(first.code, 0) << first.errors;
    EXPECT_TRUE(fs::exists(shared + "GoodExit.dat"));
    std::string ini = SettingsFile();
    ASSERT_FALSE(ini.empty());
    std::ofstream(ini, std::ios::binary)
        << "FULL SCREEN=0\r\nMUSIC VOLUME=30\r\nDRIVER=1\r\nPROFILE NAME=Pat=Garrett\r\n";

    // Second start: the player's settings are read; Alt+Enter changes the display mode, which saves the
    // settings and marks them changed; then the process dies. (The end of the screen's fade-in flushes the
    // keys, so the keys come after it.)
    ScriptResult killed =
        RunScript("frames 40\nexpect settings.MusicVolume 30\nkeydown LAlt\nframes 3\nkey Enter\n"
                  "frames 3\nkeyup LAlt\nexpect settings.FullScreen 1\nkill\n");
    EXPECT_EQ(killed.code, 0) << killed.errors;
    EXPECT_TRUE(fs::exists(shared + "inichanged.dat"));
    EXPECT_FALSE(fs::exists(shared + "GoodExit.dat"));
    EXPECT_EQ(IniReadValue(ini, "MUSIC VOLUME"), "30");
    EXPECT_EQ(killed.errors.find("Default ini file restored!"), std::string::npos);

    // Third start: the defaults come back with the old profile name, and the player is told.
    ScriptResult restored =
        RunScript("frames 2\nexpect settings.MusicVolume 100\nexpect settings.FullScreen 0\n"
                  "expect settings.ProfileName Pat=Garrett\n");
    EXPECT_EQ(restored.code, 0) << restored.errors;
    EXPECT_NE(restored.errors.find("Default ini file restored!"), std::string::npos);
    EXPECT_FALSE(fs::exists(shared + "inichanged.dat"));
    EXPECT_TRUE(fs::exists(shared + "GoodExit.dat"));

    // A start after a clean exit restores nothing.
    std::ofstream(ini, std::ios::binary) << "MUSIC VOLUME=45\r\nPROFILE NAME=Pat=Garrett\r\n";
    ScriptResult again = RunScript("frames 2\nexpect settings.MusicVolume 45\n");
    EXPECT_EQ(again.code, 0) << again.errors;
    EXPECT_EQ(again.errors.find("Default ini file restored!"), std::string::npos);
}
