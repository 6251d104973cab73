// The game program.
#include "app/GameEntry.h"
#include "app/ProgramOptions.h"
#include "app/ReportError.h"
#include "platform/CloseSignals.h"
#include "platform/DataFolder.h"
#include "platform/PathResolver.h"
#include "platform/Platform.h"
#include "platform/SdlDisplay.h"
#include "platform/TestClock.h"
#include "screens/GameSetup.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#ifndef DUSTRUNNER_INSTALLED_DATA
#define DUSTRUNNER_INSTALLED_DATA ""
#endif

namespace fs = std::filesystem;

namespace {
// The name the desktop knows the game by: its launcher (dustrunner-solitaire.desktop), its icon, its
// installed data folder and the class of its window, which lets the task bar put the window with its
// launcher.
const char* const kDesktopName = "dustrunner-solitaire";
} // namespace

int main(int argc, char** argv) {
    const ProgramOptions args = ParseProgramOptions(std::vector<std::string>(argv + 1, argv + argc));
    switch (args.action) {
    case ProgramOptions::Action::Help:
        std::fputs(ProgramUsage().c_str(), stdout);
        return 0;
    case ProgramOptions::Action::Version:
        std::printf("%s\n", ProgramVersion().c_str());
        return 0;
    case ProgramOptions::Action::Refused:
        std::fprintf(stderr, "dustrunner: %s (see --help)\n", args.error.c_str());
        return kBadArguments;
    case ProgramOptions::Action::Run:
        break;
    }
    std::error_code ec;
    // A relative --data names a folder below the one the player started the program in.
    std::string dataDir;
    if (!args.dataDir.empty()) {
        dataDir = fs::absolute(args.dataDir, ec).lexically_normal().string();
        if (ec || !fs::is_directory(dataDir, ec)) {
            std::fprintf(stderr, "dustrunner: no data folder at '%s'\n", args.dataDir.c_str());
            return kBadArguments;
        }
    }

    // From here on, SIGTERM and SIGINT close the game through its normal exit.
    platform::InstallCloseSignals();
    platform::PlatformOptions options;
    options.headless = platform::HeadlessRequested();
    // Headless, no key can ever answer a message box.
    if (options.headless) ErrorsWaitForKey = 0;
    options.windowClass = kDesktopName;
    std::string error;
    auto p = platform::Platform::Create(options, &error);
    if (!p) {
        std::fprintf(stderr, "dustrunner: %s\n", error.c_str());
        return 2;
    }
    // Headless, the clock moves one frame (1000/60 ms) with every picture presented, or no time would
    // pass at all.
    if (auto* clock = p->testClock())
        p->sdlDisplay().SetPresentHook([clock] { clock->Advance(1000.0 / 60.0); });
    // The game's paths are relative to the program's folder; "data/..." leads into the data folder,
    // wherever it was found.
    const std::string programDir = p->system().ProgramDir();
    if (dataDir.empty())
        dataDir = platform::FindDataFolder(programDir, kDesktopName, DUSTRUNNER_INSTALLED_DATA);
    if (!dataDir.empty()) {
        platform::Paths().SetDataFolder(dataDir);
        p->sdlDisplay().SetIconFile(dataDir + "/icon.png");
    }
    fs::current_path(programDir, ec);
    GameOptions game;
    InstallGame(game);
    const int code = RunGame(*p, game);
    if (LastRunWasSecondCopy()) std::fprintf(stderr, "dustrunner: %s\n", kSecondCopyMessage);
    return code;
}
