/*
 * Sets up and tears down a headless game on the data folder for card tests and benchmarks. Open
 * makes a temporary home, moves into the data folder's parent and creates and installs the
 * platform. It then sets the screen and input globals and builds the game, channels, banks, fonts,
 * particle lists, game objects, graphics and assets. Close releases them, restores the working
 * folder and deletes the home. Close clears what it released, so it can run after a failed Open
 * and again from the destructor.
 */
#include "CardGameWorld.h"

#include "app/GameEntry.h"
#include "app/Globals.h"
#include "app/Keys.h"
#include "audio/TSoundBank.h"
#include "cards/TGameScreen.h"
#include "gfx/TImageBank.h"
#include "gfx/TParticleList.h"
#include "screens/GameSetup.h"
#include "ui/GameFonts.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

bool CardGameWorld::Open(const std::string& dataDir, bool realClock) {
    char tmpl[] = "/tmp/dustrunner-cards-XXXXXX";
    home = mkdtemp(tmpl);
    std::error_code ec;
    // Saved so Close can move back to it.
    oldCwd_ = fs::current_path(ec).string();
    // The data folder lies beside the program: its parent is the working folder.
    fs::current_path(fs::path(dataDir).parent_path(), ec);
    // On false, the home and the saved folder are already set; Close restores the folder and
    // deletes the home.
    if (ec || !fs::is_directory(dataDir)) return false;
    platform::PlatformOptions o;
    o.headless = true;
    o.realClock = realClock;
    o.dataHome = home;
    platform = platform::Platform::Create(o);
    if (!platform) return false;
    platform::InstallServices(platform.get());
    ScreenWidth = 800;
    ScreenHeight = 600;
    FlipSync = 1;
    ErrorsOnScreen = 0;
    UsePlatformInput = 0;
    FlushKeys();
    game = std::make_unique<TGame>();
    Game = game.get();
    Game->FullScreen = 0;
    Game->SetSubPathWrapper(kSharedSubPath);
    Game->Init(0);
    Game->ChannelsCreate(16);
    ImageBank = std::make_shared<TImageBank>();
    ImageBank->SetPath(Game->ImagePath);
    SoundBank = std::make_shared<TSoundBank>();
    SoundBank->SetPath(Game->SoundPath);
    LoadGameFonts(Game->DataPrefix + "data/fonts/");
    CreateSharedParticleLists();
    CreateGameObjects();
    Game->GraphicsCreate();
    LoadGameAssets();
    return true;
}

void CardGameWorld::Close() {
    if (Game && game) {
        // The game screen is killed only when it is the current screen.
        if (GameScreen && Game->CurrentTScreen == GameScreen) GameScreen->Kill();
        Game->CurrentTScreen.reset();
        Game->DestinationTScreen.reset();
        Game->LastTScreen.reset();
        ReleaseGameObjects();
        ImageBank.reset();
        SoundBank.reset();
        KillGameFonts();
        ReleaseSharedParticleLists();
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
