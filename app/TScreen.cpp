#include "app/TScreen.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "app/TGame.h"
#include "ui/TMousePointer.h"

void TScreen::PreStart() {
    if (StopInit == 1) {
        CoreStart();
    } else {
        Load();
        Start();
    }
}

void TScreen::ResetStops() {
    StopKill = 0;
    StopInit = 0;
}

void TScreen::Start() {
    Game->Mouse->On();
    Game->IgnoreEscapeKey = 0;
    CoreStart();
}

void TScreen::CoreStart() {
    Game->CurrentTScreen = shared_from_this();
    FlushKeysAndMouse();
    Game->Mouse->ClearButtons();
    Game->FixedRateLogic.Init();
}

void TScreen::Kill() {
    Image.reset();
    Header.reset();
    Menu.reset();
}

void TScreen::Logic() {}

void TScreen::Draw() {}

int TScreen::SetEscDestination() {
    Game->DestinationTScreen = Game->ExitScreen;
    return 0;
}
