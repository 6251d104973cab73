#include "CardGameWorld.h"

#include "app/GameEntry.h"
#include "app/Globals.h"
#include "cards/TGameScreen.h"
#include "screens/GameSetup.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

bool CardGameWorld::Open(const std::string& dataDir, bool realClock) {
    char tmpl[] = "/tmp/dustrunner-cards-XXXXXX";
    home = mkdtemp(tmpl);
    std::error_code ec;
    oldCwd_ = fs::current_path(ec).string();
    // The data folder lies beside the program: its parent is the working folder.
    fs::current_path(fs::path(dataDir).parent_path(), ec);
    if (ec || !fs::is_directory(dataDir)) return false;
    platform::PlatformOptions o;
    o.headless = true;
    o.realClock = realClock;
    o.dataHome = home;
    platform = platform::Platform::Create(o);
    if (!platform) return false;
    platform::InstallServices(platform.get());
    // The game's own start-up, with its assets loaded at once instead of behind the loading screen.
    InstallGame(options_);
    options_.loadGame = [](bool) { LoadGameAssets(); };
    game = CreateGame(*platform);
    StartGame(options_);
    return true;
}

void CardGameWorld::Close() {
    if (Game && game) {
        if (GameScreen && Game->CurrentTScreen == GameScreen) GameScreen->Kill();
        ReleaseGame(*platform, options_);
        Game->Kill();
        Game = nullptr;
    }
    game.reset();
    if (platform) platform::InstallServices(nullptr);
    platform.reset();
    std::error_code ec;
    if (!oldCwd_.empty()) fs::current_path(oldCwd_, ec);
    if (!home.empty()) fs::remove_all(home, ec);
    home.clear();
    oldCwd_.clear();
}
