/*
 * Creates a Yes/No dialog and reads its answer each tick. Create calls Init and then, only when
 * makeMenu is set, MenuCreate with ButtonGap, which lays out the pair and places it at the bottom.
 * Manage lets the shared start handling answer first. YesClick closes with 1 and NoClick with -1.
 */
#include "ui/TDialogYesNo.h"

#include "app/Keys.h"
#include "ui/TLabel.h"
#include "ui/TMenu.h"

std::shared_ptr<TDialogYesNo> TDialogYesNo::Create(const std::string& caption,
                                                   const std::shared_ptr<TGameImage>& background, int width,
                                                   int height, int px, int makeMenu) {
    auto d = std::make_shared<TDialogYesNo>();
    d->Init(caption, background, width, height, px, 0);
    if (makeMenu) d->MenuCreate(d->ButtonGap);
    return d;
}

void TDialogYesNo::MenuCreate(int gap) {
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    Menu->SetShadow(1, 3.0f, 3.0f, 0.4f);
    Menu->AddPair("Yes", "No", gap, "");
    Menu->FindButton("Yes")->OKButton = 1;
    MenuPosition();
}

void TDialogYesNo::CalcSize() {
    CalcSizeForCaptionAndMenu(Gap);
}

void TDialogYesNo::MenuPosition() {
    PlaceMenuAtBottom();
}

int TDialogYesNo::Manage() {
    int result = 0;
    if (ManageKindStart(result)) return result;
    // Escape and N are looked at before Y or any click, so a tick with both keys ends in No.
    if (KeyHit(27) || KeyHit(78)) {
        if (auto no = Menu->FindButton("No")) no->SimulateClick();
        return NoClick();
    }
    if (KeyHit(89)) {
        if (auto yes = Menu->FindButton("Yes")) yes->SimulateClick();
        return YesClick();
    }
    if (Menu->Clicked("No")) return NoClick();
    if (Menu->Clicked("Yes")) return YesClick();
    return 0;
}

int TDialogYesNo::YesClick() {
    return Close(1);
}

int TDialogYesNo::NoClick() {
    return Close(-1);
}

void TDialogYesNo::ClickSound() {
    if (Menu)
        if (auto yes = Menu->FindButton("Yes")) yes->PlayClick();
}
