#include "screens/GameSetup.h"

#include "app/GameEntry.h"
#include "app/Globals.h"
#include "app/TGame.h"
#include "cards/PlayerProfile.h"
#include "cards/TGameScreen.h"
#include "cards/TLevelCompleteScreen.h"
#include "cards/TLevelSelectScreen.h"
#include "cards/TPlayer.h"
#include "gfx/TLoadingScreen.h"
#include "minigames/TBowGame.h"
#include "minigames/TCanGame.h"
#include "minigames/TDuckGame.h"
#include "minigames/TFindTheBandit.h"
#include "minigames/TMiniGameShootingBags.h"
#include "minigames/TShootOut.h"
#include "players/TProfile.h"
#include "screens/AssetLists.h"
#include "screens/TGameFinishedScreen.h"
#include "screens/TGameMenu.h"
#include "screens/TIntroScreen.h"
#include "screens/TOptionsScreen.h"
#include "screens/TSplashScreen.h"
#include "screens/TStatsScreen.h"
#include "screens/TTitleScreen.h"
#include "store/TGeneralStore.h"
#include "store/TItems.h"

#include <algorithm>

namespace {
std::shared_ptr<TGeneralStore> GeneralStore;

// A close request: a round that has ended is settled (booked first when the level complete screen has
// not been reached yet), never saved half-way; during a round the round is kept as it stands (its moves on
// their way as landed) and the player's record is saved.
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
    GameScreen->KeepRoundAsItStands();
    GameScreen->Player->WriteProfile(Game->CurrentProfile.get());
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
