/*
 * Fits the stage dialog's one-button menu into the dialog framework: it builds the menu, places it
 * at the bottom, sizes the dialog with ButtonGap, and Manage closes it on OK.
 */
#include "cards/TStageDialog.h"

#include "cards/StageDialogs.h"
#include "ui/TMenu.h"

void TStageDialog::MenuCreate(int) {
    Menu = StageDialogMenu();
    MenuPosition();
}

void TStageDialog::CalcSize() {
    CalcSizeForCaptionAndMenu(ButtonGap);
}

void TStageDialog::MenuPosition() {
    PlaceMenuAtBottom();
}

int TStageDialog::Manage() {
    int result = 0;
    if (ManageKindStart(result)) return result;
    // A result from ManageKindStart wins. Otherwise a click on OK returns what Close(2) gives, and
    // 0 means still open.
    return Menu && Menu->Clicked("OK") ? Close(2) : 0;
}
