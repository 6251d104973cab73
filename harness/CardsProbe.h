#pragma once

#include "harness/StateDump.h"

// The card game, the stage map and the stages in the script harness.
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
//   stage N   chooses stage N on the map as a player does (the pointer held at an edge scrolls the map
//             until the marker shows, then a click on the marker).
//
// The stage map under "stage.": the map's scroll position (ScrollX, ScrollY), the marker under the pointer
// and the chosen one (MOIndex, ClickedIndex: stage - 1, -1 for none), zoom (1 while a zoom runs) and,
// while the map is loaded, every stage's marker by stage number N from 1 to 10: marker.N.x, marker.N.y
// (its centre on the screen) and marker.N.state ("locked", "open", "passed" or "current").
//
// The stages, under "stage.": the objective of the stage being played (objectiveCash, objectivePerfect,
// objectiveTriggerHappy, and objective, the text the player reads), StageStartScore (the stage cash so
// far), the level complete screen's values (roundScore, bonus, totalscore, stageScore, stageComplete,
// continueOK, timetaken, level, round, GameFinished, nextlevel) and the open stage dialogs in the order
// they are answered: dialogs (how many), dialog.N.title, dialog.N.text and the centre of its "OK" button,
// dialog.N.ok.x and dialog.N.ok.y.
void AddCardGameState(StateDump::Entries& entries);
void AddLevelSelectState(StateDump::Entries& entries);
void AddStageState(StateDump::Entries& entries);
void AddCardGameCommands();
void RemoveCardGameCommands();
