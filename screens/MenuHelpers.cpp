/*
 * Builds the shared "ok" button, marked as the menu's OK button and placed near the screen's
 * bottom.
 */
#include "screens/MenuHelpers.h"

#include "app/Globals.h"
#include "ui/TMenu.h"

void AddOkButton(TMenu& menu) {
    auto ok = menu.AddNew("ok", "okMO", "", 0, 0, 1);
    ok->OKButton = 1;
    ok->CentreX(static_cast<float>(ScreenHeight - ok->h - 15));
}
