#include "app/TGame.h"

#include "players/TProfile.h"

// Called when the program ends on a screen that holds unsaved play (a close request or the quit key).
void TGame::SaveCurrentProfile() {
    if (!CurrentProfile) return;
    if (SaveProfileFunction)
        SaveProfileFunction();
    else
        CurrentProfile->Save();
}
