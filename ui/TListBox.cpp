/*
 * Keeps a list box's lines in Strings and draws a window of them inside Box, one row per
 * LineHeight (font height plus Gap above and below), all scaled by Scale. Manage runs each tick:
 * it copies the scroll bar's position into TopIndex, turns a click on a visible row into a
 * selection, times double clicks with DoubleClickCounter, and moves the selection with the arrow
 * keys. SetIndex updates Index, Value, the window and the scroll bar together. Draw writes the
 * visible rows with separate colours for the selected and locked rows, and places the highlight
 * under or over them.
 */
#include "ui/TListBox.h"

#include "app/DrawHelpers.h"
#include "app/Globals.h"
#include "app/Keys.h"
#include "app/TGame.h"
#include "audio/TChannelArray.h"
#include "audio/TGameSound.h"
#include "gfx/TBox.h"
#include "gfx/TColor.h"
#include "gfx/TShadow.h"
#include "platform/AudioChannel.h"
#include "platform/ImageFont.h"
#include "platform/KeyCodes.h"
#include "platform/Platform.h"
#include "ui/TBitmapFont.h"
#include "ui/TFont.h"
#include "ui/TMousePointer.h"
#include "ui/TScrollBar.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<TListBox> TListBox::Create(int ignored, int gap, int centred, int drawBox,
                                           int doubleClickMs) {
    auto l = std::make_shared<TListBox>();
    l->Init(ignored, gap, centred, drawBox);
    l->Font = std::make_shared<TFont>();
    l->Font->Color = TColor::Create(255, 255, 255, 1.0f);
    l->Box = TBox::Create(0, 0, 0, 0, TColor::Create(0, 0, 0, 1.0f));
    l->HighlightCol = TColor::Create(0, 0, 150, 1.0f);
    l->Strings = std::make_shared<TList<std::string>>();
    // DoubleClickTime is converted from milliseconds to the game's animation units. Without a game
    // it is 0, so the counter never starts and no double click is reported.
    l->DoubleClickTime = Game ? Game->CalcAnimLength(doubleClickMs) : 0;
    // A private channel is made only when there is no shared channel array. PlayClick chooses
    // between the two in the same way.
    if ((!Game || !Game->Channels) && platform::HasServices())
        l->ClickChannel = platform::Services().audio().CreateChannel();
    return l;
}

void TListBox::Init(int, int gap, int centred, int drawBox) {
    Gap = gap;
    Centred = centred;
    DrawBox = drawBox;
}

int TListBox::Count() const {
    return Strings ? static_cast<int>(Strings->Count()) : 0;
}

void TListBox::SetupFont(const std::shared_ptr<platform::ImageFont>& imageFont,
                         const std::shared_ptr<TColor>& colour, const std::shared_ptr<TShadow>& shadow,
                         const std::shared_ptr<TBitmapFont>& bitmapFont,
                         const std::shared_ptr<TColor>& inverseColor) {
    // Remembers the bitmap font's scale so Draw can restore it after scaling the font to Scale. It
    // is 0 without a bitmap font.
    OldScale = bitmapFont ? static_cast<float>(bitmapFont->ScaleFactor) : 0;
    if (!Font) Font = std::make_shared<TFont>();
    Font->Init(imageFont, colour, shadow, 0, bitmapFont, inverseColor);
    CalcLineHeight();
}

void TListBox::SetCoords(float x, float y, float w, float h) {
    if (!Box) Box = std::make_shared<TBox>();
    Box->X = x;
    Box->Y = y;
    Box->W = w;
    Box->H = h;
}

void TListBox::SetupBox(const std::shared_ptr<TColor>& colour) {
    if (!Box) Box = std::make_shared<TBox>();
    Box->Color = colour;
}

void TListBox::CalcLineHeight() {
    LineHeight = static_cast<int>((Font ? Font->H : 0) + 2 * Gap);
    if (!Box || LineHeight <= 0) {
        // Without a line height nothing fits; the box keeps its size.
        DisplayLines = 0;
        return;
    }
    // With RoundHeight the box shrinks to whole lines. For example, H 100 with LineHeight 30 (font
    // 20, Gap 5) becomes 90, and DisplayLines is 3.
    if (RoundHeight) Box->H = std::floor(Box->H / LineHeight) * LineHeight;
    DisplayLines = static_cast<int>(Box->H / LineHeight);
}

void TListBox::ClearIndex() {
    Index = -1;
    Clicked = -1;
    Value.clear();
}

int TListBox::GetIndexY() {
    if (Index < 0 || !Box) return 0;
    // Screen y of the selected row's top. For example, Index 7, TopIndex 5, LineHeight 30 and
    // Scale 1 give Box->Y + 60.
    return static_cast<int>(Box->Y + (Index - TopIndex) * LineHeight * Scale);
}

int TListBox::GetTempLimit() {
    const int count = Count();
    // Returns the exclusive end of the shown rows, and Limit 0 shows every row from TopIndex. For
    // example, 12 lines with TopIndex 8 and Limit 5 give 12, not 13.
    if (Limit > 0 && count >= TopIndex + Limit) return TopIndex + Limit;
    return count;
}

void TListBox::SetIndex(int i) {
    Index = i;
    auto line = (i >= 0 && Strings) ? Strings->ValueAtIndex(static_cast<std::size_t>(i)) : nullptr;
    // Value copies the selected line, and is empty for i below 0 or when Strings yields no line
    // there.
    Value = line ? *line : std::string();
    // No selection (-1) leaves the window where it is.
    if (i >= 0 && i < TopIndex) TopIndex = i;
    // Scrolls down just far enough to keep i inside a window of Limit lines. For example, i 9 with
    // Limit 5 makes TopIndex at least 5.
    if (Limit > 0) TopIndex = std::max(TopIndex, i - Limit + 1);
    // The bar is moved to the new TopIndex because Manage copies the bar's Value back into
    // TopIndex every tick.
    if (ScrollBar) {
        ScrollBar->SliderSetPosition(TopIndex);
        ScrollBar->ValueCalc();
        ScrollBar->DisableButtons();
    }
}

void TListBox::SetTopIndex(int t) {
    TopIndex = std::max(t, 0);
    const int count = Count();
    // Clamps so the last window is full. For example, with 12 lines and Limit 5, any t from 7 up
    // gives 7.
    if (count - 1 < TopIndex + Limit) TopIndex = std::max(count - Limit, 0);
}

void TListBox::Manage() {
    if (ScrollBar) {
        ScrollBar->Manage();
        // While a scroll bar exists it decides the window, and a TopIndex set any other way is
        // overwritten here.
        TopIndex = std::max(ScrollBar->Value, 0);
    }
    if (Game && Game->Mouse && Box && Game->Mouse->GetMh(1)) {
        const auto& m = *Game->Mouse;
        const float lh = LineHeight * Scale;
        const int end = GetTempLimit();
        // Only rows in the visible window are tested, each a band LineHeight*Scale tall across the
        // box's scaled width.
        for (int i = TopIndex; i < end; i++) {
            const int r = i - TopIndex;
            const bool inX = Box->X <= m.x && m.x < Box->X + Box->W * Scale;
            const bool inY = Box->Y + r * lh < m.y && m.y < Box->Y + (r + 1) * lh;
            if (!inX || !inY) continue;
            // A click on the already selected row while the counter runs is a double click and
            // plays no sound. Any other hit row plays the click.
            if (DoubleClickCounter > 0 && i == Index)
                DoubleClicked = i;
            else
                PlayClick();
            SetIndex(i);
            // The counter starts only while DoubleClicked is -1, so after a double click no new
            // one is timed until DoubleClicked is set back to -1.
            DoubleClickCounter = DoubleClicked == -1 ? DoubleClickTime : 0;
            break;
        }
    }
    if (ArrowKeysMoveHighlight) {
        if (KeyHit(platform::vk::Up) && Index > 0) {
            PlayClick();
            SetIndex(Index - 1);
        }
        if (KeyHit(platform::vk::Down) && Index < Count() - 1) {
            PlayClick();
            SetIndex(Index + 1);
        }
    }
    // Counts down by the tick's LogicDelta, and a second click counts only while the counter is
    // above 0.
    if (DoubleClickCounter > 0) DoubleClickCounter -= LogicDelta;
}

void TListBox::PlayClick() {
    if (!ClickSound) return;
    if (Game && Game->Channels)
        Game->Channels->PlayGameSound(ClickSound, nullptr, 1.0f, 0.0f);
    else
        ClickSound->PlayInChannel(ClickChannel, 0.0f);
}

void TListBox::Draw() {
    if (!Box || !Font) return;
    auto& d = platform::Services().display();
    if (DrawBox) Box->Draw();
    // Text x is the box centre for centred text, and otherwise TextBorder in from the left edge,
    // both scaled.
    float tx = Centred ? Box->X + Box->W / 2 * Scale : Box->X + TextBorder * Scale;
    float ty = Box->Y + (Gap + LineYOffset) * Scale;
    if (HighlightUnder) DrawHighlight();

    Font->Apply();
    const auto& bitmap = Font->BitmapFont;
    float bitmapLineHeight = 0;
    if (bitmap) {
        // The line height is measured at scale 1 before the font is set to Scale, so the row step
        // below applies Scale only once.
        bitmap->ScaleFactor = 1.0;
        bitmapLineHeight = std::round(static_cast<float>(bitmap->StringHeight("ABCXYZ")));
        bitmap->ScaleFactor = Scale;
    } else {
        d.SetScale(Scale, Scale);
    }
    const int alignment = Centred ? 1 : 0;
    // Pixel rounding is used only at scale 1.
    const int round = Scale == 1.0f ? 1 : 0;
    const int end = GetTempLimit();
    for (int i = TopIndex; i < end; i++) {
        auto line = Strings ? Strings->ValueAtIndex(static_cast<std::size_t>(i)) : nullptr;
        if (!line) continue;
        const bool selected = i == Index;
        // LockedArray may be shorter than the list, and rows past its end are not locked.
        const bool locked = i < static_cast<int>(LockedArray.size()) && LockedArray[i] != 0;
        std::shared_ptr<TColor> colour = Font->Color;
        if (selected && Font->InverseColor) colour = Font->InverseColor;
        // LockedColor wins over the selected colour when a row is both selected and locked.
        if (locked && LockedColor) colour = LockedColor;
        if (colour) colour->ApplyNoAlpha();
        const float alpha = colour ? colour->Alpha : 1.0f;
        // Selected rows drop their shadow only when NoShadowOnHighlighted is set.
        if (!Font->Shadow || (selected && NoShadowOnHighlighted)) {
            d.SetAlpha(alpha);
            if (bitmap)
                bitmap->DrawAligned(*line, tx, ty, alignment, round, round, 0);
            else
                DrawTextAligned(*line, tx, ty, 0, alignment, 0);
        } else {
            Font->Shadow->ApplyToText();
            TextAlpha = alpha;
            if (bitmap)
                bitmap->DrawAlignedWithShadow(*line, tx, ty, alignment, round, round);
            else
                DrawTextAligned(*line, tx, ty, 1, alignment, 0);
        }
        // Each row advances by its own height plus both gaps. With the image font this is the
        // line's text height rather than LineHeight.
        const float lineH =
            bitmap ? bitmapLineHeight : static_cast<float>(platform::ImageFont::TextHeight(*line));
        ty += (lineH + 2 * Gap) * Scale;
        // Restores the base colour after a row that used another one.
        if ((selected || locked) && Font->Color) Font->Color->Apply();
    }
    // Puts back the bitmap scale saved by SetupFont, or the display's unit scale.
    if (bitmap)
        bitmap->ScaleFactor = OldScale;
    else
        d.SetScale(1, 1);
    TColor::Restore();
    TextAlpha = 1.0f;
    if (!HighlightUnder) DrawHighlight();
    if (ScrollBar) ScrollBar->Draw();
}

void TListBox::DrawHighlight() {
    // Nothing is drawn when there is no selection or it lies outside the visible window.
    if (Index < 0 || Index < TopIndex || Index >= GetTempLimit() || !Box || !HighlightCol) return;
    HighlightCol->Apply();
    platform::Services().display().DrawRect(Box->X, Box->Y + (Index - TopIndex) * LineHeight * Scale,
                                            Box->W * Scale, LineHeight * Scale);
    TColor::Restore();
}

// Stops the private click channel and releases the box, font, lines and highlight colour. Draw
// then returns early because Box and Font are null.
void TListBox::Kill() {
    if (Box) Box->Kill();
    Box.reset();
    if (Font) Font->Kill();
    Font.reset();
    if (Strings) Strings->Clear();
    Strings.reset();
    HighlightCol.reset();
    if (ClickChannel) ClickChannel->Stop();
    ClickChannel.reset();
}
