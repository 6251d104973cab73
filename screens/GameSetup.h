#pragma once

#include <memory>
#include <string>

struct GameOptions;
class TScreen;

// The game's objects and how they are wired, at start-up: the card game screen and the screens around it,
// the mini-games in their slots, the profile hooks. The program and the harness call these through the
// game hooks of their options.

// Makes and wires every object (after the banks, fonts and particle lists exist).
void CreateGameObjects();
// Loads the shared sounds and pictures into the banks (once the display is open), without the loading
// screen (test worlds).
void LoadGameAssets();
// The way into the game once the display is open: the splash pictures when `splash` is true, then every
// asset behind the loading screen, which becomes the current screen.
void EnterGame(bool splash);
// Lets every object go (at shutdown).
void ReleaseGameObjects();
// Fills the game hooks of the options with the three steps above.
void InstallGame(GameOptions& options);
