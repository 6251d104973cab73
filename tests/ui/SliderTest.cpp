/*
 * Each case drives a slider or scroll bar through the UiWorld fixture. It writes the PNGs it
 * needs, builds the control, sets one pointer state per tick with w.Pointer and calls Manage. It
 * then checks Value, the dot or thumb position, or the recorded draw calls. Most table-driven
 * cases build a fresh UiWorld per row, so no pointer or click state carries between rows.
 */
#include "UiFixture.h"

#include "gfx/TGameImage.h"
#include "ui/TButton.h"
#include "ui/TMenu.h"
#include "ui/TMousePointer.h"
#include "ui/TScrollBar.h"
#include "ui/TSlider.h"

#include <gtest/gtest.h>

namespace {
// A 200 x 20 bar at (100, 300) with a 10-pixel dead border at each end and a 16-pixel dot.
std::shared_ptr<TSlider> MakeSlider(UiWorld& w) {
    UiWorld::WritePng((w.dir / "graphics" / "bar.png").string(), 200, 20);
    UiWorld::WritePng((w.dir / "graphics" / "dot.png").string(), 16, 16, 255, 0, 0);
    return TSlider::CreateSpecial("bar", "dot", 100, 300, 10, "volume", 5);
}

std::shared_ptr<TGameImage> MakeThumb(UiWorld& w, int tw, int th) {
    UiWorld::WritePng((w.dir / "graphics" / "thumb.png").string(), tw, th);
    return TGameImage::Create((w.dir / "graphics" / "thumb.png").string(), -1, 0);
}
} // namespace

TEST(Slider, CreateSpecialStartsHalfWayAndActive) {
    UiWorld w;
    auto s = MakeSlider(w);
    EXPECT_EQ(s->name, "VOLUME");
    EXPECT_EQ(s->w, 200);
    EXPECT_EQ(s->h, 20);
    EXPECT_EQ(s->active, 1);
    EXPECT_EQ(s->Value, 50);
    // Value 50 puts the dot's centre half way along the 180 live pixels (200 less 10 at each end):
    // 100 + 10 + 90, less half the 16-pixel dot.
    EXPECT_EQ(s->DotX, 100 + 10 + 90 - 8);
    EXPECT_EQ(s->DotY, 300);
}

TEST(Slider, HeldButtonSetsTheValueFromThePointer) {
    struct Row {
        int dx, expected;
    };
    // Pointer x relative to the bar's left end.
    const Row rows[] = {{-10, 0},  {0, 0},    {10, 0},    {19, 5},    {100, 50},
                        {101, 51}, {189, 99}, {190, 100}, {195, 100}, {209, 100}};
    for (const Row& r : rows) {
        UiWorld w;
        auto s = MakeSlider(w);
        // The expected values follow (dx - 10) / 180 * 100, rounded and clamped to 0..100. dx 101
        // gives 50.6, so 51; dx 189 gives 99.4, so 99; anything from 190 on gives 100.
        w.Pointer(100 + r.dx, 310, false, true);
        EXPECT_EQ(s->Manage(), 1) << r.dx;
        EXPECT_EQ(s->Value, r.expected) << r.dx;
        EXPECT_EQ(s->MouseOver, 1) << r.dx;
        // The dot follows the value in whole pixels: value 51 gives 110 + 91.8 - 8, truncated to
        // 193.
        EXPECT_EQ(s->DotX, static_cast<int>(100 + 10 + r.expected / 100.0f * 180 - 8)) << r.dx;
    }
}

// A press and release that arrive in one tick (a touchpad tap): no button is down, one click is counted.
TEST(Slider, AClickWithinOneTickSetsTheValueAsAHeldPress) {
    struct Row {
        int dx, expected;
    };
    const Row rows[] = {{0, 0}, {100, 50}, {145, 75}, {209, 100}};
    for (const Row& r : rows) {
        UiWorld w;
        auto s = MakeSlider(w);
        w.Pointer(100 + r.dx, 310, true);
        auto& m = *w.game->Mouse;
        // Clearing b1 and recomputing the totals leaves the click but no held button, and the
        // ASSERT makes sure mb really is 0 before Manage runs.
        m.b1 = 0;
        m.CalcButtonTotals();
        ASSERT_EQ(m.mb, 0);
        EXPECT_EQ(s->Manage(), 1) << r.dx;
        EXPECT_EQ(s->Value, r.expected) << r.dx;
    }
}

TEST(Slider, PointerAwayOrButtonUpLeavesTheValue) {
    struct Row {
        const char* what;
        int x, y;
        bool down;
        int over;
    };
    const Row rows[] = {
        {"hovering without a button", 150, 310, false, 1},
        {"too far left", 89, 310, true, 0},
        {"too far right", 310, 310, true, 0},
        {"too far above", 150, 294, true, 0},
        {"too far below", 150, 325, true, 0},
    };
    for (const Row& r : rows) {
        UiWorld w;
        auto s = MakeSlider(w);
        // MouseOver starts at 1 so the rows show that only a pointer off the bar clears it;
        // hovering without a button keeps it but returns 0.
        s->MouseOver = 1;
        w.Pointer(r.x, r.y, false, r.down);
        EXPECT_EQ(s->Manage(), 0) << r.what;
        EXPECT_EQ(s->Value, 50) << r.what;
        EXPECT_EQ(s->MouseOver, r.over) << r.what;
    }
    // Just inside the extra rows above and below.
    UiWorld w;
    auto s = MakeSlider(w);
    // y 295 is five rows above the bar's top at 300 and still counts, while 294 in the table does
    // not. x 150 gives (150 - 110) / 180 * 100 = 22.2, so 22.
    w.Pointer(150, 295, false, true);
    EXPECT_EQ(s->Manage(), 1);
    // With active cleared, a held button inside the bar returns 0 and the value stays at 22.
    s->active = 0;
    w.Pointer(250, 310, false, true);
    EXPECT_EQ(s->Manage(), 0);
    EXPECT_EQ(s->Value, 22);
}

TEST(Slider, SetValueClampsToTheRange) {
    UiWorld w;
    auto s = MakeSlider(w);
    for (auto [asked, kept] : {std::pair{-5, 0}, std::pair{150, 100}, std::pair{30, 30}}) {
        s->SetValue(asked);
        EXPECT_EQ(s->Value, kept);
    }
}

TEST(Slider, DrawsTheBarThenTheDotOnlyWhenActive) {
    UiWorld w;
    auto s = MakeSlider(w);
    // Value 0 puts the dot at 100 + 10 - 8 = 102. The bar is drawn first, then the dot; an
    // inactive slider draws nothing.
    s->SetValue(0);
    auto& rec = w.Record();
    s->Draw();
    auto tex = rec.Of("texture");
    ASSERT_EQ(tex.size(), 2u);
    EXPECT_FLOAT_EQ(tex[0].x, 100);
    EXPECT_FLOAT_EQ(tex[0].w, 200);
    EXPECT_FLOAT_EQ(tex[1].x, 102);
    EXPECT_FLOAT_EQ(tex[1].y, 300);
    rec.calls.clear();
    s->active = 0;
    s->Draw();
    EXPECT_TRUE(rec.calls.empty());
}

TEST(ScrollBar, ThumbAndValueFollowEachOther) {
    UiWorld w;
    // A 20 x 40 thumb on a 240-pixel vertical track: 200 pixels of travel for values 0..10.
    auto sb = TScrollBar::Create(MakeThumb(w, 20, 40), 240, 10, 50, 100, 1);
    EXPECT_EQ(sb->Track(), 200);
    sb->SliderSetPosition(3);
    EXPECT_EQ(sb->SliderPosition, 60);
    sb->SliderPosition = 75;
    // The track is the size less the thumb's length, 240 - 40 = 200, mapped linearly onto 0..10:
    // value 3 is 60 pixels, and 75 pixels is 3.75, which Value rounds to 4.
    sb->ValueCalc();
    EXPECT_DOUBLE_EQ(sb->ValuePrecise, 3.75);
    EXPECT_EQ(sb->Value, 4);
}

TEST(ScrollBar, NothingToScrollKeepsTheThumbAtTheStart) {
    struct Row {
        const char* what;
        int size;
        double valueMax;
    };
    const Row rows[] = {
        {"value max 0", 240, 0}, {"negative value max", 240, -3}, {"thumb fills the track", 40, 5}};
    for (const Row& r : rows) {
        UiWorld w;
        // Each row leaves nothing to scroll: a ValueMax of 0, a negative one (kept at 0 or more),
        // or a 40-pixel thumb on a 40-pixel bar, whose track is 0.
        auto sb = TScrollBar::Create(MakeThumb(w, 20, 40), r.size, r.valueMax, 50, 100, 1);
        EXPECT_GE(sb->ValueMax, 0) << r.what;
        sb->SliderSetPosition(2);
        // Dragging changes nothing either.
        w.Pointer(60, 110, false, true);
        sb->Manage();
        w.Pointer(60, 300, false, true);
        sb->Manage();
        EXPECT_EQ(sb->SliderPosition, 0) << r.what;
        EXPECT_EQ(sb->Value, 0) << r.what;
        EXPECT_DOUBLE_EQ(sb->ValuePrecise, 0) << r.what;
    }
}

TEST(ScrollBar, DraggingTheThumbMovesTheValueWithinTheTrack) {
    UiWorld w;
    auto sb = TScrollBar::Create(MakeThumb(w, 20, 40), 240, 10, 50, 100, 1);
    sb->FixedGlowOnMO = 1;
    // Pressed beside the thumb: no drag.
    w.Pointer(80, 110, false, true);
    // x 80 is past the thumb's right edge at 50 + 20, so the press neither selects it nor lights
    // the glow.
    sb->Manage();
    EXPECT_EQ(sb->SliderSelected, 0);
    EXPECT_FLOAT_EQ(sb->SliderGlow, 0);
    // Grabbed 10 pixels below its top.
    w.Pointer(60, 110, false, true);
    // The grab offset is 110 - 100 = 10 below the thumb's top, and with FixedGlowOnMO set the glow
    // jumps to 0.5.
    sb->Manage();
    EXPECT_EQ(sb->SliderSelected, 1);
    EXPECT_EQ(sb->SliderOffset, 10);
    EXPECT_FLOAT_EQ(sb->SliderGlow, 0.5f);
    w.Pointer(90, 210, false, true); // sideways does not matter
    sb->Manage();
    // The position is pointer y less the track top and the offset: 210 - 100 - 10 = 100, half the
    // track, so Value 5. 900 and 0 clamp to 200 and 0.
    EXPECT_EQ(sb->SliderPosition, 100);
    EXPECT_EQ(sb->Value, 5);
    w.Pointer(60, 900, false, true);
    sb->Manage();
    EXPECT_EQ(sb->SliderPosition, 200);
    EXPECT_EQ(sb->Value, 10);
    w.Pointer(60, 0, false, true);
    sb->Manage();
    EXPECT_EQ(sb->SliderPosition, 0);
    // Letting go ends the drag; the glow then fades.
    w.Pointer(500, 500);
    sb->Manage();
    EXPECT_EQ(sb->SliderSelected, 0);
    w.Pointer(500, 500);
    sb->Manage();
    // The glow is 0.02 below 0.5 after the release tick and one more.
    EXPECT_NEAR(sb->SliderGlow, 0.48f, 1e-5);
    w.Pointer(60, 300, false, true);
    sb->Manage();
    // The thumb now spans y 100..140, so a press at y 300 starts no drag.
    EXPECT_EQ(sb->SliderPosition, 0);
}

TEST(ScrollBar, ArrowButtonsStepTheValueAndDisableAtTheEnds) {
    UiWorld w;
    w.MakeMenuSounds();
    w.MakeButton("up", 20, 20, false, true);
    w.MakeButton("down", 20, 20, false, true);
    auto sb = TScrollBar::Create(MakeThumb(w, 20, 40), 240, 2, 50, 100, 1);
    // With ValueMax 2 and a step of 1.5, the second step down stops at 2 rather than 3.
    sb->ValueStep = 1.5;
    sb->SetArrows("up", "down", 100);
    auto up = sb->Menu->FindButton("up");
    auto down = sb->Menu->FindButton("down");
    ASSERT_TRUE(up && down);
    // The up arrow sits directly above the bar (100 - 20 = 80) and the down arrow directly below
    // it (100 + 240 = 340).
    EXPECT_FLOAT_EQ(up->x, 50);
    EXPECT_FLOAT_EQ(up->y, 80);
    EXPECT_FLOAT_EQ(down->y, 340);
    EXPECT_EQ(up->Disabled, 1);
    EXPECT_EQ(down->Disabled, 0);
    // A disabled arrow takes no input.
    w.Pointer(55, 85, true);
    sb->Manage();
    EXPECT_DOUBLE_EQ(sb->ValuePrecise, 0);
    struct Step {
        const char* button;
        double value;
        int position, upDisabled, downDisabled;
    };
    const Step steps[] = {{"down", 1.5, 150, 0, 0},
                          {"down", 2, 200, 0, 1},
                          {"down", 2, 200, 0, 1},
                          {"up", 0.5, 50, 0, 0},
                          {"up", 0, 0, 1, 0}};
    for (const Step& s : steps) {
        auto b = sb->Menu->FindButton(s.button);
        // Each step is a click on the arrow followed by an idle tick. Positions come out as
        // ValuePrecise / 2 * 200.
        w.Pointer(static_cast<int>(b->x) + 5, static_cast<int>(b->y) + 5, true);
        sb->Manage();
        w.Pointer(0, 0);
        sb->Manage();
        EXPECT_DOUBLE_EQ(sb->ValuePrecise, s.value) << s.button;
        EXPECT_EQ(sb->SliderPosition, s.position) << s.button;
        EXPECT_EQ(up->Disabled, s.upDisabled) << s.button;
        EXPECT_EQ(down->Disabled, s.downDisabled) << s.button;
    }
}
