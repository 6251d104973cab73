#pragma once

#include "harness/StateDump.h"

// The mini-games in the script harness.
//
// State values under "minigame.": active (the shown game's name, empty when none), score, time (the
// clock's seconds), bullets, reloading, reloadShown, intro, outro, fading, hint (1 while a hint dialog is
// open), inPlay, finish, the menu buttons' centres (button.reload.x/y) and the targets with their centres
// (targets, target.N.x/y).
//
// Commands, added while the game's objects exist:
//   shoot X Y  a click at (X, Y) in the running mini-game, once it is in play (after its fade-in and its
//              "start" zoom) and takes a click (not while the archer walks in or a square turns over); an
//              open hint dialog is answered with its button first.
//   shoot      the same, aimed: at the first target inside the window (the window's centre when there is
//              none), or at the RELOAD button when the gun is empty, target practice's SHOOT button once
//              the archer may shoot, find the bandit's first covered square; waits out a reload.
//   shoot all  aimed shots one after another until the game has ended and gone; nothing when no game is
//              shown (a script can play a round's mini-game whether or not its special card has come).
void AddMiniGameState(StateDump::Entries& entries);
void AddMiniGameCommands();
void RemoveMiniGameCommands();
