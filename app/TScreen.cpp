/*
 * Gives every screen its shared steps: PreStart enters a screen, either fully through Load and
 * Start or, when StopInit is 1, through CoreStart alone, which makes it the current screen and
 * drops input left over from before; Logic and Draw then run each tick, and Kill releases what was
 * loaded.
 */
#include "app/TScreen.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "app/TGame.h"
#include "gfx/TGameImage.h"
#include "gfx/TSprite.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "ui/TMenu.h"
#include "ui/TMousePointer.h"

void TScreen::ImageLoad(const std::string& file, int flags) {
    Image = std::make_shared<TGameImage>();
    Image->Load(Game->ImagePath + file, flags, 0);
}

void TScreen::HeaderLoad(const std::string& file, float x, float y) {
    Header = TSprite::Create(TGameImage::Create(Game->ImagePath + file + Ext, -1, 1), x, y);
}

void TScreen::PreStart() {
    if (StopInit == 1) {
        CoreStart();
    } else {
        Load();
        Start();
    }
}

// Clearing both flags makes the next entry run Load and Start again.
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
    if (Menu) Menu->ManageNoSound();
    FlushKeysAndMouse();
    Game->Mouse->ClearButtons();
    Game->FixedRateLogic.Init();
}

void TScreen::Kill() {
    Image.reset();
    Header.reset();
    if (Menu) Menu->Kill();
    Menu.reset();
}

int TScreen::Logic() {
    if (Menu) Menu->Manage();
    return 0;
}

// Drawn back to front: the background opaquely, then the header blended, then the menu on top.
void TScreen::Draw() {
    auto& d = platform::Services().display();
    if (Image && Image->image) {
        d.SetBlend(platform::Blend::Solid);
        Image->image->Draw(d, 0, 0, 0);
    }
    if (Header) {
        d.SetBlend(platform::Blend::Alpha);
        Header->Draw();
    }
    if (Menu) Menu->Draw(0, 0);
}

int TScreen::SetEscDestination() {
    Game->DestinationTScreen = Game->ExitScreen;
    return 0;
}
