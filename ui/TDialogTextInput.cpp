#include "ui/TDialogTextInput.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "app/TGame.h"
#include "app/TScreen.h"
#include "app/TextHelpers.h"
#include "gfx/TColor.h"
#include "gfx/TShadow.h"
#include "platform/Platform.h"
#include "ui/TDialogOK.h"
#include "ui/TLabel.h"
#include "ui/TMenu.h"
#include "ui/TTextInput.h"

std::shared_ptr<TDialogTextInput> TDialogTextInput::Create(const std::string& caption,
                                                           const std::string& prompt, int maxLength,
                                                           const std::shared_ptr<TGameImage>& background,
                                                           int width, int px, int py, int maxPixelWidth) {
    auto d = std::make_shared<TDialogTextInput>();
    d->Init(caption, background, width, 0, px, py);
    d->Text = TLabel::CreateSpecial(prompt, 0, 0, 0, 0);
    d->BoxColor = TColor::Create(0, 0, 0, 1.0f);
    d->TextInput = std::make_shared<TTextInput>();
    d->TextInput->MaxLength = maxLength;
    d->TextInput->MaxPixelWidth = maxPixelWidth;
    return d;
}

void TDialogTextInput::SetupText(const std::shared_ptr<platform::ImageFont>& imageFont,
                                 const std::shared_ptr<TColor>& colour,
                                 const std::shared_ptr<TShadow>& shadow, int dots,
                                 const std::shared_ptr<TBitmapFont>& bitmapFont) {
    Text->ImageFont = imageFont;
    Text->Color = colour;
    Text->Shadow = shadow;
    Text->BitmapFont = bitmapFont;
    Text->FixedWidth = dots;
    Text->CalcSize();
    TextInput->Init(Text->ImageFont, Text->Text, static_cast<int>(Text->X), static_cast<int>(Text->Y),
                    bitmapFont);
    Game->BlockKeys = 0;
    if (colour) TextInput->TextCol->Copy(*colour);
    if (shadow) TextInput->TextShadow->Copy(*shadow);
    TextInput->DrawDots = dots;
    TextInput->AllowNull = AllowNull;
    if (!Menu || !Menu->FindButton("Cancel")) TextInput->AllowEscToAbort = 0;
    if (Menu)
        if (auto ok = Menu->FindButton("OK")) ok->OKButtonUseSpace = 0;
    MenuPosition();
}

void TDialogTextInput::MenuCreate(int withCancel, int gap) {
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    Menu->SetShadow(1, 3.0f, 3.0f, 0.4f);
    if (withCancel)
        Menu->AddPair("OK", "Cancel", gap, "");
    else
        Menu->AddQuick("OK", "");
    Menu->FindButton("OK")->OKButton = 1;
    MenuPosition();
}

void TDialogTextInput::Start() {
    // The keys type the text: Enter accepts it, Escape cancels.
    UseKeyFocus = 0;
    TDialog::Start();
    Game->BlockKeys = 1;
}

void TDialogTextInput::CalcSize() {
    TDialog::CalcSize();
    if (!Background) {
        float prompt = Text ? Text->CalcHeight() : 0;
        h = static_cast<int>((Menu ? Menu->h : 0) + Caption->CalcHeight() + prompt + 2 * Gap + 2 * Border);
        CalcXY();
    }
}

void TDialogTextInput::SetLabelsXY() {
    TDialog::SetLabelsXY();
    if (!Text) return;
    if (TextOX == 0 && TextOY == 0) {
        Text->X = static_cast<float>(x + BoxBorderH + TextBorder);
        Text->Y = Caption->Y + Caption->CalcHeight() + Gap;
    } else {
        Text->X = static_cast<float>(TextOX);
        Text->Y = static_cast<float>(TextOY);
    }
    if (TextInput) {
        TextInput->X = static_cast<int>(Text->X);
        TextInput->Y = static_cast<int>(Text->Y) + TextYOffset;
    }
}

void TDialogTextInput::MenuPosition() {
    PlaceMenuAtBottom();
}

int TDialogTextInput::Manage() {
    if (!Active) return 0;
    if (OKClickedScreen) {
        // A screen run inside the dialog after acceptance: the dialog is done when the screen is.
        if (OKClickedScreen->Logic() != 1) return 0;
        OKClickedScreen->Kill();
        OKClickedScreen.reset();
        Finalise();
        return 1;
    }
    if (DialogOK) {
        if (DialogOK->Manage() == 0) return 0;
        DialogOK->Kill();
        DialogOK.reset();
        Menu->ManageNoSound();
        TextInput->Reset();
    }
    if (Transitioning) return 0;
    int rc = TextInput->Manage();
    if (rc == 1 && OKClick(1)) {
        ClickSound();
        return ProcessOKClickedFunc();
    }
    if (rc != -1) {
        Menu->Manage();
        if (Menu->Clicked("OK") && OKClick(0)) {
            TextInput->Finish();
            return ProcessOKClickedFunc();
        }
        auto cancel = Menu->FindButton("Cancel");
        if (!cancel) return 0;
        bool clicked = Menu->Clicked("Cancel") != 0;
        if (!clicked && !(cancel->Active && KeyHit(27))) return 0;
        TextInput->Finish();
        if (clicked) return CancelClick();
    }
    ClickSound();
    return CancelClick();
}

int TDialogTextInput::OKClick(int fromKeyboard) {
    auto& entry = TextInput->Text;
    if (TrimEntry) entry = TrimSpaces(entry);
    if (UppercaseFirstChar) entry = UpperFirstCharacter(entry);
    TextInput->CurrentChar = TextInput->Length() + 1;
    std::string message;
    if (ErrorCheckFunc && ErrorCheckFunc(entry, message) == -1) {
        if (fromKeyboard) ClickSound();
        if (ErrorDialogFunc) {
            DialogOK = ErrorDialogFunc(message);
            if (DialogOK) DialogOK->ReenableEscapeKey = 0;
        }
        return 0;
    }
    if (entry.empty() && AllowNull == 0) return 0;
    Close(1);
    return 1;
}

int TDialogTextInput::CancelClick() {
    Close(1);
    return -1;
}

int TDialogTextInput::ProcessOKClickedFunc() {
    if (!OKClickedFunc) return 1;
    int r = OKClickedFunc(*this);
    if (r > 0) return r;
    // Refused: the dialog stays open.
    Active = 1;
    Register(this);
    return 0;
}

void TDialogTextInput::ClickSound() {
    if (Menu)
        if (auto ok = Menu->FindButton("OK")) ok->PlayClick();
}

int TDialogTextInput::Draw() {
    if (!DrawDisabled) {
        if (!TDialog::Draw()) return 0;
        auto& d = platform::Services().display();
        const float boxX = static_cast<float>(x + BoxBorderH), boxY = Text->Y - BoxBorderV;
        const float boxW = static_cast<float>(w - 2 * BoxBorderH), boxH = Text->CalcHeight() + 2 * BoxBorderV;
        if (DrawBox && BoxEdgeColor) {
            BoxEdgeColor->Apply();
            d.DrawRect(boxX - BoxEdge, boxY - BoxEdge, boxW + 2 * BoxEdge, boxH + 2 * BoxEdge);
            TColor::Restore();
        }
        if (DrawBox && BoxColor) {
            BoxColor->Apply();
            d.DrawRect(boxX, boxY, boxW, boxH);
            TColor::Restore();
        }
        if (CursorBarColor) TextInput->DrawUnderscore = 0;
        TextInput->Draw();
        if (CursorBarColor && TextInput->Active && TextInput->CursorOn) {
            CursorBarColor->Apply();
            const float barX = static_cast<float>(TextInput->X) + TextInput->GetWidth("") + 2;
            d.DrawRect(barX, boxY + 3, 3, boxH - 6);
            TColor::Restore();
        }
        if (DialogOK) DialogOK->Draw();
    }
    if (OKClickedScreen) OKClickedScreen->Draw();
    return 1;
}

void TDialogTextInput::Kill() {
    // A prompt taken away while it still takes the keys (its screen left under it) gives them back.
    if (TextInput && TextInput->Active && !TextInput->Done) TextInput->Finish();
    TDialog::Kill();
    if (Text) Text->Kill();
    BoxColor.reset();
}
