#pragma once

// Program-wide values shared by every part of the game.

class TGame;

// The one application object.
extern TGame* Game;

// Logical screen size used by every layout and by the fade and pause overlays.
extern int ScreenWidth;
extern int ScreenHeight;
// Number of the last start-up step reached; shown with a fatal error.
extern int StartupStage;
// 0: fatal messages go to a system message box; 1: they are drawn on the game screen.
extern int ErrorsOnScreen;
// Given to every frame flip: 1 wait for the vertical blank, 0 do not wait, -1 pace by the refresh rate.
extern int FlipSync;
// Fade length in milliseconds used when a caller passes 0.
extern int DefaultFadeLength;
// Fraction of a tick that the current logic tick represents.
extern float LogicDelta;
