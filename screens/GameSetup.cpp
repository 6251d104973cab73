#include "screens/GameSetup.h"

#include "app/GameEntry.h"
#include "app/Globals.h"
#include "app/ScriptRunner.h"
#include "app/StateDump.h"
#include "app/TGame.h"
#include "cards/CardGameHarness.h"
#include "cards/LevelSelectHarness.h"
#include "cards/PlayerProfile.h"
#include "cards/StageHarness.h"
#include "cards/TGameScreen.h"
#include "cards/TLevelCompleteScreen.h"
#include "cards/TLevelSelectScreen.h"
#include "cards/TPlayer.h"
#include "gfx/TLoadingScreen.h"
#include "minigames/MiniGameCommands.h"
#include "minigames/TBowGame.h"
#include "minigames/TCanGame.h"
#include "minigames/TDuckGame.h"
#include "minigames/TFindTheBandit.h"
#include "minigames/TMiniGameShootingBags.h"
#include "minigames/TShootOut.h"
#include "platform/FileAccess.h"
#include "players/ProfileName.h"
#include "players/TProfile.h"
#include "screens/AssetLists.h"
#include "screens/FinaleHarness.h"
#include "screens/FrontDoorHarness.h"
#include "screens/FrontEndHarness.h"
#include "screens/TGameFinishedScreen.h"
#include "screens/TGameMenu.h"
#include "screens/TIntroScreen.h"
#include "screens/TOptionsScreen.h"
#include "screens/TSplashScreen.h"
#include "screens/TStatsScreen.h"
#include "screens/TTitleScreen.h"
#include "store/StoreHarness.h"
#include "store/TGeneralStore.h"
#include "store/TItems.h"

#include <algorithm>

namespace {
int stateProvider = 0, stageStateProvider = 0, mapStateProvider = 0, storeStateProvider = 0,
    frontEndStateProvider = 0, frontDoorStateProvider = 0, finaleStateProvider = 0;
std::shared_ptr<TGeneralStore> GeneralStore;

// A close request: a round that has ended is settled (booked first when the level complete screen has
// not been reached yet), never saved half-way; during a round the player's record is saved as it stands.
void SaveOnExit() {
    if (!GameScreen || !Game->CurrentProfile) return;
    auto& complete = LevelCompleteScreen;
    if (complete && Game->CurrentTScreen == GameScreen && Game->DestinationTScreen == complete &&
        complete->firstShow == 1)
        complete->BookRound();
    if (complete && complete->SettlementPending()) {
        complete->Settle();
        return;
    }
    GameScreen->Player->WriteProfile(Game->CurrentProfile.get());
}

// A test's first screen replaces the way in: what the title's first load set up while the data loaded
// (the name prompt of an empty home, the player manager) goes, and the title decides again when it is
// entered.
void ForgetTitleFirstLoad() {
    if (TitleScreen) TitleScreen->Kill();
}

// The profile NAME becomes the current one (made with fresh progress when it has no file yet) and the
// player's record is read from it; a stage and a round above 0 are chosen (a locked stage is opened) and
// saved.
TPlayer& PrepareProfile(const std::string& profile, int stage, int round) {
    ForgetTitleFirstLoad();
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
    return player;
}
} // namespace

void CreateGameObjects() {
    GameScreen = std::make_shared<TGameScreen>();
    GameScreen->MiniGames[0] = std::make_shared<TMiniGameShootingBags>();
    GameScreen->MiniGames[14 - TGameScreen::kFirstSpecialValue] = std::make_shared<TBowGame>();
    GameScreen->MiniGames[15 - TGameScreen::kFirstSpecialValue] = std::make_shared<TDuckGame>();
    GameScreen->MiniGames[16 - TGameScreen::kFirstSpecialValue] = std::make_shared<TCanGame>();
    GameScreen->MiniGames[17 - TGameScreen::kFirstSpecialValue] = std::make_shared<TShootOut>();
    GameScreen->MiniGames[18 - TGameScreen::kFirstSpecialValue] = std::make_shared<TFindTheBandit>();
    LevelCompleteScreen = std::make_shared<TLevelCompleteScreen>();
    LevelSelectScreen = std::make_shared<TLevelSelectScreen>();
    LevelCompleteScreen->LevelSelect = LevelSelectScreen;
    GeneralStore = std::make_shared<TGeneralStore>();
    GeneralStore->Destination = LevelSelectScreen;
    LevelSelectScreen->StoreScreen = GeneralStore;
    TPlayer::CreateItemsFunction = [](TPlayer& player) -> std::shared_ptr<TInventory> {
        return TItems::CreateFor(player);
    };
    GameScreen->RoundEndDestination = [] {
        LevelCompleteScreen->firstShow = 1;
        return std::static_pointer_cast<TScreen>(LevelCompleteScreen);
    };
    // The front end: the title leads to the stage map, the store and the options (each of the last two
    // returns to whoever entered it); the card game's menu, the stage map's "menu" and the level complete
    // screen's "menu" lead back to it. Escape opens the in-game menu over a round.
    TitleScreen = std::make_shared<TTitleScreen>();
    OptionsScreen = std::make_shared<TOptionsScreen>();
    GameMenu = std::make_shared<TGameMenu>();
    TitleScreen->LevelSelect = LevelSelectScreen;
    TitleScreen->Store = GeneralStore;
    TitleScreen->Options = OptionsScreen;
    GameScreen->TitleScreen = TitleScreen;
    GameScreen->InGameMenu = GameMenu;
    GameMenu->Options = OptionsScreen;
    GameMenu->Title = TitleScreen;
    LevelCompleteScreen->TitleScreen = TitleScreen;
    IntroScreen = std::make_shared<TIntroScreen>();
    // The title's "stats" opens the statistics, which lead back to it; the last stage won leads to the
    // closing scene, which ends on the title screen.
    StatsScreen = std::make_shared<TStatsScreen>();
    TitleScreen->Stats = StatsScreen;
    FinaleScreen = std::make_shared<TGameFinishedScreen>();
    LevelCompleteScreen->FinaleScreen = FinaleScreen;
    ProfileCreateFunction = CreateProfileExtra;
    Game->SaveProfileFunction = SaveOnExit;
    stateProvider = StateDump::AddProvider(AddCardGameState);
    stageStateProvider = StateDump::AddProvider(AddStageState);
    mapStateProvider = StateDump::AddProvider(AddLevelSelectState);
    storeStateProvider = StateDump::AddProvider(AddStoreState);
    frontEndStateProvider = StateDump::AddProvider(AddFrontEndState);
    frontDoorStateProvider = StateDump::AddProvider(AddFrontDoorState);
    finaleStateProvider = StateDump::AddProvider(AddFinaleState);
    AddCardGameCommands();
    AddStoreCommands();
    AddMiniGameCommands();
    AddLevelSelectCommands();
}

void LoadGameAssets() {
    LoadSounds();
    LoadImages();
}

void EnterGame(bool splash) {
    ForgetSplashes();
    if (splash) ShowSplashes();
    LoadData();
}

void ReleaseGameObjects() {
    RemoveCardGameCommands();
    RemoveMiniGameCommands();
    RemoveStoreCommands();
    RemoveLevelSelectCommands();
    for (int* id : {&stateProvider, &stageStateProvider, &mapStateProvider, &storeStateProvider,
                    &frontEndStateProvider, &frontDoorStateProvider, &finaleStateProvider}) {
        if (*id) StateDump::RemoveProvider(*id);
        *id = 0;
    }
    if (Game) {
        Game->SaveProfileFunction = nullptr;
        Game->CurrentProfile.reset();
    }
    ProfileCreateFunction = nullptr;
    if (StatsScreen) StatsScreen->Destination.reset();
    StatsScreen.reset();
    FinaleScreen.reset();
    LevelCompleteScreen.reset();
    // The front end's screens lead to each other and to the card game.
    if (TitleScreen)
        TitleScreen->LevelSelect = TitleScreen->Store = TitleScreen->Options = TitleScreen->Stats = nullptr;
    if (OptionsScreen) OptionsScreen->Destination.reset();
    if (GameMenu) GameMenu->Options = GameMenu->Title = nullptr;
    if (GameScreen) GameScreen->InGameMenu.reset();
    if (Game && Game->LoadingScreen) Game->LoadingScreen->Destination.reset();
    if (IntroScreen) IntroScreen->Destination.reset();
    IntroScreen.reset();
    TitleScreen.reset();
    OptionsScreen.reset();
    GameMenu.reset();
    // The store and the map lead to each other.
    if (LevelSelectScreen) LevelSelectScreen->StoreScreen.reset();
    if (GeneralStore) GeneralStore->Destination.reset();
    GeneralStore.reset();
    TPlayer::CreateItemsFunction = nullptr;
    LevelSelectScreen.reset();
    GameScreen.reset();
}

void InstallGame(GameOptions& options) {
    options.createGame = CreateGameObjects;
    options.loadGame = EnterGame;
    options.releaseGame = ReleaseGameObjects;
}

void InstallGame(HarnessOptions& options) {
    options.createGame = CreateGameObjects;
    options.loadGame = EnterGame;
    options.releaseGame = ReleaseGameObjects;
}

std::shared_ptr<TScreen> StartRound(const std::string& profile, int stage, int round) {
    PrepareProfile(profile, stage, round);
    // A stage or round asked for is dealt afresh; without them the round left in play comes back.
    if (stage > 0 || round > 0) TGameScreen::DropKeptRound();
    return GameScreen->PlayScreen();
}

std::shared_ptr<TScreen> StartTitle(const std::string& profile) {
    ForgetTitleFirstLoad();
    if (!profile.empty()) {
        PrepareProfile(profile, 0, 0);
        Game->IniUpdate(1);
    }
    return TitleScreen;
}

std::shared_ptr<TScreen> StartLevelComplete(const std::string& profile, int stage, int round, int cash) {
    PrepareProfile(profile, stage, round);
    TGameScreen::DropKeptRound();
    auto& player = *GameScreen->Player;
    // The player as the round left it: the record of the profile, the round's counters, its cash.
    GameScreen->setUpLevelObjectives();
    GameScreen->objectiveMetInRound = 0;
    player.NewLevelStats();
    player.RoundScore = cash;
    LevelCompleteScreen->firstShow = 1;
    return LevelCompleteScreen;
}

std::shared_ptr<TScreen> StartLevelSelect(const std::string& profile, int stage, int round) {
    PrepareProfile(profile, stage, round);
    return LevelSelectScreen;
}

std::shared_ptr<TScreen> StartStore(const std::string& profile, int stage, int round) {
    PrepareProfile(profile, stage, round);
    GeneralStore->Destination = LevelSelectScreen;
    return GeneralStore;
}

std::shared_ptr<TScreen> StartMiniGame(const std::string& profile, int stage, int round, int value) {
    // Always a fresh deal, with the mini-game over it.
    PrepareProfile(profile, stage, round);
    TGameScreen::DropKeptRound();
    GameScreen->StartMiniGameAfterDeal(value);
    return GameScreen;
}

std::shared_ptr<TScreen> StartStats(const std::string& profile) {
    PrepareProfile(profile, 0, 0);
    StatsScreen->Destination = TitleScreen;
    return StatsScreen;
}

std::shared_ptr<TScreen> StartFinale(const std::string& profile) {
    PrepareProfile(profile, 0, 0);
    return FinaleScreen;
}
