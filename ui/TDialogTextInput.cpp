/*
 * Runs a one-line text prompt inside a dialog. Create builds the prompt label and the input,
 * SetupText styles them and starts the input at the label, and MenuCreate adds OK and optionally
 * Cancel. Start hands the keys to the editor and registers the field with the menu's keyboard
 * focus. Each tick, Manage defers to an open error dialog or follow-up screen, routes typing,
 * tracks refused characters for the shake and the hint, and turns Enter, OK, Cancel or Escape into
 * OKClick or CancelClick. Draw layers the hint, the frames, the box, the text and the cursor bar
 * in that order.
 */
#include "ui/TDialogTextInput.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "app/TGame.h"
#include "app/TScreen.h"
#include "app/TextHelpers.h"
#include "audio/TGameSound.h"
#include "gfx/TColor.h"
#include "gfx/TShadow.h"
#include "platform/Platform.h"
#include "ui/TBitmapFont.h"
#include "ui/TButton.h"
#include "ui/TDialogOK.h"
#include "ui/TKeyFocus.h"
#include "ui/TLabel.h"
#include "ui/TMenu.h"
#include "ui/TTextInput.h"

#include <cmath>
#include <vector>

namespace {
// The refused character's shake: how far the field swings and how often in one flash.
constexpr float kShakePixels = 6;
constexpr float kShakeSwings = 3;
// The hint under the field: its scale and its distance below the box.
constexpr float kHintScale = 0.85f;
constexpr float kHintGap = 4;
} // namespace

std::shared_ptr<TDialogTextInput> TDialogTextInput::Create(const std::string& caption,
                                                           const std::string& prompt, int maxLength,
                                                           const std::shared_ptr<TGameImage>& background,
                                                           int width, int px, int py, int maxPixelWidth) {
    auto d = std::make_shared<TDialogTextInput>();
    // The height given to Init is 0. Without a background, CalcSize works it out from the caption,
    // prompt, menu, Gap and Border.
    d->Init(caption, background, width, 0, px, py);
    d->Text = TLabel::CreateSpecial(prompt, 0, 0, 0, 0);
    d->BoxColor = TColor::Create(0, 0, 0, 1.0f);
    d->TextInput = std::make_shared<TTextInput>();
    d->TextInput->MaxLength = maxLength;
    d->TextInput->MaxPixelWidth = maxPixelWidth;
    d->FocusColor = TColor::Create(244, 215, 122, 1.0f);
    d->FullHintColor = TColor::Create(150, 20, 10, 1.0f);
    return d;
}

// This reads the menu's buttons, so calling it after MenuCreate lets Cancel keep Escape and takes
// Space away from OK. Without a menu, Escape never aborts.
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
    // The input is initialised from the label's font, text and position, so the style set just
    // above reaches it.
    TextInput->Init(Text->ImageFont, Text->Text, static_cast<int>(Text->X), static_cast<int>(Text->Y),
                    bitmapFont);
    // Keys are unblocked here, and Start blocks them again when the dialog opens.
    Game->BlockKeys = 0;
    if (colour) TextInput->TextCol->Copy(*colour);
    if (shadow) TextInput->TextShadow->Copy(*shadow);
    TextInput->DrawDots = dots;
    TextInput->AllowNull = AllowNull;
    // Escape may abort the entry only when a Cancel button exists.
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
    // The keys type the text: Enter accepts it, Escape cancels. Tab and the arrows take the highlight from
    // the field to the buttons and back.
    TDialog::Start();
    // BlockKeys stays raised while the prompt runs, and clearing fullAt_ drops any hint left over
    // from an earlier run.
    Game->BlockKeys = 1;
    fullAt_ = -1;
    // Without a menu focus the field gets no highlight, and keys go straight to the editor.
    if (!Menu || !Menu->KeyFocus) return;
    auto& focus = *Menu->KeyFocus;
    TKeyFocus::Entry field;
    field.name = kFieldName;
    FieldBox(field.x, field.y, field.w, field.h);
    // The field can take the highlight only while the input is active.
    field.usable = [this] { return TextInput && TextInput->Active; };
    // Enter on the field is the typed Enter the editor reads; should it come without one, it is OK's.
    field.press = [this] {
        if (auto ok = Menu->FindButton("OK")) {
            ok->SimulateClick();
            if (ok->Clicked) Menu->ClickedName = ok->name;
        }
    };
    // Space on the field types a space instead of pressing it. The look callback drives
    // FieldFocused, which Draw reads for the frame.
    field.spacePresses = 0;
    field.look = [this](bool on) { FieldFocused = on ? 1 : 0; };
    focus.Add(std::move(field));
    // The highlight starts on the field, so the first key typed goes there.
    focus.SetFocus(kFieldName);
}

// Example: with x 100, w 300 and the default borders of 10 and 5, the box starts at 110 and is 280
// wide. It begins 5 above the prompt and is 10 taller than its text.
void TDialogTextInput::FieldBox(float& bx, float& by, float& bw, float& bh) const {
    const float textH = Text ? Text->CalcHeight() : 0;
    bx = static_cast<float>(x + BoxBorderH);
    by = (Text ? Text->Y : static_cast<float>(y)) - static_cast<float>(BoxBorderV);
    bw = static_cast<float>(w - 2 * BoxBorderH);
    bh = textH + static_cast<float>(2 * BoxBorderV);
}

void TDialogTextInput::RouteTyping() {
    auto* focus = Menu ? Menu->KeyFocus.get() : nullptr;
    // Nothing is rerouted when the highlight is hidden, absent or already on the field, because
    // the editor then reads the keys itself.
    if (!focus || !TKeyFocus::Shown() || focus->FocusIndex() < 0 || focus->FocusedName() == kFieldName)
        return;
    std::vector<int> typed;
    // All pending characters are taken out first, and only the kept ones are handed back through
    // CharTyped.
    for (int c = GetChar(); c != 0; c = GetChar())
        typed.push_back(c);
    bool toField = false;
    for (int c : typed) {
        if (c == 13 || c == 32 || c == 9) continue;
        // Escape is passed on but does not move the highlight back to the field.
        if (c != 27) toField = true;
        CharTyped(c);
    }
    if (toField) focus->SetFocus(kFieldName);
}

bool TDialogTextInput::FullHintShown() const {
    // The hint needs its text, a recorded refusal, and an entry that is still at least as long as
    // it was then.
    return !FullHint.empty() && fullAt_ >= 0 && TextInput && TextInput->Length() >= fullAt_;
}

void TDialogTextInput::CalcSize() {
    TDialog::CalcSize();
    if (!Background) {
        float prompt = Text ? Text->CalcHeight() : 0;
        // Example: a menu of 40, a caption of 30, a prompt of 20 and the default Gap of 30 give
        // 150 plus twice Border.
        h = static_cast<int>((Menu ? Menu->h : 0) + Caption->CalcHeight() + prompt + 2 * Gap + 2 * Border);
        CalcXY();
    }
}

void TDialogTextInput::SetLabelsXY() {
    TDialog::SetLabelsXY();
    if (!Text) return;
    // Offsets of 0,0 mean none are set, so the prompt goes Gap below the caption, inset by the box
    // border and TextBorder. Otherwise it sits at TextOX, TextOY as given.
    if (TextOX == 0 && TextOY == 0) {
        Text->X = static_cast<float>(x + BoxBorderH + TextBorder);
        Text->Y = Caption->Y + Caption->CalcHeight() + Gap;
    } else {
        Text->X = static_cast<float>(TextOX);
        Text->Y = static_cast<float>(TextOY);
    }
    // The input follows the label, shifted down by TextYOffset.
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
    // An open error dialog takes the ticks. Once it answers, the menu is managed once without
    // sound and the input is reset before editing resumes.
    if (DialogOK) {
        if (DialogOK->Manage() == 0) return 0;
        DialogOK->Kill();
        DialogOK.reset();
        Menu->ManageNoSound();
        TextInput->Reset();
    }
    if (Transitioning) return 0;
    RouteTyping();
    // Refused is a running count, so comparing it before and after the input's Manage tells
    // whether a character was refused this tick.
    const int refused = TextInput->Refused;
    int rc = TextInput->Manage();
    if (TextInput->Refused > refused) {
        PlayOnPool(RefusedSound);
        // Example: with a full entry of 8 characters, a ninth one sets fullAt_ to 8. The hint then
        // shows until the entry drops to 7.
        fullAt_ = TextInput->Length();
    } else if (fullAt_ >= 0 && TextInput->Length() < fullAt_) {
        // Shortened: the hint has been read.
        fullAt_ = -1;
    }
    // An rc of 1 is Enter from the editor. If OKClick refuses the entry, control falls through so
    // the menu is still managed this tick.
    if (rc == 1 && OKClick(1)) {
        ClickSound();
        return ProcessOKClickedFunc();
    }
    // An rc of -1 is the editor's abort. It skips the menu and cancels at the bottom.
    if (rc != -1) {
        Menu->Manage();
        if (Menu->Clicked("OK") && OKClick(0)) {
            TextInput->Finish();
            return ProcessOKClickedFunc();
        }
        auto cancel = Menu->FindButton("Cancel");
        if (!cancel) return 0;
        bool clicked = Menu->Clicked("Cancel") != 0;
        // Escape cancels only while Cancel is active. A click returns at once, while Escape falls
        // through and plays OK's click sound first.
        if (!clicked && !(cancel->Active && KeyHit(27))) return 0;
        TextInput->Finish();
        if (clicked) return CancelClick();
    }
    ClickSound();
    return CancelClick();
}

int TDialogTextInput::OKClick(int fromKeyboard) {
    auto& entry = TextInput->Text;
    // The entry is edited in place before the check, and it stays edited even when the check
    // refuses it.
    if (TrimEntry) entry = TrimSpaces(entry);
    if (UppercaseFirstChar) entry = UpperFirstCharacter(entry);
    // This sets CurrentChar one past the length, which may have changed through the edits above.
    TextInput->CurrentChar = TextInput->Length() + 1;
    std::string message;
    // A -1 from the check keeps the dialog open. The error dialog, if one is made, becomes
    // DialogOK, and Manage runs it before editing resumes.
    if (ErrorCheckFunc && ErrorCheckFunc(entry, message) == -1) {
        if (fromKeyboard) ClickSound();
        if (ErrorDialogFunc) {
            DialogOK = ErrorDialogFunc(message);
            if (DialogOK) DialogOK->ReenableEscapeKey = 0;
        }
        return 0;
    }
    // An empty entry is ignored unless AllowNull is set, and the dialog stays open.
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
    // OKClick has already closed the dialog, so a refusal has to reactivate and re-register it.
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
        float boxX = 0, boxY = 0, boxW = 0, boxH = 0;
        FieldBox(boxX, boxY, boxW, boxH);
        // A refused character shakes the field (box and entry) for a moment.
        float shake = 0;
        // left is the share of the flash still to come. At 1 the shake is 0, and as left falls the
        // sine makes three swings with a shrinking amplitude. Example: a left of 0.75 gives
        // sin(1.5π) × 6 × 0.75 = -4.5 pixels.
        if (TextInput->RefusedTicks > 0 && TextInput->RefusedLength > 0) {
            const float left = TextInput->RefusedTicks / TextInput->RefusedLength;
            shake = std::sin((1 - left) * kShakeSwings * 2 * 3.14159265f) * kShakePixels * left;
        }
        boxX += shake;
        // The hint needs a bitmap font. It is drawn at a reduced scale at the box's middle, 4
        // pixels below it, and the scale is reset afterwards.
        if (FullHintShown() && Text->BitmapFont) {
            if (FullHintColor) FullHintColor->Apply();
            d.SetScale(kHintScale, kHintScale);
            Text->BitmapFont->DrawAligned(FullHint, boxX + boxW / 2, boxY + boxH + kHintGap, 1, 0, 0, 0);
            d.SetScale(1, 1);
            TColor::Restore();
        }
        if (DrawBox && FieldFocused && FocusColor) {
            // A band of the highlight's colour round the box, itself edged in the box's ink, as a button
            // with the highlight wears its frame.
            const float edge = static_cast<float>((BoxEdgeColor ? BoxEdge : 0) + FocusEdge);
            if (BoxEdgeColor) {
                BoxEdgeColor->Apply();
                d.DrawRect(boxX - edge - 1, boxY - edge - 1, boxW + 2 * edge + 2, boxH + 2 * edge + 2);
            }
            FocusColor->Apply();
            d.DrawRect(boxX - edge, boxY - edge, boxW + 2 * edge, boxH + 2 * edge);
            TColor::Restore();
        }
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
        // When a cursor bar colour is set, the bar replaces the input's underscore.
        if (CursorBarColor) TextInput->DrawUnderscore = 0;
        // The input is moved by the shake only for drawing and put back afterwards, so its logic
        // position never changes.
        const int restX = TextInput->X;
        TextInput->X = static_cast<int>(std::lround(static_cast<float>(restX) + shake));
        TextInput->Draw();
        if (CursorBarColor && TextInput->Active && TextInput->CursorOn) {
            CursorBarColor->Apply();
            // The bar sits 2 pixels past the width GetWidth reports, and it spans the box less 3
            // pixels at the top and the bottom.
            const float barX = static_cast<float>(TextInput->X) + TextInput->GetWidth("") + 2;
            d.DrawRect(barX, boxY + 3, 3, boxH - 6);
            TColor::Restore();
        }
        TextInput->X = restX;
        if (DialogOK) DialogOK->Draw();
    }
    // A follow-up screen is drawn even when DrawDisabled hides the dialog.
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
