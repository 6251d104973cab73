// The game program.
#include "app/GameEntry.h"
#include "platform/CloseSignals.h"
#include "platform/Platform.h"
#include "platform/SdlDisplay.h"
#include "platform/TestClock.h"
#include "screens/GameSetup.h"

#include <cstdio>
#include <filesystem>

int main() {
    // From here on, SIGTERM and SIGINT close the game through its normal exit.
    platform::InstallCloseSignals();
    platform::PlatformOptions options;
    options.headless = platform::HeadlessRequested();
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
    // The data folder lies beside the program; its paths are relative to the program's folder.
    std::error_code ec;
    std::filesystem::current_path(p->system().ProgramDir(), ec);
    GameOptions game;
    InstallGame(game);
    const int code = RunGame(*p, game);
    if (LastRunWasSecondCopy()) std::fprintf(stderr, "dustrunner: %s\n", kSecondCopyMessage);
    return code;
}
