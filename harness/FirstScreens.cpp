#include "harness/FirstScreens.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "cards/PlayerProfile.h"
#include "cards/TGameScreen.h"
#include "cards/TLevelCompleteScreen.h"
#include "cards/TLevelSelectScreen.h"
#include "cards/TPlayer.h"
#include "platform/FileAccess.h"
#include "players/ProfileName.h"
#include "players/TProfile.h"
#include "screens/TGameFinishedScreen.h"
#include "screens/TStatsScreen.h"
#include "screens/TTitleScreen.h"

#include <algorithm>

namespace {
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
    LevelSelectScreen->StoreScreen->Destination = LevelSelectScreen;
    return LevelSelectScreen->StoreScreen;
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
