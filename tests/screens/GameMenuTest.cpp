// The in-game menu over a round: Escape opens and closes it and is dropped while it fades out; "options"
// leaves the round alive underneath, and "ok" there comes back to the same round and saves the player's
// whole record.
#include "CardGameFixture.h"

#include "app/Keys.h"
#include "cards/TCardList.h"
#include "cards/TPlayer.h"
#include "gfx/TAnimation.h"
#include "gfx/TGameFade.h"
#include "screens/TGameMenu.h"
#include "screens/TOptionsScreen.h"
#include "ui/TMenu.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kEscape = 27;

class GameMenuTest : public CardGameFixture {
protected:
    TGameMenu& M() { return *GameMenu; }

    // One tick in which Escape was hit.
    void EscapeTick() {
        KeyHits[kEscape] = 1;
        Tick();
    }
    // Escape pressed and released as the window sends it (read by the next frame).
    void SendEscape() {
        using T = platform::Event::Type;
        for (auto type : {T::KeyDown, T::KeyUp}) {
            platform::Event e;
            e.type = type;
            e.data = kEscape;
            world_.platform->input().Inject(e);
        }
    }
    // Frames until the condition holds (at most `limit`); false when it never came.
    bool FramesUntil(const std::function<bool()>& condition, int limit = 600) {
        for (int i = 0; i < limit; i++) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    // A click on the centre of a menu's button, sent as the window sends it.
    void ClickButton(TMenu& menu, const std::string& name) {
        auto b = menu.FindButton(name);
        ASSERT_TRUE(b) << name;
        SendClick(static_cast<int>(std::lround(b->x + b->w / 2)),
                  static_cast<int>(std::lround(b->y + b->h / 2)));
    }
    bool Settled() const { return !Game->GameFade->Active; }
    bool MenuIn() { return M().Active && !M().FadeIn->Active; }

    // Round open, Escape, "options", the options screen in: the round waits underneath.
    void OpenOptionsFromTheMenu() {
        SendEscape();
        ASSERT_TRUE(FramesUntil([&] { return MenuIn(); }));
        ClickButton(*M().Menu, "options");
        ASSERT_TRUE(FramesUntil([&] { return Game->CurrentTScreen == OptionsScreen && Settled(); }));
    }
    // "ok" on the options screen, until the round is back and its fade-in is over.
    void LeaveOptionsWithOk() {
        ClickButton(*OptionsScreen->Menu, "ok");
        ASSERT_TRUE(FramesUntil([&] { return Game->CurrentTScreen == GameScreen && Settled(); }));
    }

    // Value and suit of every card on the table, in table order.
    std::vector<std::string> TableFaces() const {
        std::vector<std::string> faces;
        for (auto& c : TableCards())
            faces.push_back(std::to_string(c->value) + c->suit);
        return faces;
    }
};

TEST_F(GameMenuTest, EscapeOpensAndClosesTheMenuAndIsDroppedWhileItFadesOut) {
    StartRound();
    ASSERT_EQ(G().InGameMenu, GameMenu);
    EXPECT_EQ(M().Active, 0);

    EscapeTick();
    ASSERT_EQ(M().Active, 1);
    // The round waits underneath: its clock stands while the menu is up.
    const float clock = P().TimeTaken;
    for (int i = 0; i < 100; i++)
        Tick();
    EXPECT_EQ(P().TimeTaken, clock);

    EscapeTick();
    ASSERT_TRUE(M().Fading());
    for (int i = 0; i < 5; i++)
        Tick();
    const float left = M().FadeOut->Counter;
    EscapeTick();
    EXPECT_TRUE(M().Fading());
    EXPECT_LT(M().FadeOut->Counter, left) << "an Escape while fading out started the fade-out again";

    for (int i = 0; i < 100 && M().Active; i++)
        Tick();
    EXPECT_EQ(M().Active, 0);
    // The Escape of the fade-out is gone for good: it neither opens the menu again later nor leaves the
    // round.
    for (int i = 0; i < 60; i++)
        Tick();
    EXPECT_EQ(M().Active, 0);
    EXPECT_FALSE(Game->DestinationTScreen);
    EXPECT_EQ(Game->GameFade->Active, 0);
    EXPECT_GT(P().TimeTaken, clock);

    EscapeTick();
    EXPECT_EQ(M().Active, 1);
}

TEST_F(GameMenuTest, OptionsFromTheMenuReturnToTheSameRound) {
    StartRound(2, 3);
    // A few ticks of play first, so that the round has a clock of its own.
    for (int i = 0; i < 50; i++)
        Tick();
    const auto cards = TableCards();
    const auto faces = TableFaces();
    const int deck = G().deckIndex;
    const float clock = P().TimeTaken;

    OpenOptionsFromTheMenu();
    EXPECT_EQ(OptionsScreen->Destination, GameScreen);
    LeaveOptionsWithOk();

    // The same round: the same card objects, faces and stock, the same round and stage, its clock kept.
    EXPECT_EQ(TableCards(), cards);
    EXPECT_EQ(TableFaces(), faces);
    EXPECT_EQ(G().deckIndex, deck);
    EXPECT_EQ(P().SaveData.round, 3);
    EXPECT_EQ(P().Level, 2);
    EXPECT_GE(P().TimeTaken, clock);
    EXPECT_EQ(G().StopKill, 0);
    EXPECT_EQ(G().StopInit, 0);
    // The menu is still open over it; "resume" gives the round back.
    EXPECT_EQ(M().Active, 1);
    ASSERT_TRUE(FramesUntil([&] { return MenuIn(); }));
    ClickButton(*M().Menu, "resume");
    ASSERT_TRUE(FramesUntil([&] { return M().Active == 0; }));
    EXPECT_EQ(Game->CurrentTScreen, GameScreen);
    EXPECT_EQ(TableCards(), cards);
}

TEST_F(GameMenuTest, OkFromTheMenuOptionsSavesTheWholeRecord) {
    StartRound(1, 4);
    // The stage is won during the round: its cash, the next stage and a shop item change together and
    // are not saved yet.
    const int savedScore = P().Score;
    G().stageComplete();
    const int score = P().Score, unlocked = P().Unlocked;
    ASSERT_GT(score, savedScore);
    const auto locked = P().SaveData.shopItemLocked;

    OpenOptionsFromTheMenu();
    ClickButton(*OptionsScreen->Menu, "show hints");
    ASSERT_TRUE(FramesUntil([&] { return P().SaveData.showHints == 1; }, 10));
    LeaveOptionsWithOk();

    ReloadProfile();
    EXPECT_EQ(P().Score, score);
    EXPECT_EQ(P().Unlocked, unlocked);
    EXPECT_EQ(P().Level, 1);
    EXPECT_EQ(P().SaveData.round, 4);
    EXPECT_EQ(P().SaveData.shopItemLocked, locked);
    EXPECT_EQ(P().SaveData.showHints, 1);
}

} // namespace
