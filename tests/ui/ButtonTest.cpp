/*
 * Tests for buttons, menus, the mouse pointer and tool tips. Each test builds a fresh UiWorld,
 * writes the image and sound files it needs, and drives one tick at a time with Pointer or
 * KeyPressed followed by a single Manage. It then checks the state fields or the draws recorded by
 * RecordingDisplay. Button tests cover hit areas, the pressed image, disabled states, hover
 * scaling, OK keys and glow drawing. Menu tests cover which of several overlapping buttons wins,
 * and the layout helpers with worked coordinates.
 */
#include "UiFixture.h"

#include "app/Keys.h"
#include "gfx/TColor.h"
#include "gfx/TGameImage.h"
#include "harness/AudioProbe.h"
#include "ui/TBitmapFont.h"
#include "ui/TButton.h"
#include "ui/TFont.h"
#include "ui/TMenu.h"
#include "ui/TMousePointer.h"
#include "ui/TToolTip.h"

#include <gtest/gtest.h>

namespace {
// Disabled images are always written. The button is placed at (100, 50), so its 100x40 hit area
// covers x 100 to 199 and y 50 to 89.
std::shared_ptr<TButton> MakePlayButton(UiWorld& w, bool down = false) {
    w.MakeButton("play", 100, 40, down, true);
    auto b = std::make_shared<TButton>();
    b->UseMenuPath = 1;
    b->Load("play", "playMO", "", "", 0, 0, 1);
    // 200 ms of pressed image, which the next test reads back as 40 ticks.
    if (down) b->LoadMouseClick("play_down", 200);
    b->x = 100;
    b->y = 50;
    return b;
}
} // namespace

TEST(Button, HoverAndClickFollowThePointer) {
    UiWorld w;
    auto b = MakePlayButton(w);
    // The name is the upper-cased file name.
    EXPECT_EQ(b->name, "PLAY");
    EXPECT_EQ(b->w, 100);
    struct Row {
        int x, y;
        bool click;
        int mouseOver, clicked;
    };
    // The left and top edges are inside and the right and bottom edges outside: x 99 and 200 miss,
    // x 100 and 199 hit, y 90 misses. A click off the button, at (10, 10), reports neither hover
    // nor click.
    const Row rows[] = {
        {99, 60, false, 0, 0},  {100, 50, false, 1, 0}, {199, 89, false, 1, 0}, {200, 60, false, 0, 0},
        {150, 90, false, 0, 0}, {150, 60, true, 1, 1},  {150, 60, false, 1, 0}, {10, 10, true, 0, 0},
    };
    for (const auto& r : rows) {
        w.Pointer(r.x, r.y, r.click);
        b->Manage();
        EXPECT_EQ(b->MouseOver, r.mouseOver) << r.x << "," << r.y;
        EXPECT_EQ(b->Clicked, r.clicked) << r.x << "," << r.y;
    }
    // The click is consumed by the button that reads it.
    w.Pointer(150, 60, true);
    b->Manage();
    // mh drops to 0 because reading the click removes it, so buttons managed later in the same
    // tick see no click.
    EXPECT_EQ(w.game->Mouse->mh, 0);
}

TEST(Button, PressedImageRefusesASecondClickUnlessClickWhenDown) {
    for (int whenDown : {0, 1}) {
        UiWorld w;
        auto b = MakePlayButton(w, true);
        b->ClickWhenDown = whenDown;
        EXPECT_FLOAT_EQ(b->MouseClickDuration, 40); // 200 ms
        w.Pointer(150, 60, true);
        b->Manage();
        EXPECT_EQ(b->Clicked, 1);
        // The counter starts with the click and runs for MouseClickDuration ticks.
        EXPECT_GT(b->MouseClickCounter, 0);
        for (int i = 0; i < 10; i++) {
            w.Pointer(150, 60);
            b->Manage();
        }
        w.Pointer(150, 60, true);
        b->Manage();
        // Eleven ticks after the first click the 40-tick counter is still running, so only
        // ClickWhenDown lets the second click through.
        EXPECT_EQ(b->Clicked, whenDown);
        // Once the pressed image has gone, clicks are taken again.
        for (int i = 0; i < 40; i++) {
            w.Pointer(150, 60);
            b->Manage();
        }
        // 52 ticks have passed since the first click, more than the 40 the pressed image lasts.
        EXPECT_FLOAT_EQ(b->MouseClickCounter, 0);
        w.Pointer(150, 60, true);
        b->Manage();
        EXPECT_EQ(b->Clicked, 1);
    }
}

TEST(Button, DisabledButtonsFollowClickDisabled) {
    for (int clickDisabled : {1, 0}) {
        UiWorld w;
        auto b = MakePlayButton(w);
        // With these values, one tick without hover takes Glow from 0.5 to 0.4, while hover sets
        // it to the full 1.0.
        b->SetFixedGlowOnMO(1.0f, 0.1f, 0);
        b->Glow = 0.5f;
        b->GlowMode = 2;
        b->Disabled = 1;
        b->ClickDisabled = clickDisabled;
        w.Pointer(150, 60, true);
        b->Manage();
        // ClickDisabled is what lets a disabled button still report hover and clicks.
        EXPECT_EQ(b->MouseOver, clickDisabled);
        EXPECT_EQ(b->Clicked, clickDisabled);
        if (!clickDisabled)
            EXPECT_FLOAT_EQ(b->Glow, 0.4f); // the fixed glow keeps fading
        else
            EXPECT_FLOAT_EQ(b->Glow, 1.0f); // hovering lights it fully
    }
}

// A disabled button as every screen makes it (nothing but Disabled set): the pointer over it, a click and
// the Enter key of an OK button are not reported, no sound plays and the click is left for others.
TEST(Menu, ADisabledButtonTakesNoHoverNoClickAndNoSound) {
    struct Row {
        const char* what;
        bool click;
        int key;
    };
    // Key 13 is Enter, which an OK button otherwise answers.
    const Row rows[] = {{"hovered", false, 0}, {"clicked", true, 0}, {"Enter", false, 13}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        UiWorld w;
        w.MakeMenuSounds();
        w.MakeButton("buy", 100, 40, false, true);
        auto m = TMenu::Create("buttonMO", "buttonclick", 0, 100, 10);
        m->AddQuickAuto("buy", "");
        auto buy = m->FindButton("buy");
        // The _disabled image exists because MakeButton was asked for it.
        ASSERT_TRUE(buy && buy->ImageDisabled);
        buy->OKButton = 1;
        buy->Disabled = 1;
        // Empties the log of started sounds, so the check below sees only this tick's sounds.
        TakeSoundsStarted();
        // The menu centres the 100-wide button at x 350 to 449 from y 100 (see LayoutHelpers), so
        // (400, 110) is over it.
        w.Pointer(400, 110, r.click);
        if (r.key) KeyPressed(r.key);
        EXPECT_EQ(m->Manage(), 1);
        EXPECT_EQ(buy->MouseOver, 0);
        EXPECT_EQ(buy->Clicked, 0);
        EXPECT_EQ(m->MouseOverName, "");
        EXPECT_EQ(m->ClickedName, "");
        // The click is still in mh, left for other buttons.
        EXPECT_EQ(w.game->Mouse->mh, r.click ? 1 : 0);
        EXPECT_EQ(TakeSoundsStarted(), "");
        FlushKeys();
        // Enabled again, the same pointer lights it up with its sound.
        buy->Disabled = 0;
        w.Pointer(400, 110);
        m->Manage();
        EXPECT_EQ(buy->MouseOver, 1);
        EXPECT_NE(TakeSoundsStarted().find("buttonMO"), std::string::npos);
    }
}

TEST(Button, HoverScaleGrowsToItsMaximumAndShrinksBack) {
    UiWorld w;
    auto b = MakePlayButton(w);
    b->ScaleOnMOMax = 1.2f;
    for (int i = 0; i < 10; i++) {
        w.Pointer(150, 60);
        b->Manage();
    }
    // After ten hovered ticks the scale has reached its maximum and stays there.
    EXPECT_FLOAT_EQ(b->ScaleOnMO, 1.2f);
    for (int i = 0; i < 5; i++) {
        w.Pointer(10, 10);
        b->Manage();
    }
    // Without hover it shrinks by 0.01 per tick: 1.2 - 5 x 0.01 = 1.15.
    EXPECT_NEAR(b->ScaleOnMO, 1.15f, 1e-5);
    // The pointer stays at (10, 10) from the last call, so these 30 ticks shrink the scale past 1,
    // and it holds at 1.
    for (int i = 0; i < 30; i++)
        b->Manage();
    EXPECT_FLOAT_EQ(b->ScaleOnMO, 1.0f);
}

TEST(Button, EnterAndSpaceClickTheOKButton) {
    struct Row {
        int key, useSpace, clicked;
    };
    // Enter always clicks, Space clicks only with OKButtonUseSpace, and 'A' (65) never does.
    const Row rows[] = {{13, 1, 1}, {32, 1, 1}, {32, 0, 0}, {65, 1, 0}};
    for (const auto& r : rows) {
        UiWorld w;
        auto b = MakePlayButton(w);
        b->OKButton = 1;
        b->OKButtonUseSpace = r.useSpace;
        w.Pointer(10, 10);
        KeyPressed(r.key);
        b->Manage();
        EXPECT_EQ(b->Clicked, r.clicked) << r.key;
        // A key click also reports MouseOver, although the pointer is far away.
        EXPECT_EQ(b->MouseOver, r.clicked);
        FlushKeys();
    }
}

TEST(Button, DrawChoosesTheImageOfItsStateAndGrowsAboutItsCentre) {
    UiWorld w;
    auto b = MakePlayButton(w, true);
    auto& rec = w.Record();
    auto drawn = [&]() {
        rec.calls.clear();
        b->Draw();
        auto t = rec.Of("texture");
        // A default Call, with x 0, marks that no texture was drawn.
        return t.empty() ? RecordingDisplay::Call{} : t.back();
    };
    EXPECT_FLOAT_EQ(drawn().x, 100);
    b->offx = 7;
    EXPECT_FLOAT_EQ(drawn().x, 107);
    b->offx = 0;
    b->ScaleOnMO = 1.2f;
    auto c = drawn();
    EXPECT_FLOAT_EQ(c.w, 120);
    // Hover scale 1.2 draws 120 wide, moved left by half the growth: 100 - (120 - 100) / 2 = 90.
    // ScaleX is unchanged, so the hover scale applies only while drawing.
    EXPECT_FLOAT_EQ(c.x, 90);
    EXPECT_FLOAT_EQ(b->ScaleX, 1.0f);
    b->ScaleOnMO = 1;
    b->Active = 0;
    rec.calls.clear();
    b->Draw();
    // An inactive button draws nothing unless AlwaysDraw is set.
    EXPECT_TRUE(rec.calls.empty());
    b->AlwaysDraw = 1;
    b->Draw();
    EXPECT_FALSE(rec.calls.empty());
}

TEST(Button, TheGlowIsTheSpritesLightPass) {
    const struct {
        bool tint;
        int r, g, b;
    } cases[] = {{false, 127, 127, 127}, {true, 200, 100, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tint ? "tinted" : "plain");
        UiWorld w;
        auto b = MakePlayButton(w);
        b->SetGlow(1, 0.5f, 0, 0, 1);
        if (c.tint) b->Color = TColor::Create(200, 100, 50);
        b->BaseScaleX = b->BaseScaleY = 2;
        b->Rotation = 30;
        b->Alpha = 0.6f;
        auto& rec = w.Record();
        b->Draw();
        auto t = rec.Of("texture");
        // The button's pass comes first and the glow second.
        ASSERT_EQ(t.size(), 2u);
        // The button itself: alpha blend, white, its own scale.
        EXPECT_EQ(t[0].blend, platform::Blend::Alpha);
        EXPECT_EQ(t[0].r, 255);
        EXPECT_FLOAT_EQ(t[0].scaleX, 1);
        EXPECT_FLOAT_EQ(t[0].alpha, 0.6f);
        // The glow: light blend in the glow colour or the tint, with the base scale, rotation and alpha.
        EXPECT_EQ(t[1].blend, platform::Blend::Light);
        // Untinted, the glow is grey 127; with a Color set it takes the tint.
        EXPECT_EQ(t[1].r, c.r);
        EXPECT_EQ(t[1].g, c.g);
        EXPECT_EQ(t[1].b, c.b);
        EXPECT_FLOAT_EQ(t[1].scaleX, 2);
        EXPECT_FLOAT_EQ(t[1].rotation, 30);
        EXPECT_FLOAT_EQ(t[1].alpha, 0.6f);
        // The glow uses the same source rectangle as the button image.
        EXPECT_EQ(t[1].sx, t[0].sx);
        // The drawing state is left as found.
        auto& d = w.platform->display();
        int r, g, bl;
        d.GetColor(r, g, bl);
        float sx, sy;
        d.GetScale(sx, sy);
        // Each channel is at most 255, so a sum of 765 means white.
        EXPECT_EQ(r + g + bl, 3 * 255);
        EXPECT_EQ(d.GetBlend(), platform::Blend::Alpha);
        EXPECT_FLOAT_EQ(sx, 1);
        EXPECT_FLOAT_EQ(d.GetRotation(), 0);
        EXPECT_FLOAT_EQ(d.GetAlpha(), 1);
    }
}

TEST(MousePointer, UpdateReadsEachButtonAndItsClicksFromThePlatform) {
    UiWorld w;
    auto& in = w.platform->input();
    auto& m = *w.game->Mouse;
    using T = platform::Event::Type;
    // Events are queued, Drain makes the platform process them, and Update copies the result into
    // the pointer.
    auto send = [&](std::initializer_list<platform::Event> events) {
        for (const auto& e : events)
            in.Inject(e);
        in.Drain();
        m.Update();
    };
    // Each event is type, button, x, y. Button 2 stays held; button 1 is pressed and released,
    // giving one hit and not held; button 3 is pressed twice and left held. So mb = 2 and mh = 1 +
    // 1 + 2 = 4, and the position is the last event's (34, 44).
    send({{T::MouseDown, 2, 30, 40},
          {T::MouseDown, 1, 31, 41},
          {T::MouseUp, 1, 32, 42},
          {T::MouseDown, 3, 33, 43},
          {T::MouseUp, 3, 33, 43},
          {T::MouseDown, 3, 34, 44}});
    const int first[] = {m.x, m.y, m.b1, m.b2, m.b3, m.mb, m.h1, m.h2, m.h3, m.mh};
    EXPECT_EQ(std::vector<int>(std::begin(first), std::end(first)),
              (std::vector<int>{34, 44, 0, 1, 1, 2, 1, 1, 2, 4}));
    // The clicks were read: the next read finds none, while the held buttons stay down.
    send({{T::MouseMove, 0, 50, 60}});
    const int second[] = {m.x, m.y, m.b1, m.b2, m.b3, m.mb, m.h1, m.h2, m.h3, m.mh};
    EXPECT_EQ(std::vector<int>(std::begin(second), std::end(second)),
              (std::vector<int>{50, 60, 0, 1, 1, 2, 0, 0, 0, 0}));
    send({{T::MouseUp, 2, 50, 60}, {T::MouseUp, 3, 50, 60}});
    EXPECT_EQ(m.mb, 0);
    EXPECT_EQ(m.GetMh(1), 0);
}

TEST(Menu, LastButtonWinsMouseOverAndFirstConsumesTheClick) {
    UiWorld w;
    w.MakeMenuSounds();
    w.MakeButton("play", 100, 40);
    w.MakeButton("quit", 100, 40);
    auto m = TMenu::Create("buttonMO", "buttonclick", 0, 100, 10);
    m->AddQuick("play", "");
    m->AddQuick("quit", "");
    // Lookup ignores case: "Quit" finds QUIT.
    auto quit = m->FindButton("Quit");
    ASSERT_TRUE(quit);
    quit->y = m->FindButton("play")->y; // on top of each other
    // Both buttons are at x 350 to 449 and y 100 to 139, so (400, 110) is over each.
    w.Pointer(400, 110, true);
    EXPECT_EQ(m->Manage(), 1);
    EXPECT_EQ(m->MouseOverName, "QUIT");
    EXPECT_EQ(m->ClickedName, "PLAY");
    EXPECT_EQ(m->Clicked("play"), 1);
    // Reading Clicked clears it, while MouseOver stays set.
    EXPECT_EQ(m->Clicked("play"), 0);
    EXPECT_EQ(m->MouseOver("quit"), 1);
    EXPECT_EQ(m->MouseOver("quit"), 1); // not cleared by default
    // Input is frozen while the menu does not accept it.
    m->AcceptInput = 0;
    w.Pointer(400, 110, true);
    // Manage returns 0 and nothing is clicked.
    EXPECT_EQ(m->Manage(), 0);
    EXPECT_EQ(m->ClickedName, "");
}

TEST(Menu, LayoutHelpers) {
    UiWorld w;
    w.MakeButton("a", 100, 40);
    w.MakeButton("b", 60, 30, true, true);
    w.MakeButton("c", 80, 50);
    auto m = TMenu::Create("", "", 0, 100, 10);
    auto a = m->AddQuick("a", "");
    auto b = m->AddQuickAuto("b", "label");
    EXPECT_EQ(b->name, "LABEL");
    EXPECT_TRUE(b->ImageDisabled);
    EXPECT_TRUE(b->ImageMouseClick);
    // Menu y starts at 100 with a gap of 10. Each button is centred on the 800-wide screen: a at
    // (800 - 100) / 2 = 350, b at (800 - 60) / 2 = 370, at y 100 + 40 + 10 = 150.
    EXPECT_FLOAT_EQ(a->x, 350);
    EXPECT_FLOAT_EQ(a->y, 100);
    EXPECT_FLOAT_EQ(b->x, 370);
    EXPECT_FLOAT_EQ(b->y, 150);
    // NextY = 150 + 30 + 10 = 190, and h = 40 + 10 + 30 = 80.
    EXPECT_EQ(m->NextY, 190);
    EXPECT_EQ(m->h, 80);
    m->AddPair("a", "c", 20, "P");
    auto pa = m->FindButton("PA"), pc = m->FindButton("PC");
    ASSERT_TRUE(pa && pc);
    // The pair is named prefix + button name, placed side by side 20 apart, and adds the taller of
    // the two (50) plus the gap.
    EXPECT_FLOAT_EQ(pc->x, pa->x + 100 + 20);
    EXPECT_EQ(m->h, 80 + 10 + 50);
    m->CalcCoords();
    m->CalcWidth();
    m->CalcHeight();
    EXPECT_FLOAT_EQ(m->x, 350);
    // The left edge is 350 and the right edge is PC's 470 + 80 = 550. The bottom is the pair's 190
    // + 50 = 240.
    EXPECT_EQ(m->w, 470 - 350 + 80 - 0);
    EXPECT_EQ(m->h, 240 - 100);
    m->SetY(0);
    EXPECT_FLOAT_EQ(a->y, 0);
    // SetY moves every button by the same amount: -100 here, so the pair goes from 190 to 90.
    EXPECT_FLOAT_EQ(pa->y, 90);
    m->MakeRow(5);
    // Row of widths 100, 60, 100, 80 with gaps of 5: 355 wide, 50 high, centred.
    EXPECT_EQ(m->w, 355);
    // Integer division: (800 - 355) / 2 = 222. The row is 50 high, so y = 275.
    EXPECT_FLOAT_EQ(a->x, (800 - 355) / 2);
    EXPECT_FLOAT_EQ(b->x, a->x + 105);
    EXPECT_FLOAT_EQ(a->y, (600 - 50) / 2);
    m->SetPairX("PA", "PC", 10.5f);
    EXPECT_FLOAT_EQ(pa->x, 10.5f);
    m->SetX(100);
    m->StoreOriginalCoords();
    m->CalcCoords();
    m->ScaleMenu(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(pa->x, 100);
    // ScaleMenu scales each stored original position about the menu's x, so a button at the menu's
    // left edge (PA at 100) stays put.
    EXPECT_FLOAT_EQ(a->x, 0.5f * (a->ox - m->x) + m->x);
    EXPECT_FLOAT_EQ(a->ScaleX, 0.5f);
    m->ChangeShadow(1, 2, 2, 0.3f);
    // ChangeShadow is applied to every button, pairs included.
    EXPECT_EQ(a->Shadow, 1);
    EXPECT_FLOAT_EQ(pc->ShadowAlpha, 0.3f);
}

TEST(ToolTip, ShowsAfterRestingFadesAndKeepsClearOfTheEdges) {
    UiWorld w;
    UiWorld::WritePng((w.dir / "graphics" / "tip.png").string(), 150, 60);
    TToolTip tip;
    tip.image = TGameImage::Create((w.dir / "graphics" / "tip.png").string(), -1, 0);
    tip.font = TFont::Create(nullptr, TColor::Create(255, 255, 255), nullptr, 0, w.LoadBitmapFont(), nullptr);
    EXPECT_EQ(tip.SetText("ABC ABC ABC ABC ABC ABC ABC"), 1);
    // Three "ABC" groups are 27 px wide each, and the text splits into two lines.
    EXPECT_EQ(tip.TextWrapped.size(), 2u);
    // The pointer is 20 high; placement below the pointer adds this.
    w.game->Mouse->h = 20;
    w.Pointer(780, 590);
    for (int i = 0; i < 50; i++)
        tip.Collide(1);
    // The tip stays hidden through 50 resting ticks and appears on the 51st.
    EXPECT_EQ(tip.Visible, 0);
    tip.Collide(1);
    EXPECT_EQ(tip.Visible, 1);
    // Beside the right edge the box is pulled in to 800 - 150. Near the bottom it goes above the
    // pointer: 590 - 5 - 60 = 525.
    EXPECT_FLOAT_EQ(tip.x, 800 - 150);
    EXPECT_FLOAT_EQ(tip.y, 590 - 5 - 60);
    // Placed once only: moving the pointer leaves the box.
    w.Pointer(100, 100);
    tip.Collide(1);
    EXPECT_FLOAT_EQ(tip.x, 650);
    for (int i = 0; i < 60; i++)
        tip.Collide(1);
    // Sixty shown ticks bring the fade to its full level.
    EXPECT_FLOAT_EQ(tip.FadeLevel, 1.0f);
    // Fading out: the text stays until it has gone.
    tip.Collide(0);
    // While fading out, new text is refused with 0.
    EXPECT_EQ(tip.SetText("new"), 0);
    EXPECT_EQ(tip.Text, "ABC ABC ABC ABC ABC ABC ABC");
    for (int i = 0; i < 30; i++)
        tip.Collide(0);
    EXPECT_EQ(tip.Visible, 0);
    // Once hidden, new text is accepted.
    EXPECT_EQ(tip.SetText("new"), 1);
    // Away from the edges the box goes under the pointer.
    TToolTip tip2;
    tip2.image = tip.image;
    w.Pointer(100, 100);
    // The same 51 resting ticks before the tip shows.
    for (int i = 0; i < 51; i++)
        tip2.Collide(1);
    EXPECT_FLOAT_EQ(tip2.x, 100);
    // Below the pointer: pointer y 100 + height 20 + gap 5.
    EXPECT_FLOAT_EQ(tip2.y, 100 + 20 + 5);
}
