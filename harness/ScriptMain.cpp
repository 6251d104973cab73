// The scripted harness: runs the real game headless from a script.
#include "harness/FirstScreens.h"
#include "harness/ProbeHelpers.h"
#include "harness/ScriptRunner.h"
#include "platform/CloseSignals.h"
#include "platform/Platform.h"
#include "players/ProfileName.h"
#include "screens/GameSetup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {
// Printed for an unknown option, a missing option value or a --start combination that is not
// allowed; each of these then exits with 1.
void Usage() {
    std::fprintf(
        stderr,
        "usage: dustrunner-script [--data DIR] [--home DIR] [--seed N] [--no-splash] [--framework-only] "
        "[--fast]\n"
        "                         [--start game|levelcomplete|levelselect|store|stats|finale|minigame V\n"
        "                         --profile NAME [--stage N] [--round N] [--cash N]]\n"
        "                         [--start title [--profile NAME]] [--script FILE]\n"
        "Runs the game headless from a script (standard input when no --script is given).\n"
        "--start title begins with the title screen as on the program's first start, with the profile\n"
        "NAME as the remembered one (made when missing); without --profile, with what the home holds\n"
        "(an empty home: the name prompt of a first launch);\n"
        "--start game begins with a round of the card game for the profile NAME (made when missing);\n"
        "--start levelcomplete with the level complete screen after that round, N dollars won in it;\n"
        "--start levelselect with the stage map for it;\n"
        "--start store with the general store for it (\"back\" leads to the stage map);\n"
        "--start stats with its statistics, --start finale with the closing scene (\"ok\" leads to the\n"
        "title screen in both);\n"
        "--start minigame V with the mini-game of the special card V (13 to 18) over the freshly dealt\n"
        "table; when it ends, the round goes on.\n"
        "--fast runs the game as fast as the processor allows: frames are drawn only when the script reads\n"
        "their pixels (shot, windowshot, a check of drawn pixels).\n");
}
} // namespace

int main(int argc, char** argv) {
    // SIGTERM and SIGINT close the game as a close request does.
    platform::InstallCloseSignals();
    HarnessOptions options;
    std::string script = "-";
    std::string start, profile;
    int stage = 0, round = 0, cash = 0, special = 0;
    bool cashSet = false;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        // Takes the next argument as the option's value and advances i past it; a missing value
        // ends the program with status 1 after the usage text.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                Usage();
                std::exit(1);
            }
            out = argv[++i];
        };
        if (a == "--data") {
            value(options.dataDir);
        } else if (a == "--home") {
            value(options.home);
        } else if (a == "--seed") {
            std::string s;
            value(s);
            options.seedSet = true;
            // Text that strtoul cannot read gives seed 0, and a leading number is read up to its
            // first other character ("12x" gives 12); seedSet is set either way.
            options.seed = static_cast<unsigned>(std::strtoul(s.c_str(), nullptr, 10));
        } else if (a == "--no-splash") {
            options.noSplash = true;
        } else if (a == "--fast") {
            options.fast = true;
        } else if (a == "--framework-only") {
            options.frameworkOnly = true;
        } else if (a == "--script") {
            value(script);
        } else if (a == "--start") {
            value(start);
            // minigame needs a second value, the special card, which must be a whole number from
            // 13 to 18.
            if (start == "minigame") {
                std::string v;
                value(v);
                if (!ParseWhole(v, special) || special < 13 || special > 18) {
                    std::fprintf(stderr,
                                 "dustrunner-script: --start minigame takes a card value from 13 to 18\n");
                    return 1;
                }
            }
        } else if (a == "--profile") {
            value(profile);
        } else if (a == "--cash") {
            std::string s;
            value(s);
            if (!ParseWhole(s, cash) || cash < 0 || cash > 1000000) {
                std::fprintf(stderr, "dustrunner-script: --cash takes a number from 0 to 1000000\n");
                return 1;
            }
            cashSet = true;
        } else if (a == "--stage" || a == "--round") {
            std::string s;
            value(s);
            // n refers to whichever variable the option fills, so one check serves both options; 0
            // in either means it was not given.
            int& n = a == "--stage" ? stage : round;
            if (!ParseWhole(s, n) || n < 1 || n > 10) {
                std::fprintf(stderr, "dustrunner-script: %s takes a number from 1 to 10\n", a.c_str());
                return 1;
            }
        } else {
            Usage();
            return 1;
        }
    }
    // title accepts only an optional valid --profile: any stage, round, cash or framework-only
    // flag is refused, and an empty profile skips the name check.
    if (start == "title") {
        std::string why;
        // A CheckProfileName result other than 1 fails, and a non-empty why is appended to the
        // message.
        if (stage || round || cashSet || (!profile.empty() && CheckProfileName(profile, why) != 1) ||
            options.frameworkOnly) {
            std::fprintf(stderr, "dustrunner-script: --start title takes only --profile NAME%s%s\n",
                         why.empty() ? "" : ": ", why.c_str());
            return 1;
        }
        // profile is captured by value, so the callback does not depend on main's locals.
        options.firstScreen = [profile] { return StartTitle(profile); };
    } else if (!start.empty() || !profile.empty() || stage || round || cashSet) {
        std::string why;
        if ((start != "game" && start != "levelcomplete" && start != "levelselect" && start != "minigame" &&
             start != "store" && start != "stats" && start != "finale") ||
            (cashSet && start != "levelcomplete")) {
            Usage();
            return 1;
        }
        // Every start here needs a valid profile. --framework-only is refused, since InstallGame
        // is skipped under it.
        if (options.frameworkOnly || CheckProfileName(profile, why) != 1) {
            std::fprintf(stderr, "dustrunner-script: --start %s needs --profile NAME%s%s\n", start.c_str(),
                         why.empty() ? "" : ": ", why.c_str());
            return 1;
        }
        if (start == "game")
            options.firstScreen = [profile, stage, round] { return StartRound(profile, stage, round); };
        else if (start == "levelselect")
            options.firstScreen = [profile, stage, round] { return StartLevelSelect(profile, stage, round); };
        else if (start == "store")
            options.firstScreen = [profile, stage, round] { return StartStore(profile, stage, round); };
        else if (start == "stats")
            options.firstScreen = [profile] { return StartStats(profile); };
        else if (start == "finale")
            options.firstScreen = [profile] { return StartFinale(profile); };
        else if (start == "minigame")
            options.firstScreen = [profile, stage, round, special] {
                return StartMiniGame(profile, stage, round, special);
            };
        else
            options.firstScreen = [profile, stage, round, cash] {
                return StartLevelComplete(profile, stage, round, cash);
            };
    }
    // The game layer is installed only without --framework-only, and this happens before the data
    // and home directories are settled.
    if (!options.frameworkOnly) InstallGame(options);
    std::error_code ec;
    // /proc/self/exe resolves to the running program on Linux; on failure ec is set and the data
    // directory stays as given.
    auto program = std::filesystem::canonical("/proc/self/exe", ec);
    // Without --data, the data directory beside the program is used, so /opt/x/bin/prog gives
    // /opt/x/bin/data.
    if (options.dataDir.empty() && !ec) options.dataDir = (program.parent_path() / "data").string();
    // A relative --home is made absolute against the current directory; on failure the result is
    // an empty path.
    if (!options.home.empty()) options.home = std::filesystem::absolute(options.home, ec).string();

    std::vector<std::string> lines;
    std::string error;
    if (!ReadScriptLines(script, lines, &error)) {
        std::fprintf(stderr, "dustrunner-script: %s\n", error.c_str());
        return 1;
    }
    // current_path with an error code yields an empty path on failure.
    ScriptRunner runner(lines, std::filesystem::current_path(ec).string());
    int code = runner.Run(options);
    // On failure the runner's message is printed with the script's name, or "stdin" for the
    // default "-"; the runner's code becomes the exit status.
    if (code != 0)
        std::fprintf(stderr, "dustrunner-script: %s: %s\n", script == "-" ? "stdin" : script.c_str(),
                     runner.Message().c_str());
    return code;
}
