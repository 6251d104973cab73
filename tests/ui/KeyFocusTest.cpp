// The keyboard's focus over a menu: the reading order, wrapping round, unusable buttons skipped, Enter and
// Space pressing the focused button in the tick of the key, and the mouse hiding the highlight.
#include "UiFixture.h"

#include "app/Keys.h"
#include "ui/TButton.h"
#include "ui/TKeyFocus.h"
#include "ui/TMenu.h"
#include "ui/TMousePointer.h"

#include <gtest/gtest.h>

#include <string>

namespace {
constexpr int kTab = TKeyFocus::kTab, kEnter = TKeyFocus::kEnter, kSpace = TKeyFocus::kSpace,
              kLeft = TKeyFocus::kLeft, kUp = TKeyFocus::kUp, kRight = TKeyFocus::kRight,
              kDown = TKeyFocus::kDown;

// A key pressed and released before one tick of the menu (Shift held with it when asked).
void Press(TMenu& menu, int key, bool shift = false) {
    if (shift) KeyPressed(TKeyFocus::kLShift);
    KeyPressed(key);
    KeyReleased(key);
    menu.Manage();
    FlushKeys();
}

// Five buttons added out of order: a, b and c in the top row (b a little lower, still in the row), d and e
// below; d disabled (it takes no input), e the OK button.
std::shared_ptr<TMenu> Grid(UiWorld& w) {
    auto menu = TMenu::Create("", "", 0, 0, 0);
    const struct {
        const char* name;
        float x, y;
    } places[] = {{"e", 150, 100}, {"c", 300, 0}, {"a", 0, 0}, {"d", 0, 100}, {"b", 150, 5}};
    for (const auto& p : places) {
        w.MakeButton(p.name, 100, 40);
        auto b = menu->AddQuick(p.name, "");
        b->x = p.x;
        b->y = p.y;
    }
    menu->FindButton("d")->Disabled = 1;
    menu->FindButton("e")->OKButton = 1;
    menu->EnableKeyFocus(nullptr);
    w.Pointer(700, 500);
    TKeyFocus::Show();
    return menu;
}
} // namespace

TEST(KeyFocus, KeysWalkTheButtonsInReadingOrderAndWrapRound) {
    UiWorld w;
    auto menu = Grid(w);
    auto& focus = *menu->KeyFocus;
    EXPECT_EQ(focus.FocusedName(), "a") << "the focus starts on the first button in reading order";
    const struct {
        int key;
        bool shift;
        const char* then;
    } steps[] = {
        {kTab, false, "b"},  {kTab, false, "c"}, {kTab, false, "e"},   {kTab, false, "a"},
        {kTab, true, "e"},   {kTab, true, "c"},  {kRight, false, "e"}, {kDown, false, "a"},
        {kLeft, false, "e"}, {kUp, false, "c"},  {kDown, false, "e"},  {kRight, false, "a"},
    };
    for (const auto& s : steps) {
        Press(*menu, s.key, s.shift);
        EXPECT_EQ(focus.FocusedName(), s.then) << "key " << s.key << (s.shift ? " with Shift" : "");
        EXPECT_EQ(TKeyFocus::CurrentName(), s.then);
        // Only the focused button wears its mouse-over look.
        for (const char* name : {"a", "b", "c", "d", "e"})
            EXPECT_EQ(menu->FindButton(name)->Focused, std::string(name) == s.then ? 1 : 0) << name;
    }
    // A button that becomes usable again takes its place in the order.
    menu->FindButton("d")->Disabled = 0;
    Press(*menu, kTab);
    EXPECT_EQ(focus.FocusedName(), "b");
    Press(*menu, kTab, true);
    Press(*menu, kTab, true);
    EXPECT_EQ(focus.FocusedName(), "e");
    Press(*menu, kTab, true);
    EXPECT_EQ(focus.FocusedName(), "d");
}

TEST(KeyFocus, EnterAndSpacePressTheFocusedButtonInTheTickOfTheKey) {
    UiWorld w;
    auto menu = Grid(w);
    Press(*menu, kTab);
    for (int key : {kEnter, kSpace}) {
        KeyPressed(key);
        menu->Manage();
        EXPECT_EQ(menu->FindButton("b")->Clicked, 1);
        EXPECT_EQ(menu->Clicked("b"), 1) << "the menu reports the press as a click";
        EXPECT_EQ(menu->Clicked("e"), 0) << "the OK button keeps still while the focus shows";
        EXPECT_EQ(menu->MouseOverName, "") << "the focus is not the pointer";
        FlushKeys();
        menu->Manage();
        EXPECT_EQ(menu->Clicked("b"), 0);
    }
}

TEST(KeyFocus, TheMouseHidesTheHighlightAndTheNextKeyShowsItWhereItWas) {
    UiWorld w;
    auto menu = Grid(w);
    auto& focus = *menu->KeyFocus;
    Press(*menu, kTab);
    ASSERT_EQ(TKeyFocus::CurrentName(), "b");
    w.game->Mouse->Uses++; // the player moves the mouse
    menu->Manage();
    EXPECT_FALSE(TKeyFocus::Shown());
    EXPECT_EQ(TKeyFocus::CurrentName(), "");
    EXPECT_EQ(menu->FindButton("b")->Focused, 0);
    // The next key only shows the highlight again, on the same button.
    Press(*menu, kTab);
    EXPECT_TRUE(TKeyFocus::Shown());
    EXPECT_EQ(focus.FocusedName(), "b");
    EXPECT_EQ(menu->FindButton("b")->Focused, 1);
    // Hidden, Enter keeps its meaning without a focus: it clicks the OK button.
    w.game->Mouse->Uses++;
    KeyPressed(kEnter);
    menu->Manage();
    EXPECT_EQ(menu->Clicked("e"), 1);
    EXPECT_EQ(menu->FindButton("b")->Clicked, 0);
    EXPECT_TRUE(TKeyFocus::Shown());
    FlushKeys();
}

// One look at a time: while the keyboard's highlight shows, a button under the resting pointer looks as
// any other; a use of the mouse gives the pointer its look back and puts the highlight out.
TEST(KeyFocus, APointerRestingOnAnotherButtonDoesNotLightIt) {
    UiWorld w;
    auto menu = Grid(w);
    w.Pointer(350, 20); // over "c"
    Press(*menu, kTab);
    ASSERT_EQ(TKeyFocus::CurrentName(), "b");
    EXPECT_TRUE(TKeyFocus::Lit());
    EXPECT_EQ(menu->FindButton("c")->MouseOver, 1) << "the pointer is over it all the same";
    EXPECT_FALSE(menu->FindButton("c")->ShowsMouseOver());
    EXPECT_TRUE(menu->FindButton("b")->ShowsMouseOver());
    w.game->Mouse->Uses++;
    menu->Manage();
    EXPECT_FALSE(TKeyFocus::Lit());
    EXPECT_TRUE(menu->FindButton("c")->ShowsMouseOver());
    EXPECT_FALSE(menu->FindButton("b")->ShowsMouseOver());
}
