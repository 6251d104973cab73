#include "UiFixture.h"

#include "app/Keys.h"
#include "audio/TGameSound.h"
#include "gfx/TBox.h"
#include "gfx/TColor.h"
#include "gfx/TGameImage.h"
#include "gfx/TShadow.h"
#include "platform/KeyCodes.h"
#include "ui/TBitmapFont.h"
#include "ui/TFont.h"
#include "ui/TListBox.h"
#include "ui/TMenu.h"
#include "ui/TMousePointer.h"
#include "ui/TScrollBar.h"

#include <gtest/gtest.h>

namespace {
constexpr float kBoxX = 100, kBoxY = 50, kBoxW = 200;
constexpr int kLineHeight = 30; // font height 20 and a gap of 5 above and below

// The text of line i, in letters the generated font has.
std::string LineText(int i) {
    const std::string letters = "ABCXYZ";
    return {letters[i % 6], letters[i / 6 % 6]};
}

// A list box at (100, 50), 200 by boxH, with `lines` lines and a click sound; 500 ms (100 ticks) between
// the clicks of a double-click.
std::shared_ptr<TListBox> MakeList(UiWorld& w, int lines, int limit = 0, float boxH = 300) {
    w.MakeSound("listclick");
    auto lb = TListBox::Create(10, 5, 0, 1, 500);
    lb->SetCoords(kBoxX, kBoxY, kBoxW, boxH);
    lb->SetupFont(nullptr, TColor::Create(255, 255, 255), TShadow::Create(1, 1, 0.5f), w.LoadBitmapFont(),
                  TColor::Create(255, 255, 0));
    lb->Font->H = 20;
    lb->Box->H = boxH;
    lb->CalcLineHeight();
    lb->ClickSound = TGameSound::Create((w.dir / "sound" / "listclick.wav").string(), 0);
    for (int i = 0; i < lines; i++)
        lb->Strings->AddLast(std::make_shared<std::string>(LineText(i)));
    lb->Limit = limit;
    return lb;
}

// The middle of the shown row r.
int RowY(int r) {
    return static_cast<int>(kBoxY) + r * kLineHeight + kLineHeight / 2;
}

int ClicksHeard(UiWorld& w) {
    int n = 0;
    for (const auto& s : w.platform->audio().TakeStarts())
        if (s.sound == "listclick") n++;
    return n;
}

void ClickAt(UiWorld& w, TListBox& lb, int x, int y) {
    w.Pointer(x, y, true);
    lb.Manage();
}

// One tick without input.
void Idle(UiWorld& w, TListBox& lb, int ticks = 1) {
    for (int i = 0; i < ticks; i++) {
        w.Pointer(0, 0);
        lb.Manage();
    }
}

void Key(TListBox& lb, int code, UiWorld& w) {
    w.Pointer(0, 0);
    KeyPressed(code);
    lb.Manage();
    FlushKeys();
}
} // namespace

TEST(ListBox, CreateSetsTheDocumentedDefaults) {
    UiWorld w;
    auto lb = TListBox::Create(99, 7, 1, 0, 500);
    EXPECT_EQ(lb->Gap, 7);
    EXPECT_EQ(lb->Centred, 1);
    EXPECT_EQ(lb->DrawBox, 0);
    EXPECT_EQ(lb->TextBorder, 10);
    EXPECT_FLOAT_EQ(lb->DoubleClickTime, 100);
    EXPECT_EQ(lb->Index, -1);
    EXPECT_EQ(lb->DoubleClicked, -1);
    ASSERT_TRUE(lb->HighlightCol);
    EXPECT_EQ(lb->HighlightCol->B, 150);
    ASSERT_TRUE(lb->Box && lb->Box->Color);
    EXPECT_EQ(lb->Box->Color->R, 0);
    EXPECT_EQ(lb->Count(), 0);
    // The application has a channel array, so no own channel is made.
    EXPECT_FALSE(lb->ClickChannel);
}

TEST(ListBox, RoundHeightShrinksTheBoxToWholeLines) {
    UiWorld w;
    auto lb = MakeList(w, 0, 0, 100);
    EXPECT_EQ(lb->LineHeight, 30);
    EXPECT_FLOAT_EQ(lb->Box->H, 90);
    EXPECT_EQ(lb->DisplayLines, 3);
    lb->RoundHeight = 0;
    lb->Box->H = 100;
    lb->CalcLineHeight();
    EXPECT_FLOAT_EQ(lb->Box->H, 100);
    EXPECT_EQ(lb->DisplayLines, 3);
}

TEST(ListBox, ClickSelectsTheLineUnderThePointer) {
    UiWorld w;
    auto lb = MakeList(w, 4);
    ClicksHeard(w);
    ClickAt(w, *lb, 150, RowY(2));
    EXPECT_EQ(lb->Index, 2);
    EXPECT_EQ(lb->Value, LineText(2));
    EXPECT_EQ(ClicksHeard(w), 1);
    EXPECT_EQ(w.game->Mouse->mh, 0); // the click was consumed
    EXPECT_EQ(lb->DoubleClicked, -1);
}

TEST(ListBox, ClicksThatHitNoLineChangeNothing) {
    struct Row {
        const char* what;
        int x, y;
    };
    const Row rows[] = {
        {"left of the box", static_cast<int>(kBoxX) - 1, RowY(0)},
        {"right edge of the box", static_cast<int>(kBoxX + kBoxW), RowY(0)},
        {"on the border between two lines", 150, static_cast<int>(kBoxY) + kLineHeight},
        {"on the box's top edge", 150, static_cast<int>(kBoxY)},
        {"below the last line", 150, RowY(3)},
    };
    for (const Row& r : rows) {
        UiWorld w;
        auto lb = MakeList(w, 3);
        lb->SetIndex(1);
        ClicksHeard(w);
        ClickAt(w, *lb, r.x, r.y);
        EXPECT_EQ(lb->Index, 1) << r.what;
        EXPECT_EQ(ClicksHeard(w), 0) << r.what;
    }
}

TEST(ListBox, SecondClickOnTheSameLineInTimeIsADoubleClick) {
    UiWorld w;
    auto lb = MakeList(w, 4);
    ClickAt(w, *lb, 150, RowY(1));
    Idle(w, *lb, 50);
    ClicksHeard(w);
    ClickAt(w, *lb, 150, RowY(1));
    EXPECT_EQ(lb->DoubleClicked, 1);
    EXPECT_EQ(lb->Index, 1);
    EXPECT_EQ(ClicksHeard(w), 0); // the owner plays its own sound for the double-click
    EXPECT_FLOAT_EQ(lb->DoubleClickCounter, 0);
    // It stays reported.
    Idle(w, *lb, 3);
    EXPECT_EQ(lb->DoubleClicked, 1);
}

TEST(ListBox, OnlyASecondClickOnTheSelectedLineInTimeCounts) {
    struct Row {
        const char* what;
        int firstRow, secondRow, ticksBetween;
    };
    const Row rows[] = {
        {"another line in time", 1, 2, 10},
        {"same line too late", 1, 1, 100},
        {"same line far too late", 1, 1, 300},
    };
    for (const Row& r : rows) {
        UiWorld w;
        auto lb = MakeList(w, 4);
        ClickAt(w, *lb, 150, RowY(r.firstRow));
        Idle(w, *lb, r.ticksBetween);
        ClicksHeard(w);
        ClickAt(w, *lb, 150, RowY(r.secondRow));
        EXPECT_EQ(lb->DoubleClicked, -1) << r.what;
        EXPECT_EQ(lb->Index, r.secondRow) << r.what;
        EXPECT_EQ(ClicksHeard(w), 1) << r.what;
        EXPECT_FLOAT_EQ(lb->DoubleClickCounter, 99) << r.what; // a new first click, one tick ago
    }
}

TEST(ListBox, ArrowKeysMoveTheSelectionWithinTheList) {
    UiWorld w;
    auto lb = MakeList(w, 3);
    ClicksHeard(w);
    Key(*lb, platform::vk::Down, w); // from no selection to the first line
    EXPECT_EQ(lb->Index, 0);
    Key(*lb, platform::vk::Down, w);
    Key(*lb, platform::vk::Down, w);
    EXPECT_EQ(lb->Index, 2);
    EXPECT_EQ(lb->Value, LineText(2));
    EXPECT_EQ(ClicksHeard(w), 3);
    Key(*lb, platform::vk::Down, w); // already the last
    EXPECT_EQ(lb->Index, 2);
    EXPECT_EQ(ClicksHeard(w), 0);
    Key(*lb, platform::vk::Up, w);
    EXPECT_EQ(lb->Index, 1);
    Key(*lb, platform::vk::Up, w);
    Key(*lb, platform::vk::Up, w); // already the first
    EXPECT_EQ(lb->Index, 0);
    EXPECT_EQ(ClicksHeard(w), 2);
    lb->ArrowKeysMoveHighlight = 0;
    Key(*lb, platform::vk::Down, w);
    EXPECT_EQ(lb->Index, 0);
}

TEST(ListBox, TheWindowFollowsTheSelection) {
    UiWorld w;
    auto lb = MakeList(w, 12, 5);
    for (int i = 0; i < 10; i++)
        Key(*lb, platform::vk::Down, w);
    EXPECT_EQ(lb->Index, 9);
    EXPECT_EQ(lb->TopIndex, 5);
    EXPECT_EQ(lb->GetTempLimit(), 10);
    lb->SetIndex(2);
    EXPECT_EQ(lb->TopIndex, 2);
    // A click lands on the shown rows: row 1 of the window is line 3.
    ClickAt(w, *lb, 150, RowY(1));
    EXPECT_EQ(lb->Index, 3);
    EXPECT_EQ(lb->GetIndexY(), static_cast<int>(kBoxY) + kLineHeight);
    // Clearing the selection leaves the window where it is.
    lb->SetIndex(-1);
    EXPECT_EQ(lb->TopIndex, 2);
    EXPECT_EQ(lb->Value, "");
}

TEST(ListBox, SetTopIndexKeepsTheWindowInsideTheList) {
    struct Row {
        int lines, limit, asked, expected;
    };
    const Row rows[] = {
        {3, 5, 2, 0},   // fewer lines than the window
        {12, 5, -4, 0}, // never negative
        {12, 5, 6, 6},  // fits
        {12, 5, 9, 7},  // would run past the end
        {0, 5, 3, 0},   // empty list
    };
    for (const Row& r : rows) {
        UiWorld w;
        auto lb = MakeList(w, r.lines, r.limit);
        lb->SetTopIndex(r.asked);
        EXPECT_EQ(lb->TopIndex, r.expected) << r.lines << " lines, asked " << r.asked;
    }
}

TEST(ListBox, ClearIndexForgetsTheSelection) {
    UiWorld w;
    auto lb = MakeList(w, 3);
    lb->SetIndex(1);
    lb->Clicked = 4;
    lb->ClearIndex();
    EXPECT_EQ(lb->Index, -1);
    EXPECT_EQ(lb->Clicked, -1);
    EXPECT_EQ(lb->Value, "");
    EXPECT_EQ(lb->GetIndexY(), 0);
}

TEST(ListBox, DrawsTheShownLinesWithTheSelectionBarUnderThem) {
    UiWorld w;
    auto lb = MakeList(w, 6, 3);
    lb->SetIndex(4); // window 2..4
    auto& rec = w.Record();
    lb->Draw();
    auto rects = rec.Of("rect");
    ASSERT_EQ(rects.size(), 2u); // the box and the selection bar
    EXPECT_FLOAT_EQ(rects[1].y, kBoxY + 2 * kLineHeight);
    EXPECT_FLOAT_EQ(rects[1].h, kLineHeight);
    EXPECT_EQ(rects[1].b, 150);
    // The bar comes before any text.
    ASSERT_FALSE(rec.calls.empty());
    size_t barAt = 0, firstText = rec.calls.size();
    for (size_t i = 0; i < rec.calls.size(); i++) {
        if (rec.calls[i].what == "rect") barAt = i;
        if (rec.calls[i].what == "texture" && firstText == rec.calls.size()) firstText = i;
    }
    EXPECT_LT(barAt, firstText);
    // The selected line is drawn in the inverse colour, the others in the font colour; shadows are black.
    int yellow = 0, white = 0;
    for (const auto& c : rec.Of("texture")) {
        if (c.r == 255 && c.g == 255 && c.b == 0) yellow++;
        if (c.r == 255 && c.g == 255 && c.b == 255) white++;
    }
    EXPECT_GT(yellow, 0);
    EXPECT_GT(white, yellow); // two lines against one
    // The drawing state is left as found.
    float sx = 0, sy = 0;
    w.platform->display().GetScale(sx, sy);
    EXPECT_FLOAT_EQ(sx, 1);
    EXPECT_FLOAT_EQ(lb->Font->BitmapFont->ScaleFactor, lb->OldScale);
}

TEST(ListBox, KillReleasesItsParts) {
    UiWorld w;
    auto lb = MakeList(w, 3);
    lb->Kill();
    EXPECT_FALSE(lb->Strings);
    EXPECT_FALSE(lb->Box);
    EXPECT_FALSE(lb->Font);
    // A killed list box is inert.
    ClickAt(w, *lb, 150, RowY(0));
    lb->Draw();
    EXPECT_EQ(lb->Index, -1);
}

TEST(ListBox, AScrollBarMovesTheWindowAndFollowsTheSelection) {
    UiWorld w;
    auto lb = MakeList(w, 12, 5);
    UiWorld::WritePng((w.dir / "graphics" / "thumb.png").string(), 20, 30);
    auto thumb = TGameImage::Create((w.dir / "graphics" / "thumb.png").string(), -1, 0);
    // 7 window positions (0..7) over 140 pixels of travel: 20 pixels each.
    lb->ScrollBar = TScrollBar::Create(thumb, 170, 7, 310, 50, 1);
    lb->SetIndex(9);
    EXPECT_EQ(lb->TopIndex, 5);
    EXPECT_EQ(lb->ScrollBar->SliderPosition, 100);
    EXPECT_EQ(lb->ScrollBar->Value, 5);
    // Dragging the thumb to the top shows the first lines; the selection stays.
    w.Pointer(315, 155, false, true);
    lb->Manage();
    w.Pointer(315, 0, false, true);
    lb->Manage();
    EXPECT_EQ(lb->TopIndex, 0);
    EXPECT_EQ(lb->Index, 9);
    EXPECT_EQ(lb->GetTempLimit(), 5);
}
