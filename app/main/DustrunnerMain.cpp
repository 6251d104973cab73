// The game program.
#include "app/GameEntry.h"
#include "platform/Platform.h"
#include "screens/GameSetup.h"

#include <cstdio>
#include <filesystem>

int main() {
    platform::PlatformOptions options;
    options.headless = platform::HeadlessRequested();
    std::string error;
    auto p = platform::Platform::Create(options, &error);
    if (!p) {
        std::fprintf(stderr, "dustrunner: %s\n", error.c_str());
        return 2;
    }
    // The data folder lies beside the program; its paths are relative to the program's folder.
    std::error_code ec;
    std::filesystem::current_path(p->system().ProgramDir(), ec);
    GameOptions game;
    InstallGame(game);
    return RunGame(*p, game);
}
