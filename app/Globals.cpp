/*
 * Storage and start values of the program-wide settings.
 */
#include "app/Globals.h"

TGame* Game = nullptr;
int ScreenWidth = 800;
int ScreenHeight = 600;
int StartupStage = 0;
int ErrorsOnScreen = 0;
int FlipSync = 1;
int DefaultFadeLength = 500;
float LogicDelta = 0.0f;
