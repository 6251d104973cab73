/*
 * Sets up the script harness on the built data folder and provides helpers for it. One helper
 * reads a value from a dumped state file, and one runs a script in a forked child that has to end
 * by its kill line. Another points the first screen at a round dealt with a given seed. PlayRound
 * only fills options_, so it has to be called before the script runs.
 */
#include "GameHarnessFixture.h"

#include "app/ScriptRunner.h"
#include "screens/GameSetup.h"

#include <cstdio>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

bool DataFolderBuilt() {
    return fs::exists(fs::path(DUSTRUNNER_DATA_DIR) / "graphics");
}

void GameHarnessFixture::SetUp() {
    // The skip comes before the base SetUp, so nothing is started on a machine without the built
    // data.
    if (!DataFolderBuilt()) GTEST_SKIP() << "no data folder at " << DUSTRUNNER_DATA_DIR;
    HarnessFixture::SetUp();
    UseWholeGame(DUSTRUNNER_DATA_DIR, 3);
    options_.noSplash = true;
}

std::string GameHarnessFixture::Value(const std::string& dump, const std::string& key) const {
    return DumpedValue(dir_ + "/" + dump, key);
}

bool GameHarnessFixture::RunAndKill(std::vector<std::string> lines) {
    lines.push_back("kill");
    // Output buffers are flushed before fork so that text still pending in them is not written
    // twice, once by each process.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        ScriptRunner runner(std::move(lines), dir_);
        runner.Run(options_);
        _exit(3); // the script never reached its kill
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return false;
    // This is true only for a normal exit with status 0. A failed wait, a signal or the fallback
    // _exit(3) all give false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void GameHarnessFixture::PlayRound(const std::string& profile, int stage, int round, unsigned seed) {
    options_.seedSet = true;
    options_.seed = seed;
    // The lambda copies profile, stage and round, so the round's screen is only made when the run
    // starts, after this call has returned.
    options_.firstScreen = [=] { return ::StartRound(profile, stage, round); };
}

std::vector<std::string> GameHarnessFixture::UntilMiniGame(const std::string& name) {
    return {"frames 90",       "play 200",  "expect minigame.active " + name,
            "dump start.json", "frames 30", "expect minigame.hint 1"};
}
