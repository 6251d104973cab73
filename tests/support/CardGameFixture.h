#pragma once

#include "CardGameWorld.h"
#include "app/Globals.h"
#include "app/TGame.h"
#include "cards/TCard.h"
#include "cards/TGameScreen.h"
#include "platform/Platform.h"
#include "platform/TestClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The game's objects on the built data folder, set up as the entry sequence does, on a headless platform
// and a test clock. A round is started for a fresh profile; the tests then run it tick by tick, with the
// pointer set directly, or frame by frame, with events as the player makes them.
class CardGameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The profile "Tester" at that stage and round (hints as given), the card game screen loaded and
    // started with the generator seeded first. With skipIntro the fade and the intro are over at once.
    void StartRound(int stage = 1, int round = 1, unsigned seed = 1, int hints = 0, bool skipIntro = true);
    // Bullets the next StartRound gives the profile (SaveData.noOfBullets: -1 none, 0 one, ...).
    int startBullets = 0;
    // The next StartRound opens the stage objective in round 1 as the game does (off by default).
    bool showObjective = false;
    // The profile read afresh from its file (the player's progress record with it).
    void ReloadProfile();
    // One logic tick of the card game screen (delta 1). A click given is the left button's hit of that
    // tick at (x, y); the pointer otherwise stays where it is.
    void Tick();
    void ClickAt(float x, float y);
    void PointAt(float x, float y);
    // Ticks until the player may click again (at most `limit` ticks); false when it never came.
    bool Settle(int limit = 4000);
    // Frames as the main loop runs them (logic, then drawing), and events as the window sends them.
    int Frame(bool draw = true);
    void SendClick(int x, int y);

    // Table set-up for a rule: the stock, the pile and the columns as given. Cards are made by the stock
    // (so every card stays one of the table's); a column lists its cards back to front, face up unless
    // the flag says so.
    std::shared_ptr<TCard> Card(int value, const std::string& suit = "Clubs");
    void SetPile(const std::vector<std::shared_ptr<TCard>>& cards);
    void SetStock(const std::vector<std::shared_ptr<TCard>>& cards);
    void SetColumn(int column, const std::vector<std::shared_ptr<TCard>>& cards, bool faceDown = false);
    // Empties every column.
    void ClearColumns();
    // The rules' table set to the table on show, after a test changed a card on show itself (the table
    // set-ups above do this).
    void SyncRules();

    // Every card on the table, in stock, pile and column order.
    std::vector<std::shared_ptr<TCard>> TableCards() const;

    TGameScreen& G() { return *GameScreen; }
    TPlayer& P() { return *GameScreen->Player; }

    CardGameWorld world_;
    platform::TestClock* clock_ = nullptr;
};
