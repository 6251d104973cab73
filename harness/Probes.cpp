/*
 * Registers and unregisters the harness's state providers and commands. AddProbes clears whatever
 * an earlier call added. It then registers the framework providers and the app commands, and with
 * wholeGame the game-layer providers and commands as well. Provider ids are kept in providers so
 * RemoveProbes can drop them, and commandsAdded records whether the game commands must be removed.
 */
#include "harness/Probes.h"

#include "harness/AppProbe.h"
#include "harness/AudioProbe.h"
#include "harness/CardsProbe.h"
#include "harness/GfxProbe.h"
#include "harness/MiniGamesProbe.h"
#include "harness/ScreensProbe.h"
#include "harness/StateDump.h"
#include "harness/StoreProbe.h"
#include "harness/UiProbe.h"

#include <vector>

namespace {
std::vector<int> providers;
bool commandsAdded = false;
} // namespace

void AddProbes(bool wholeGame) {
    // Because of this, a second call replaces the probes instead of registering them twice.
    RemoveProbes();
    // In this order in a dump: the framework first, then the game layer by layer.
    for (auto provider : {AddCoreState, AddSettingsState, AddAudioState, AddVisualState, AddUiState})
        providers.push_back(StateDump::AddProvider(provider));
    AddAppCommands();
    if (!wholeGame) return;
    for (auto provider : {AddMiniGameState, AddCardGameState, AddStageState, AddLevelSelectState,
                          AddStoreState, AddFrontEndState, AddFrontDoorState, AddFinaleState})
        providers.push_back(StateDump::AddProvider(provider));
    AddCardGameCommands();
    AddStoreCommands();
    AddMiniGameCommands();
    commandsAdded = true;
}

void RemoveProbes() {
    for (int id : providers)
        StateDump::RemoveProvider(id);
    providers.clear();
    RemoveAppCommands();
    if (!commandsAdded) return;
    RemoveCardGameCommands();
    RemoveStoreCommands();
    RemoveMiniGameCommands();
    commandsAdded = false;
}
