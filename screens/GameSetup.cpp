#include "screens/GameSetup.h"

#include "app/GameEntry.h"
#include "app/Globals.h"
#include "app/ScriptRunner.h"
#include "app/StateDump.h"
#include "app/TGame.h"
#include "cards/CardGameHarness.h"
#include "cards/PlayerProfile.h"
#include "cards/TGameScreen.h"
#include "cards/TPlayer.h"
#include "minigames/MiniGameCommands.h"
#include "minigames/TBowGame.h"
#include "minigames/TFindTheBandit.h"
#include "minigames/TMiniGameShootingBags.h"
#include "platform/FileAccess.h"
#include "players/ProfileName.h"
#include "players/TProfile.h"
#include "screens/AssetLists.h"
#include "screens/THandOverScreen.h"

#include <algorithm>

namespace {
int stateProvider = 0;
std::shared_ptr<THandOverScreen> HandOver;
} // namespace

void CreateGameObjects() {
    GameScreen = std::make_shared<TGameScreen>();
    GameScreen->MiniGames[0] = std::make_shared<TMiniGameShootingBags>();
    GameScreen->MiniGames[1] = std::make_shared<TBowGame>();
    GameScreen->MiniGames[5] = std::make_shared<TFindTheBandit>();
    HandOver = std::make_shared<THandOverScreen>();
    GameScreen->RoundEndDestination = [] {
        HandOver->firstShow = 1;
        return std::static_pointer_cast<TScreen>(HandOver);
    };
    ProfileCreateFunction = CreateProfileExtra;
    // A close request during a round saves the player's record with the profile.
    Game->SaveProfileFunction = [] {
        if (GameScreen && Game->CurrentProfile) GameScreen->Player->WriteProfile(Game->CurrentProfile.get());
    };
    stateProvider = StateDump::AddProvider(AddCardGameState);
    AddCardGameCommands();
    AddMiniGameCommands();
}

void LoadGameAssets() {
    LoadSounds();
    LoadImages();
}

void ReleaseGameObjects() {
    RemoveCardGameCommands();
    RemoveMiniGameCommands();
    if (stateProvider) StateDump::RemoveProvider(stateProvider);
    stateProvider = 0;
    if (Game) {
        Game->SaveProfileFunction = nullptr;
        Game->CurrentProfile.reset();
    }
    ProfileCreateFunction = nullptr;
    HandOver.reset();
    GameScreen.reset();
}

void InstallGame(GameOptions& options) {
    options.createGame = CreateGameObjects;
    options.loadGame = LoadGameAssets;
    options.releaseGame = ReleaseGameObjects;
}

void InstallGame(HarnessOptions& options) {
    options.createGame = CreateGameObjects;
    options.loadGame = LoadGameAssets;
    options.releaseGame = ReleaseGameObjects;
}

std::shared_ptr<TScreen> StartRound(const std::string& profile, int stage, int round) {
    if (platform::FileExists(ProfileFilePath(profile)))
        OpenPlayerProfile(profile);
    else
        CreatePlayerProfile(profile);
    auto& player = *GameScreen->Player;
    player.InitStats();
    player.ReadProfile(Game->CurrentProfile.get(), 0);
    if (stage > 0) {
        player.Level = std::min(stage, Game->MaxLevels);
        player.Unlocked = std::max(player.Unlocked, player.Level);
    }
    if (round > 0) player.SaveData.round = std::min(round, 10);
    player.WriteProfile(Game->CurrentProfile.get());
    return GameScreen;
}
