#pragma once

#include "app/StateDump.h"

// The card game in the script harness.
//
// State values: the table under "game." (the stock, the pile, every column with its cards, the special
// card, the open hint's text), the player record under "player." (with the bullets on show) and the saved
// progress under "save.".
//
// Commands, added while the game's objects exist:
//   play [N]  N moves (default 1) through real clicks: the first playable exposed card, else the top stock
//             card, else the finish button. Each move waits until its card has landed; an open dialog is
//             answered with its first button. Ends early when the round is over or when a special card
//             has started its mini-game (the script plays it with shoot, then plays on).
//   fire      fires the first resting bullet and waits until its card has landed on the pile.
//   answer    answers the open dialogs with their first button, one after another, until none is left
//             (a stage's reward dialogs on the level complete screen, for instance).
void AddCardGameState(StateDump::Entries& entries);
void AddCardGameCommands();
void RemoveCardGameCommands();
