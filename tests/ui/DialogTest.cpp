/*
 * Tests for the yes/no, OK and text-entry dialogs and for the text field they use. Manage returns
 * 1 for Yes or OK, -1 for No or Cancel, and 0 while nothing is decided; a decided result is
 * reported once. The tests drive dialogs by clicking menu buttons found by name, by KeyPressed for
 * keys and by CharTyped for typed characters. Typed characters sit in a global queue (CharPut and
 * CharGet) that a text field reads one per tick. Layout and drawing checks use the 9 px advance of
 * the generated font and RecordingDisplay.
 */
#include "UiFixture.h"

#include "app/Keys.h"
#include "app/TScreen.h"
#include "gfx/TColor.h"
#include "gfx/TShadow.h"
#include "ui/TDialogOK.h"
#include "ui/TDialogTextInput.h"
#include "ui/TDialogYesNo.h"
#include "ui/TLabel.h"
#include "ui/TMenu.h"
#include "ui/TMousePointer.h"
#include "ui/TTextInput.h"

#include <gtest/gtest.h>

namespace {
void MakeDialogButtons(UiWorld& w) {
    w.MakeMenuSounds();
    // 80x30 images named after the dialogs' button names.
    for (const char* n : {"OK", "Yes", "No", "Cancel"})
        w.MakeButton(n, 80, 30);
}

std::shared_ptr<TDialogYesNo> MakeYesNo(UiWorld& w, int outMs) {
    auto d = TDialogYesNo::Create("Quit the game?", nullptr, 0, 0, 0, 1);
    d->SetupCaption(nullptr, TColor::Create(255, 255, 255), TShadow::Create(1, 1, 0.5f), w.LoadBitmapFont());
    // With 0 there is no out transition, and the result comes on the click's own tick.
    if (outMs) d->SetTransitions(0, outMs, 0.5f, 1);
    d->Start();
    return d;
}

// Clicks a button of the dialog's menu and manages the dialog for that tick.
int ClickButton(UiWorld& w, TDialog& d, const std::string& name) {
    auto b = d.Menu->FindButton(name);
    // Five pixels inside the button's top-left corner; a click is added for this tick.
    w.Pointer(static_cast<int>(b->x) + 5, static_cast<int>(b->y) + 5, true);
    return d.Manage();
}

void Type(const std::string& text) {
    // Each byte becomes one typed character.
    for (unsigned char c : text)
        CharTyped(c);
}

// Manages the dialog until the typed characters are read (one a tick); returns the last result.
int Drain(UiWorld& w, TDialog& d) {
    int r = 0;
    // The loop stops when the queue is empty, a result arrives or 1000 ticks pass. Pointer(0, 0)
    // each tick makes sure no click is left over.
    for (int i = 0; i < 1000 && CharPut != CharGet && r == 0; i++) {
        w.Pointer(0, 0);
        r = d.Manage();
    }
    return r;
}
} // namespace

TEST(DialogYesNo, ResultsWithoutAnOutTransitionComeAtOnce) {
    struct Row {
        std::string button;
        int result;
    };
    for (const Row& r : {Row{"Yes", 1}, Row{"No", -1}}) {
        UiWorld w;
        MakeDialogButtons(w);
        auto d = MakeYesNo(w, 0);
        // Escape is taken from the game while the dialog is open and given back when it closes.
        EXPECT_EQ(w.game->IgnoreEscapeKey, 1);
        w.Pointer(0, 0);
        EXPECT_EQ(d->Manage(), 0);
        EXPECT_EQ(ClickButton(w, *d, r.button), r.result);
        EXPECT_EQ(d->Active, 0);
        EXPECT_EQ(d->CloseResult, r.result);
        EXPECT_EQ(w.game->IgnoreEscapeKey, 0);
        // The result was already reported once, so this returns 0.
        EXPECT_EQ(d->Manage(), 0);
    }
}

TEST(DialogYesNo, KeysAnswerIt) {
    struct Row {
        int key, result;
    };
    // Escape (27) and N answer No; Y and Enter (13) answer Yes.
    for (const Row& r : {Row{27, -1}, Row{'N', -1}, Row{'Y', 1}, Row{13, 1}}) {
        UiWorld w;
        MakeDialogButtons(w);
        auto d = MakeYesNo(w, 0);
        w.Pointer(0, 0);
        KeyPressed(r.key);
        EXPECT_EQ(d->Manage(), r.result) << r.key;
        FlushKeys();
    }
}

TEST(DialogYesNo, AnOutTransitionDelaysTheResultUntilItEnds) {
    UiWorld w;
    MakeDialogButtons(w);
    auto d = MakeYesNo(w, 500);
    EXPECT_EQ(ClickButton(w, *d, "Yes"), 0);
    // Transitioning is 2 while the out transition runs; the result waits for it.
    EXPECT_EQ(d->Transitioning, 2);
    int ticks = 1, result = 0;
    while (result == 0 && ticks < 500) {
        w.Pointer(0, 0);
        result = d->Manage();
        ticks++;
    }
    EXPECT_EQ(result, 1);
    // The click's tick plus 100 ticks, at 5 ms a tick.
    EXPECT_EQ(ticks, 101); // 500 ms are 100 ticks
    EXPECT_EQ(d->Active, 0);
    EXPECT_EQ(d->Manage(), 0); // reported once
}

TEST(Dialog, SlidesInFromTheRightEdge) {
    UiWorld w;
    MakeDialogButtons(w);
    auto d = TDialogOK::Create("Howdy", nullptr, 300, 0, 0);
    d->Slide = 2;
    d->SlideExtra = 10;
    d->SetTransitions(500, 0, 0.6f, 0);
    d->Start();
    EXPECT_EQ(d->w, 300);
    // Centred: (800 - 300) / 2 = 250. Slide 2 starts the dialog SlideExtra px past the right edge,
    // at offset 800 + 10 - 250 = 560.
    EXPECT_EQ(d->x, 250);
    EXPECT_FLOAT_EQ(d->OffsetX, 800 + 10 - 250);
    // The menu is not managed while coming in.
    auto ok = d->Menu->FindButton("OK");
    w.Pointer(static_cast<int>(ok->x) + 5, static_cast<int>(ok->y) + 5, true);
    // Clicks are ignored while the dialog slides in.
    EXPECT_EQ(d->Manage(), 0);
    for (int i = 0; i < 49; i++)
        d->Manage();
    // After 50 of the 100 ticks of a 500 ms transition, the offset is half: 280.
    EXPECT_NEAR(d->OffsetX, (800 + 10 - 250) / 2.0f, 0.01f);
    auto& rec = w.Record();
    d->Draw();
    auto rects = rec.Of("rect");
    ASSERT_GE(rects.size(), 2u);
    // The veil's final alpha is 0.6, given to SetTransitions, so halfway in it is 0.3 and covers
    // the screen width.
    EXPECT_FLOAT_EQ(rects[0].alpha, 0.3f); // the veil, half way in
    EXPECT_FLOAT_EQ(rects[0].w, 800);
    for (int i = 0; i < 50; i++)
        d->Manage();
    EXPECT_EQ(d->Transitioning, 0);
    EXPECT_FLOAT_EQ(d->OffsetX, 0);
    EXPECT_EQ(ClickButton(w, *d, "OK"), 1);
}

TEST(Dialog, OKDialogLayout) {
    UiWorld w;
    MakeDialogButtons(w);
    auto d = TDialogOK::Create("ABC", nullptr, 0, 0, 0);
    d->SetupCaption(nullptr, TColor::Create(255, 255, 255), nullptr, w.LoadBitmapFont());
    d->Start();
    // Width: caption (27) + 2 borders; height: menu 30 + caption 12 + gap 50 + 2 borders.
    EXPECT_EQ(d->w, 27 + 40);
    EXPECT_EQ(d->h, 30 + 12 + 50 + 40);
    // Caption "ABC" is 3 x 9 = 27 wide, so w = 67 and x = (800 - 67) / 2 = 366.
    EXPECT_EQ(d->x, (800 - d->w) / 2);
    auto ok = d->Menu->FindButton("OK");
    // The OK button sits one border (20) above the bottom edge.
    EXPECT_FLOAT_EQ(ok->y, static_cast<float>(d->y + d->h - 30 - 20));
    EXPECT_FLOAT_EQ(d->Caption->Y, static_cast<float>(d->y + 20));
    EXPECT_FLOAT_EQ(d->Caption->X, d->x + d->w / 2.0f);
    KeyPressed(27);
    EXPECT_EQ(d->Manage(), 1); // Escape presses OK
    FlushKeys();
}

namespace {
std::shared_ptr<TDialogTextInput> MakeInput(UiWorld& w, int withCancel, int maxLength = 10) {
    MakeDialogButtons(w);
    auto d = TDialogTextInput::Create("Your name", "", maxLength, nullptr, 400, 0, 0, 0);
    // Adds the Cancel button only when withCancel is set.
    d->MenuCreate(withCancel, 20);
    auto font = w.LoadBitmapFont();
    d->SetupCaption(nullptr, TColor::Create(255, 255, 255), nullptr, font);
    d->SetupText(nullptr, TColor::Create(255, 255, 255), nullptr, 1, font);
    d->Start();
    return d;
}
} // namespace

TEST(TextInputDialog, EscapeCancelsOnlyWithACancelButton) {
    for (int withCancel : {1, 0}) {
        UiWorld w;
        auto d = MakeInput(w, withCancel);
        // Keys are blocked for the game while the text dialog is open.
        EXPECT_EQ(w.game->BlockKeys, 1);
        Type("Ann");
        EXPECT_EQ(Drain(w, *d), 0);
        KeyPressed(27);
        // Escape arrives both as a key press and as a typed character.
        CharTyped(27);
        int r = Drain(w, *d);
        EXPECT_EQ(r, withCancel ? -1 : 0);
        EXPECT_EQ(d->Active, withCancel ? 0 : 1);
        // Without a Cancel button the dialog stays open and the entry is kept. With one, it closes
        // with -1 and the entry is emptied.
        EXPECT_EQ(d->TextInput->Text, withCancel ? "" : "Ann");
        FlushKeys();
    }
}

TEST(TextInputDialog, AcceptsCapitalisedAndChecksEntries) {
    UiWorld w;
    auto d = MakeInput(w, 1);
    // The check sees the capitalised entry, so the typed "bad" arrives as "Bad". Returning -1 with
    // a message opens the dialog built by ErrorDialogFunc.
    d->ErrorCheckFunc = [](const std::string& text, std::string& message) {
        if (text == "Bad") {
            message = "Not that name";
            return -1;
        }
        return 0;
    };
    d->ErrorDialogFunc = [](const std::string& message) {
        auto e = TDialogOK::Create(message, nullptr, 0, 0, 0);
        e->Start();
        return e;
    };
    // An empty entry is refused silently.
    CharTyped(13);
    // Enter on an empty entry neither closes the dialog nor opens an error dialog.
    EXPECT_EQ(Drain(w, *d), 0);
    EXPECT_EQ(d->Active, 1);
    Type("bad");
    CharTyped(13);
    EXPECT_EQ(Drain(w, *d), 0);
    ASSERT_TRUE(d->DialogOK);
    EXPECT_EQ(d->DialogOK->Caption->Text, "Not that name");
    EXPECT_EQ(d->DialogOK->ReenableEscapeKey, 0);
    auto errorOK = d->DialogOK->Menu->FindButton("OK");
    w.Pointer(static_cast<int>(errorOK->x) + 5, static_cast<int>(errorOK->y) + 5, true);
    // While the error dialog is open the parent's Manage runs it. Closing it removes DialogOK,
    // returns 0 and gives the text field its input back.
    EXPECT_EQ(d->Manage(), 0); // closing the error dialog returns to editing
    EXPECT_FALSE(d->DialogOK);
    EXPECT_EQ(d->TextInput->Active, 1);
    // Three backspaces erase "Bad" before the new name is typed.
    for (int i = 0; i < 3; i++)
        CharTyped(8);
    Type("cactus");
    EXPECT_EQ(Drain(w, *d), 0);
    EXPECT_EQ(ClickButton(w, *d, "OK"), 1);
    EXPECT_EQ(d->TextInput->Text, "Cactus");
    EXPECT_EQ(d->CloseResult, 1);
}

// A screen run inside a dialog: done after a number of ticks.
class TStepsScreen : public TScreen {
public:
    int ticksLeft = 3, logics = 0, kills = 0, draws = 0;
    int Logic() override {
        logics++;
        // Returns 1 on the third call.
        return --ticksLeft <= 0 ? 1 : 0;
    }
    void Kill() override {
        kills++;
        TScreen::Kill();
    }
    void Draw() override { draws++; }
};

TEST(TextInputDialog, AScreenRunAfterAcceptanceFinishesTheDialogWhenItIsDone) {
    UiWorld w;
    auto d = MakeInput(w, 1);
    auto screen = std::make_shared<TStepsScreen>();
    int calls = 0;
    // The first acceptance hands over to the screen and keeps the dialog open meanwhile.
    d->OKClickedFunc = [&](TDialogTextInput& dialog) {
        calls++;
        dialog.OKClickedScreen = screen;
        return 0;
    };
    Type("Ann");
    CharTyped(13);
    EXPECT_EQ(Drain(w, *d), 0);
    EXPECT_EQ(calls, 1);
    // The callback returned 0 and handed over a screen, so the dialog stays open and runs that
    // screen on each tick.
    ASSERT_EQ(d->OKClickedScreen, screen);
    EXPECT_EQ(d->Active, 1);
    d->Draw();
    // While the screen runs, the dialog's Draw draws it.
    EXPECT_EQ(screen->draws, 1);
    std::vector<int> results;
    for (int i = 0; i < 5; i++) {
        w.Pointer(0, 0);
        results.push_back(d->Manage());
    }
    // The screen's Logic runs on the first three ticks and returns 1 on the third. On that tick
    // the dialog kills the screen, clears OKClickedScreen and closes with 1; after that it reports
    // 0.
    EXPECT_EQ(results, (std::vector<int>{0, 0, 1, 0, 0}));
    EXPECT_EQ(screen->logics, 3);
    EXPECT_EQ(screen->kills, 1);
    EXPECT_EQ(d->OKClickedScreen, nullptr);
    EXPECT_EQ(d->Active, 0);
    EXPECT_EQ(d->CloseResult, 1);
    EXPECT_EQ(d->TextInput->Text, "Ann");
    EXPECT_EQ(calls, 1);
}

TEST(TextInput, LimitsAndCharacterRules) {
    UiWorld w;
    TTextInput t;
    t.Init(nullptr, "", 0, 0, w.LoadBitmapFont());
    t.MaxLength = 10;
    auto run = [&]() {
        // Manages until the queue is empty; 20000 ticks is only a cap.
        for (int i = 0; i < 20000 && CharPut != CharGet; i++)
            t.Manage();
    };
    Type("abcdefghijklm");
    run();
    // MaxLength 10 keeps the first ten of the thirteen letters.
    EXPECT_EQ(t.Text, "abcdefghij");
    // The three that found the entry full are counted, and the latest starts the field's flash.
    EXPECT_EQ(t.Refused, 3);
    // RefusedTicks is what makes the field flash.
    EXPECT_GT(t.RefusedTicks, 0);
    for (int i = 0; i < 12; i++)
        CharTyped(8);
    run();
    EXPECT_EQ(t.Text, "");
    // Twelve backspaces on ten letters empty the field, and the extra two are harmless. The cursor
    // is back at position 1, the first place.
    EXPECT_EQ(t.CurrentChar, 1);
    // Control characters and codes of 127 and above are ignored unless extended characters are allowed.
    for (int c : {1, 9, 31, 127, 200, 0x263A})
        CharTyped(c);
    run();
    EXPECT_EQ(t.Text, "");
    t.AllowExtendedChars = 1;
    CharTyped(0xE9);
    run();
    // 0xE9 is stored as its two-byte UTF-8 form.
    EXPECT_EQ(t.Text, "\xC3\xA9");
    t.Text.clear();
    t.CurrentChar = 1;
    t.MakeCharsFileNameSafe();
    Type("a:b");
    run();
    // The file-name rule drops ':'.
    EXPECT_EQ(t.Text, "ab");
    // The pixel limit: each letter is 9 wide.
    t.Text.clear();
    t.CurrentChar = 1;
    t.MaxPixelWidth = 20;
    Type("ABCA");
    run();
    // A and B take 18 px; C would make 27, over 20, and so would the final A.
    EXPECT_EQ(t.Text, "AB");
    // 10 000 characters in a row.
    t.MaxPixelWidth = 0;
    t.MaxLength = 50;
    for (int i = 0; i < 10000; i++) {
        CharTyped('x');
        t.Manage();
    }
    // Typing and managing one character a tick, the entry stops at MaxLength 50.
    EXPECT_EQ(t.Text.size(), 50u);
    CharTyped(13);
    EXPECT_EQ(t.Manage(), 1);
    EXPECT_EQ(t.Done, 1);
    // Enter ends the entry: Manage returns 1, Done is set and the field goes inactive.
    EXPECT_EQ(t.Active, 0);
}

TEST(TextInput, CursorFlashesAndDotsFillTheFreeLength) {
    UiWorld w;
    TTextInput t;
    t.Init(nullptr, "AB", 10, 20, w.LoadBitmapFont());
    t.MaxLength = 5;
    t.DrawDots = 1;
    // Without the shadow each glyph is one texture draw, so draws map one-to-one to glyphs.
    t.TextShadow.reset();
    EXPECT_EQ(t.CursorFlashSpeed, 50);
    for (int i = 0; i < 50; i++)
        t.Manage();
    // The cursor is off after 50 ticks and back on after 100.
    EXPECT_EQ(t.CursorOn, 0);
    for (int i = 0; i < 50; i++)
        t.Manage();
    EXPECT_EQ(t.CursorOn, 1);

    // Each glyph drawn: its left edge and its colour's red (letters 255, cursor 0, dots 150). Letters
    // advance 9, the cursor 7 and a dot 4; the entry starts at x 10.
    struct Glyph {
        float x;
        int r;
    };
    // Cases: text starts at x 10 with 9 px per letter; the cursor, when the entry is not full, is
    // one place of 7 px; dots fill the rest of MaxLength at 4 px each. For "AB" the cursor is at
    // 28 and dots at 35 and 39; for "" the cursor is at 10 and four dots follow. A full entry
    // draws no cursor, and no underscore means no cursor and no dots.
    const struct {
        std::string entry;
        int cursorOn, underscore;
        std::vector<Glyph> glyphs;
    } cases[] = {
        {"AB", 1, 1, {{10, 255}, {19, 255}, {28, 0}, {35, 150}, {39, 150}}},
        {"AB", 0, 1, {{10, 255}, {19, 255}, {35, 150}, {39, 150}}}, // the cursor's place is kept
        {"", 1, 1, {{10, 0}, {17, 150}, {21, 150}, {25, 150}, {29, 150}}},
        {"ABCX", 1, 1, {{10, 255}, {19, 255}, {28, 255}, {37, 255}, {46, 0}}}, // no room for dots
        {"ABCXY", 1, 1, {{10, 255}, {19, 255}, {28, 255}, {37, 255}, {46, 255}}},
        {"AB", 1, 0, {{10, 255}, {19, 255}}},
    };
    // The recorder is installed once and cleared before each case.
    auto& rec = w.Record();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "'" << c.entry << "' cursor " << c.cursorOn << " underscore " << c.underscore);
        t.Text = c.entry;
        t.CursorOn = c.cursorOn;
        t.DrawUnderscore = c.underscore;
        rec.calls.clear();
        t.Draw();
        auto drawn = rec.Of("texture");
        ASSERT_EQ(drawn.size(), c.glyphs.size());
        for (std::size_t i = 0; i < drawn.size(); i++) {
            EXPECT_FLOAT_EQ(drawn[i].x, c.glyphs[i].x) << "glyph " << i;
            EXPECT_EQ(drawn[i].r, c.glyphs[i].r) << "glyph " << i;
        }
    }
}
