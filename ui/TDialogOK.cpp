/*
 * Creates a one-button dialog and checks each tick whether it has been answered. Create calls Init
 * before MenuCreate, which builds OK and places the menu at the bottom. Manage lets the shared
 * start handling answer first. After that, Escape or an OK click goes to OKClick, which closes the
 * dialog with 1.
 */
#include "ui/TDialogOK.h"

#include "app/Keys.h"
#include "ui/TLabel.h"
#include "ui/TMenu.h"

std::shared_ptr<TDialogOK> TDialogOK::Create(const std::string& caption,
                                             const std::shared_ptr<TGameImage>& background, int width,
                                             int height, int px) {
    auto d = std::make_shared<TDialogOK>();
    d->Init(caption, background, width, height, px, 0);
    d->MenuCreate();
    return d;
}

void TDialogOK::MenuCreate() {
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    Menu->SetShadow(1, 3.0f, 3.0f, 0.4f);
    Menu->AddQuick("OK", "");
    Menu->FindButton("OK")->OKButton = 1;
    MenuPosition();
}

void TDialogOK::CalcSize() {
    CalcSizeForCaptionAndMenu(Gap);
}

void TDialogOK::MenuPosition() {
    PlaceMenuAtBottom();
}

int TDialogOK::Manage() {
    int result = 0;
    if (ManageKindStart(result)) return result;
    // Escape gives OK a simulated click, so the button reacts as if pressed, and then closes the
    // dialog the same way a real click does.
    if (KeyHit(27)) {
        if (auto ok = Menu->FindButton("OK")) ok->SimulateClick();
        return OKClick();
    }
    if (Menu->Clicked("OK")) return OKClick();
    return 0;
}

int TDialogOK::OKClick() {
    return Close(1);
}
