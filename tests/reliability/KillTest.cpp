// The game killed at any moment while it saves: a copy changes a setting and saves a profile on every
// logic tick and is killed at a sample of points (from outside, as kill -9 would, and by the harness's own
// "kill"); after each kill the settings and the profile are whole, old or new, the game starts again, and
// no temporary file of ours is left behind.
//
// DUSTRUNNER_KILL_ROUNDS=N runs N kill points at random instead of the fixed sample (tools/killtest.sh).
#include "Process.h"

#include "app/GameEntry.h"
#include "app/Globals.h"
#include "app/IniHelpers.h"
#include "app/TGame.h"
#include "app/TIniFile.h"
#include "app/TScreen.h"
#include "harness/ScriptRunner.h"
#include "platform/ByteStream.h"
#include "players/TProfile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kRecordInts = 31; // the size of the card game's record

// Every tick: a new music volume (saved as a settings change) and a profile whose fields and record all
// carry the tick's number.
class TSavingScreen : public TScreen {
public:
    void Load() override { name = "saving"; }
    int Logic() override {
        ++tick_;
        Game->MusicSetVolume(tick_ % 101, 1);
        auto profile = TProfile::Create("Rider");
        profile->Score = tick_;
        profile->Kills = tick_;
        profile->HintsSet(tick_ % 2);
        profile->SaveUserFunction = [n = tick_](platform::ByteStream& s) {
            for (int i = 0; i < kRecordInts; i++)
                s.WriteInt(n);
        };
        profile->Save();
        return 0;
    }

private:
    int tick_ = 0;
};

class KillTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        fs::create_directories(root + "/game/data");
        // A complete default file, so that every whole settings file there can be has all 23 lines.
        TGame defaults;
        defaults.FullScreen = 0;
        defaults.ProfileName = "Rider";
        defaults.IniFill();
        std::ofstream(root + "/game/data/default.ini", std::ios::binary) << defaults.Ini->Text();
        shared = root + "/home/" + kSharedSubPath + "/";
    }
    // A copy of this test that runs the saving screen in the real game, killed after delayMs by the test,
    // or by the harness's "kill" after killAtFrame frames when that is positive.
    void RunAndKill(int delayMs, int killAtFrame) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::vector<std::string> script = {"frames 100000"};
            if (killAtFrame > 0) script = {"frames " + std::to_string(killAtFrame), "kill"};
            ScriptRunner runner(script, root);
            HarnessOptions options;
            options.home = root + "/home";
            options.dataDir = root + "/game/data";
            options.frameworkOnly = true;
            options.noSplash = true;
            options.firstScreen = [] { return std::make_shared<TSavingScreen>(); };
            _exit(runner.Run(options) == 0 ? 0 : 1);
        }
        if (killAtFrame <= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
    }

    // The settings file holds the 23 settings in order, each line whole.
    void ExpectSettingsWhole() {
        const std::string ini = shared + "dustrunner.ini";
        if (!fs::exists(ini)) return; // killed before the first start wrote it
        const auto lines = IniSplitLines(ReadText(ini));
        TGame reference;
        reference.IniFill();
        ASSERT_EQ(lines.size(), reference.Ini->Count()) << ReadText(ini);
        size_t i = 0;
        for (const auto& expected : reference.Ini->Items()) {
            EXPECT_EQ(IniKeyOf(lines[i]), expected->Name);
            if (expected->Name == "MUSIC VOLUME") {
                const int volume = IniToInt(IniValueOf(lines[i]));
                EXPECT_TRUE(volume >= 0 && volume <= 100) << lines[i];
            }
            i++;
        }
    }

    // The profile file is one tick's save, whole.
    void ExpectProfileWhole() {
        const std::string path = shared + "profiles/Rider.dat";
        if (!fs::exists(path)) return;
        const std::string bytes = ReadText(path);
        ASSERT_EQ(bytes.size(), static_cast<size_t>(TProfile::FixedSize + 4 * kRecordInts));
        platform::ByteStream stream(bytes);
        std::vector<std::int32_t> record;
        TProfile p;
        p.Init("Rider");
        p.LoadUserFunction = [&](platform::ByteStream& s) {
            std::int32_t v = 0;
            while (s.ReadInt(v))
                record.push_back(v);
        };
        p.ReadFields(stream);
        EXPECT_EQ(p.Kills, p.Score);
        for (int flag : p.HintsShown)
            EXPECT_EQ(flag, p.Score % 2);
        ASSERT_EQ(record.size(), static_cast<size_t>(kRecordInts));
        for (std::int32_t v : record)
            EXPECT_EQ(v, p.Score);
    }

    std::vector<std::string> Temporaries() {
        std::vector<std::string> found;
        for (const std::string& folder : {shared, shared + "profiles/"}) {
            std::error_code ec;
            for (fs::directory_iterator d(folder, ec), end; !ec && d != end; d.increment(ec))
                if (d->path().filename().string().find(".tmp") != std::string::npos)
                    found.push_back(d->path().string());
        }
        return found;
    }

    // Starts the game again as the program would, with a short script.
    int Restart() {
        ChildProcess game;
        const std::string script = root + "/restart.txt";
        std::ofstream(script) << "frames 3\nexpect screen start\n";
        if (!game.Start(DUSTRUNNER_SCRIPT_PROGRAM,
                        {"--data", root + "/game/data", "--home", root + "/home", "--no-splash",
                         "--framework-only", "--script", script},
                        {}, root + "/restart-stderr.txt"))
            return -1;
        return game.Wait(60000);
    }

    void KillAndRestart(int delayMs, int killAtFrame) {
        SCOPED_TRACE("killed after " + (killAtFrame > 0 ? std::to_string(killAtFrame) + " frames"
                                                        : std::to_string(delayMs) + " ms"));
        RunAndKill(delayMs, killAtFrame);
        ExpectSettingsWhole();
        ExpectProfileWhole();
        EXPECT_EQ(Restart(), 0) << ReadText(root + "/restart-stderr.txt");
        ExpectSettingsWhole();
        ExpectProfileWhole();
        EXPECT_EQ(Temporaries(), std::vector<std::string>());
    }

    std::string shared;
};

TEST_F(KillTest, SettingsAndProfileSurviveAKillAtAnyPoint) {
    const char* rounds = std::getenv("DUSTRUNNER_KILL_ROUNDS");
    if (rounds && std::atoi(rounds) > 0) {
        std::mt19937 random(static_cast<unsigned>(std::atoi(rounds)));
        for (int i = 0; i < std::atoi(rounds) && !HasFailure(); i++)
            KillAndRestart(std::uniform_int_distribution<int>(0, 400)(random), 0);
        return;
    }
    // From inside the start-up (the restore of the default settings after the last kill included) to
    // well into the saving; then the harness's own kill between two frames.
    for (int delayMs : {0, 8, 20, 35, 50, 70, 95, 125, 160, 200, 250})
        KillAndRestart(delayMs, 0);
    for (int frames : {1, 7})
        KillAndRestart(0, frames);
}

} // namespace
