/*
 * Runs the dialog in which a player picks, creates or deletes a profile. The list box shows the
 * stems of the .dat files in the profile folder, and the buttons lead to OKClick, the name prompt,
 * DeleteProfileCheck or CancelClick. Manage is called once per frame and serves one thing per
 * call: while a message, a confirmation or the name prompt is open, it takes every call, and only
 * after it closes do the list and the menu get input. HoldMenu freezes the menu's look while a
 * child dialog is open, and ResetMenu restores it once that dialog is killed.
 */
#include "players/TPlayerManager.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "app/ReportError.h"
#include "app/TGame.h"
#include "gfx/TBox.h"
#include "gfx/TColor.h"
#include "gfx/TGameImage.h"
#include "platform/FileAccess.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "players/ProfileName.h"
#include "players/TProfile.h"
#include "ui/TButton.h"
#include "ui/TDialogOK.h"
#include "ui/TDialogTextInput.h"
#include "ui/TDialogYesNo.h"
#include "ui/TKeyFocus.h"
#include "ui/TLabel.h"
#include "ui/TListBox.h"
#include "ui/TMenu.h"
#include "ui/TTextInput.h"

namespace {
// Half-transparent black over the whole screen. The alpha is set back to 1 afterwards so that
// later drawing is not dimmed.
void DrawVeil() {
    auto& d = platform::Services().display();
    d.SetBlend(platform::Blend::Alpha);
    d.SetColor(0, 0, 0);
    d.SetAlpha(0.5f);
    d.DrawRect(0, 0, static_cast<float>(ScreenWidth), static_cast<float>(ScreenHeight));
    TColor::Restore();
    d.SetAlpha(1.0f);
}

void DrawImage(const std::shared_ptr<TGameImage>& image, int x, int y) {
    if (image && image->image) image->image->Draw(platform::Services().display(), x, y, 0);
}
} // namespace

std::shared_ptr<TPlayerManager> TPlayerManager::Create(const std::string& caption,
                                                       const std::shared_ptr<TGameImage>& background,
                                                       int width, int px, int py, int limit) {
    auto m = std::make_shared<TPlayerManager>();
    m->Init(caption, background, width, 0, px, py);
    m->ListBox = TListBox::Create(10, 5, 0, 1, 500);
    m->MenuCreate(m->ButtonGap);
    m->Limit = limit;
    // The list box gets the same limit, which CalcSize also uses as the number of lines shown at
    // once.
    m->ListBox->Limit = limit;
    // The list is filled before HighlightCurrentPlayer, because that search runs over its lines.
    m->FillList();
    m->HighlightCurrentPlayer();
    return m;
}

void TPlayerManager::MenuCreate(int gap) {
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    Menu->SetShadow(1, 3.0f, 3.0f, 0.4f);
    for (const char* name : {"OK", "Create", "Delete", "Cancel"})
        Menu->AddQuick(name, "");
    Menu->MakeRow(gap);
    if (auto ok = Menu->FindButton("OK")) ok->OKButton = 1;
    MenuPosition();
}

void TPlayerManager::CalcSize() {
    TDialog::CalcSize();
    // Without a background picture the panel is made tall enough for the caption, the menu and the
    // lines the list shows at once.
    if (!Background && ListBox) {
        // A limit of 0 or less falls back to 5 lines, so h = caption + menu + 2 Border + 2
        // BoxBorderV + 5 line heights.
        int lines = ListBox->Limit > 0 ? ListBox->Limit : 5;
        h = static_cast<int>(Caption->CalcHeight() + (Menu ? Menu->h : 0) + 2 * Border + 2 * BoxBorderV +
                             lines * ListBox->LineHeight);
        // x and y are worked out again for the new height.
        CalcXY();
    }
}

void TPlayerManager::MenuPosition() {
    PlaceMenuAtBottom();
}

void TPlayerManager::Start() {
    TDialog::Start();
    // Up and Down keep choosing in the list; Tab, Left and Right go through the buttons.
    if (Menu && Menu->KeyFocus) Menu->KeyFocus->UpDownMove = 0;
    BoxSize();
}

void TPlayerManager::BoxSize() {
    if (!ListBox || !ListBox->Box) return;
    const float captionH = Caption->CalcHeight();
    const float menuH = Menu ? static_cast<float>(Menu->h) : 0;
    ListBox->SetCoords(static_cast<float>(x + BoxBorderH), y + Border + captionH + BoxBorderV,
                       static_cast<float>(w - 2 * BoxBorderH),
                       h - 2 * Border - captionH - menuH - 2 * BoxBorderV);
    ListBox->CalcLineHeight();
    auto& box = *ListBox->Box;
    // A nonzero BoxY fixes the box's top. Otherwise the box is centred in the gap between the
    // caption and the menu, with the gap cut to whole pixels: caption bottom 40, menu top 300.5
    // and box height 200 give Y = 40 + (260 - 200) / 2 = 70.
    if (BoxY != 0) {
        box.Y = static_cast<float>(BoxY);
    } else {
        const float captionBottom = Caption->Y + captionH;
        const float menuTop = Menu ? Menu->y : static_cast<float>(y + h);
        box.Y = captionBottom + (static_cast<float>(static_cast<int>(menuTop - captionBottom)) - box.H) / 2;
    }
}

void TPlayerManager::FillList() {
    if (!ListBox || !ListBox->Strings) return;
    ListBox->Strings->Clear();
    const std::string folder = Game ? Game->ProfilePath : std::string();
    for (const auto& entry : platform::ListFolder(folder)) {
        if (entry == "." || entry == "..") continue;
        // The extension follows the last dot and must be exactly "dat", so "a.b.dat" lists as
        // "a.b" and "x.DAT" is skipped.
        auto dot = entry.rfind('.');
        if (dot == std::string::npos || entry.compare(dot + 1, std::string::npos, "dat") != 0) continue;
        std::string stem = entry.substr(0, dot);
        // A file whose stem could not have been typed as a name cannot be loaded either.
        if (!IsPlainProfileName(stem) || platform::IsFolder(folder + entry)) continue;
        ListBox->Strings->AddLast(std::make_shared<std::string>(stem));
    }
}

void TPlayerManager::HighlightCurrentPlayer() {
    if (!ListBox) return;
    ListBox->ClearIndex();
    if (!Game || !Game->CurrentProfile) return;
    // When the current profile is not listed, no line stays selected.
    for (int i = 0; i < ListBox->Count(); i++) {
        auto line = ListBox->Strings->ValueAtIndex(static_cast<std::size_t>(i));
        if (line && *line == Game->CurrentProfile->Name) {
            ListBox->SetIndex(i);
            return;
        }
    }
}

void TPlayerManager::ShowMessage(const std::string& message) {
    if (ErrorDialogFunc) {
        DialogOK = ErrorDialogFunc(message);
        if (DialogOK) DialogOK->ReenableEscapeKey = 0;
    } else {
        // Without an error dialog factory, the message goes straight to the screen.
        ShowMessageOnScreen(message, 400, 100);
    }
}

void TPlayerManager::DeleteProfileCheck() {
    if (!ListBox || ListBox->Index < 0) return;
    // The last profile cannot be deleted, so a deletion through this path never empties the list.
    if (ListBox->Count() <= 1) {
        ShowMessage(MessageCannotDelete);
        return;
    }
    if (!DialogYesNoFunc) return;
    DialogYesNo = DialogYesNoFunc(MessageConfirmDelete);
    if (DialogYesNo) DialogYesNo->ReenableEscapeKey = 0;
}

void TPlayerManager::DeleteSelected() {
    const std::string name = ListBox->Value;
    std::string message;
    // The name is checked again here, since it is about to become a path.
    if (CheckProfileName(name, message) != 1) {
        ShowMessage(message);
        return;
    }
    platform::DeleteFile(ProfileFilePath(name));
    // The round the player had left in play goes with the profile.
    if (platform::FileExists(KeptRoundFilePath(name))) platform::DeleteFile(KeptRoundFilePath(name));
    const int i = ListBox->Index;
    ListBox->ClearIndex();
    FillList();
    const int count = ListBox->Count();
    ListBox->SetIndex(i < count ? i : count - 1);
}

bool TPlayerManager::MakeCurrent(const std::string& name) {
    if (!Game) return false;
    if (name.empty()) {
        // No profile is left to load: nothing is current rather than a profile without a name.
        Game->ProfileName.clear();
        Game->CurrentProfile.reset();
        Game->IniUpdate(1);
        return true;
    }
    // The chosen profile is read into a copy of the current one (its hooks included): when the file cannot
    // be read, what was current stays so, under its own name, and nothing is written into that file.
    auto chosen =
        Game->CurrentProfile ? std::make_shared<TProfile>(*Game->CurrentProfile) : TProfile::Create(name);
    chosen->Name = name;
    // Load returning -1 means the file could not be read; Game is not changed.
    if (chosen->Load() == -1) return false;
    Game->CurrentProfile = chosen;
    Game->ProfileName = name;
    Game->IniUpdate(1);
    return true;
}

int TPlayerManager::OKClick() {
    // With no line selected, OK does nothing and the manager stays open.
    if (!ListBox || ListBox->Index < 0) return 0;
    // A profile that cannot be read is not chosen: the manager stays open for another choice.
    if (!MakeCurrent(ListBox->Value)) return 0;
    Close(1);
    return 1;
}

int TPlayerManager::CancelClick() {
    // When the current profile is no longer listed (it was deleted here), the first listed profile
    // becomes current, or none at all when the list is empty. Manage reports -1 for a cancel; this
    // returns 0.
    if (Game && Game->CurrentProfile && ListBox) {
        bool listed = false;
        for (int i = 0; i < ListBox->Count() && !listed; i++) {
            auto line = ListBox->Strings->ValueAtIndex(static_cast<std::size_t>(i));
            listed = line && *line == Game->CurrentProfile->Name;
        }
        if (!listed) {
            auto first = ListBox->Strings->First();
            MakeCurrent(first ? *first : std::string());
        }
    }
    Close(1);
    return 0;
}

void TPlayerManager::ClickSound() {
    if (Menu)
        if (auto ok = Menu->FindButton("OK")) ok->PlayClick();
}

void TPlayerManager::ResetMenu() {
    if (!Menu) return;
    Menu->ManageNoSound();
    Menu->ClearMouseClick();
}

void TPlayerManager::HoldMenu() {
    if (!Menu) return;
    Menu->ManageFixedGlowOnly();
    Menu->ClearMouseOver();
    if (Menu->KeyFocus) Menu->KeyFocus->ClearLook();
}

void TPlayerManager::NameEntered(const std::string& typed) {
    const std::string name = TidyProfileName(typed, UpperFirstChar != 0);
    std::string message;
    if (CheckNewProfileName(name, message) != 1) {
        ShowMessage(message);
        return;
    }
    // HighlightCurrentPlayer selects Game's current profile, so the new name is selected only if
    // CreateProfileFunc made it current.
    if (CreateProfileFunc) CreateProfileFunc(name);
    FillList();
    HighlightCurrentPlayer();
}

int TPlayerManager::Manage() {
    // A Manage result of 0 means the child dialog is still open, and the menu below it stays
    // frozen.
    if (DialogOK) {
        if (DialogOK->Manage() == 0) {
            HoldMenu();
            return 0;
        }
        DialogOK->Kill();
        DialogOK.reset();
        ResetMenu();
        return 0;
    }
    if (DialogYesNo) {
        int result = DialogYesNo->Manage();
        if (result == 0) {
            HoldMenu();
            return 0;
        }
        DialogYesNo->Kill();
        DialogYesNo.reset();
        ResetMenu();
        // Only a result of 1 (yes) deletes; any other closing result keeps the profile.
        if (result == 1) DeleteSelected();
        return 0;
    }
    if (EnterName) {
        int result = EnterName->Manage();
        if (result == 0) {
            HoldMenu();
            return 0;
        }
        std::string typed = EnterName->TextInput ? EnterName->TextInput->Text : std::string();
        EnterName->Kill();
        EnterName.reset();
        ResetMenu();
        // Any closing result other than 1 discards the typed text.
        if (result != 1) return 0;
        NameEntered(typed);
        // Accepts at once only when NameEntered raised no message; OKClick then uses the selected
        // line.
        if (AutoAcceptAfterCreate && !DialogOK && Game && Game->CurrentProfile) return OKClick();
        return 0;
    }

    if (ManageCore() == 0) return 0;
    // Nothing more while coming in or going out: a choice has been reported already.
    if (!Active || Transitioning != 0) return 0;

    if (ListBox) {
        ListBox->Manage();
        // DoubleClicked holds the line index, or -1; it is reset so that one double click is
        // handled once.
        if (ListBox->DoubleClicked >= 0) {
            ListBox->DoubleClicked = -1;
            ClickSound();
            return OKClick();
        }
    }
    if (!Menu) return 0;
    if (Menu->Clicked("OK")) return OKClick();
    // Key 27 is Escape, which cancels like the button but also plays the OK button's click.
    if (KeyHit(27)) {
        ClickSound();
        CancelClick();
        return -1;
    }
    if (Menu->Clicked("Cancel")) {
        CancelClick();
        return -1;
    }
    if (Menu->Clicked("Create")) {
        // Limit counts listed profiles; 0 or less means no limit.
        if (Limit > 0 && ListBox && ListBox->Count() >= Limit) {
            ShowMessage(MessageCannotCreate);
            return 0;
        }
        if (EnterNamePromptFunc) EnterName = EnterNamePromptFunc(1);
        if (EnterName) {
            if (EnterName->TextInput) EnterName->TextInput->Reset();
            if (EnterName->Menu) EnterName->Menu->ManageNoSound();
            EnterName->Start();
            EnterName->ReenableEscapeKey = 0;
            HoldMenu();
        }
        return 0;
    }
    if (Menu->Clicked("Delete")) DeleteProfileCheck();
    return 0;
}

int TPlayerManager::Draw() {
    if (!DrawDisabled) {
        if (Active && DimWhenActive == 1) DrawVeil();
        // MenuShow is 0 only while TDialog::Draw runs. The menu is drawn further down instead,
        // above the list box, the frame and the header.
        MenuShow = 0;
        int shown = TDialog::Draw();
        MenuShow = 1;
        if (!shown) return 0;
        if (ListBox) ListBox->Draw();
        DrawImage(FrontFrame, FrontFrameX, FrontFrameY);
        DrawImage(Header, HeaderX, HeaderY);
        if (Menu) Menu->Draw(0, 0);
        // A second veil darkens the whole manager under an open child dialog.
        if (DimWhenShowingDialogs && ((EnterName && EnterName->Active) || (DialogOK && DialogOK->Active) ||
                                      (DialogYesNo && DialogYesNo->Active)))
            DrawVeil();
    }
    // Child dialogs are drawn even when DrawDisabled is set, and last, so they lie on top.
    if (EnterName) EnterName->Draw();
    if (DialogOK) DialogOK->Draw();
    if (DialogYesNo) DialogYesNo->Draw();
    return 1;
}

void TPlayerManager::Kill() {
    TDialog::Kill();
    if (ListBox) ListBox->Kill();
    ListBox.reset();
    FrontFrame.reset();
    Header.reset();
    // Each open child dialog is killed before its pointer is released.
    for (TDialog* d : {static_cast<TDialog*>(DialogOK.get()), static_cast<TDialog*>(DialogYesNo.get()),
                       static_cast<TDialog*>(EnterName.get())})
        if (d) d->Kill();
    DialogOK.reset();
    DialogYesNo.reset();
    EnterName.reset();
}
