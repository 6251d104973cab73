/*
 * Edits one line of UTF-8 text from the characters GetChar delivers. Init sets the colours, the
 * flash timing and the starting text, then Reset activates the field, has Game block keys and
 * drains characters already waiting. Manage takes characters each tick, editing Text and
 * CurrentChar, and calls Finish on Enter or Escape. Draw shows the text, a flashing underscore and
 * optional dots. CurrentChar is one more than the character count, the 1-based place of the next
 * character.
 */
#include "ui/TTextInput.h"

#include "app/DrawHelpers.h"
#include "app/Globals.h"
#include "app/Keys.h"
#include "app/TGame.h"
#include "app/TextHelpers.h"
#include "gfx/TColor.h"
#include "gfx/TShadow.h"
#include "platform/ImageFont.h"
#include "ui/TBitmapFont.h"
#include "ui/TMousePointer.h"

#include <algorithm>

namespace {
// How long a refused character's flash lasts.
constexpr int kRefusedMs = 400;
} // namespace

TTextInput::TTextInput()
    : TextCol(std::make_shared<TColor>()), DotCol(std::make_shared<TColor>()),
      CursorCol(std::make_shared<TColor>()), TextShadow(std::make_shared<TShadow>()) {}

int TTextInput::Length() const {
    // Counts code points, not bytes: "é" is two bytes but one character.
    return static_cast<int>(DecodeUtf8(Text).size());
}

void TTextInput::Init(const std::shared_ptr<platform::ImageFont>& font, const std::string& text, int px,
                      int py, const std::shared_ptr<TBitmapFont>& bitmapFont) {
    Font = font;
    Text = text;
    X = px;
    Y = py;
    BitmapFont = bitmapFont;
    // Starting text "abc" gives CurrentChar 4.
    CurrentChar = Length() + 1;
    Refused = 0;
    RefusedTicks = 0;
    RefusedLength = Game ? Game->CalcAnimLength(kRefusedMs) : 0;
    TextCol->Set(255, 255, 255, 1.0f);
    DotCol->Set(150, 150, 150, 1.0f);
    CursorCol->Set(0, 255, 255, 1.0f);
    SetCursorFlashSpeed(250);
    Reset();
}

void TTextInput::Reset() {
    Active = 1;
    Done = 0;
    if (Game) Game->BlockKeys = 1;
    // Drains every character already queued, so keys pressed before the field opened are not typed
    // into it.
    while (GetChar() != 0) {
    }
}

void TTextInput::Finish() {
    Active = 0;
    Done = 1;
    // Keys are unblocked and the pending input flushed.
    if (Game) Game->BlockKeys = 0;
    FlushKeysAndMouse();
}

void TTextInput::SetCursorFlashSpeed(int ms) {
    CursorFlashSpeed = Game ? static_cast<int>(Game->CalcAnimLength(ms)) : 0;
    CursorFlashCounter = 0;
    CursorOn = 1;
}

void TTextInput::MakeCharsFileNameSafe() {
    // Replaces any earlier banned set.
    BannedChars = "\"|*\\/:;~?<>,+=%";
}

int TTextInput::GetWidth(const std::string& s) {
    // Text is measured with s appended: GetWidth("") is the current width, and GetWidth(ch) is the
    // width with ch added.
    if (BitmapFont) return static_cast<int>(BitmapFont->StringWidth(Text + s));
    platform::ImageFont::SetCurrent(Font);
    return platform::ImageFont::TextWidth(Text + s);
}

int TTextInput::Manage() {
    if (!Active) return 0;
    // The refusal flash counts down to 0.
    RefusedTicks = std::max(0.0f, RefusedTicks - LogicDelta);
    // Every character typed since the last tick is taken now, in order: a stalled frame that brings a name
    // and its Enter together keeps the whole name.
    for (int c = GetChar(); c != 0; c = GetChar()) {
        // The banned check covers only codes 1 to 127; a banned character is dropped without
        // counting as refused.
        if (c > 0 && c < 128 && BannedChars.find(static_cast<char>(c)) != std::string::npos) continue;
        if (c == 8) {
            if (CurrentChar > 1) {
                CurrentChar--;
                // Text is rebuilt from decoded code points, so a multi-byte character goes whole:
                // "né" with CurrentChar 3 becomes "n" with 2.
                auto chars = DecodeUtf8(Text);
                chars.resize(static_cast<size_t>(CurrentChar - 1));
                Text.clear();
                for (char32_t ch : chars)
                    Text += EncodeUtf8(ch);
            }
        } else if (c >= 32 && (c < 127 || AllowExtendedChars)) {
            std::string ch = EncodeUtf8(static_cast<char32_t>(c));
            // With MaxLength 10 the tenth character is taken and the eleventh refused; a nonzero
            // pixel limit is checked with the new character added.
            if (MaxLength >= CurrentChar && (MaxPixelWidth == 0 || GetWidth(ch) <= MaxPixelWidth)) {
                Text += ch;
                CurrentChar++;
            } else {
                // Full: the character is not taken, and the field says so.
                Refused++;
                RefusedTicks = RefusedLength;
            }
        } else if (c == 13 && (AllowNull || !Text.empty())) {
            Finish();
            return 1;
        } else if (c == 27 && AllowEscToAbort) {
            // Escape empties the entry before finishing, so the caller sees no text.
            Text.clear();
            CurrentChar = 1;
            Finish();
            return -1;
        }
    }
    CursorFlashCounter += 1.0f * LogicDelta;
    // The cursor toggles every CursorFlashSpeed ticks; with a speed of 0 it toggles every tick.
    if (CursorFlashCounter >= CursorFlashSpeed) {
        CursorOn = CursorOn ? 0 : 1;
        CursorFlashCounter = 0;
    }
    return 0;
}

void TTextInput::DrawString(const std::string& s, float px, float py, bool shadowed) {
    if (BitmapFont) {
        if (shadowed) BitmapFont->Draw(s, px, py, 0, 0, 1, 1, 1);
        BitmapFont->Draw(s, px, py, 0, 0, 1, 1, 0);
    } else {
        DrawTextAligned(s, px, py, shadowed ? 1 : 0, 0, 1);
    }
}

void TTextInput::Draw() {
    if (!Active) return;
    if (!BitmapFont) platform::ImageFont::SetCurrent(Font);
    TextCol->Apply();
    // The constructor makes TextShadow, so text is shadowed unless it was set to null.
    bool shadowed = TextShadow != nullptr;
    if (shadowed) {
        TextShadow->ApplyToText();
        TextAlpha = TextCol->Alpha;
    }
    float px = static_cast<float>(X), py = static_cast<float>(Y);
    DrawString(Text, px, py, shadowed);
    // after is the pixel x just past the text, where the underscore goes.
    float after = px + GetWidth("");
    int length = Length();
    // The cursor and dots appear only while there is room: length below MaxLength.
    if (DrawUnderscore && length < MaxLength) {
        if (CursorOn) {
            CursorCol->Apply();
            DrawString("_", after, py, shadowed);
        }
        // The underscore's width is reserved even while it is flashed off, so the dots do not
        // shift as it blinks.
        float cursorW = BitmapFont ? static_cast<float>(BitmapFont->StringWidth("_"))
                                   : static_cast<float>(platform::ImageFont::TextWidth("_"));
        after += cursorW;
        if (DrawDots) {
            // The dots fill what is left after the cursor: MaxLength 10 and length 4 give 5 dots.
            std::string dots(static_cast<size_t>(MaxLength - length - 1), '.');
            DotCol->Apply();
            DrawString(dots, after, py, shadowed);
        }
    }
    TColor::Restore();
}
