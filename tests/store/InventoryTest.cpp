// The inventory strip under the card table: only bought items show, and the knife takes back the top pile
// card once per round, never while another card may move.
#include "CardGameFixture.h"

#include "cards/TBulletList.h"
#include "cards/TCardList.h"
#include "cards/THand.h"
#include "cards/TPile.h"
#include "cards/TPlayer.h"
#include "store/TItems.h"

namespace {

// Knife() casts P().Items again on each call, so it always sees the strip as createItems last
// built it. GiveKnife needs StartRound first, because it works on the player that P() returns.
class Inventory : public CardGameFixture {
protected:
    // The player owns the knife; the strip is built afresh as at the start of a round.
    void GiveKnife() {
        // Bought state lives in the save data, and createItems reads it when building the strip.
        // Setting the flag alone would not show the knife.
        P().SaveData.shopItemBought[TSaveData::Knife] = 1;
        P().createItems();
    }
    TPurchaseItem& Knife() {
        // EXPECT_TRUE rather than ASSERT_TRUE, since gtest's fatal assertions can only be used in
        // functions returning void.
        auto items = std::dynamic_pointer_cast<TItems>(P().Items);
        EXPECT_TRUE(items);
        // The save data's Knife index also indexes the strip.
        return *items->ValueAtIndex(TSaveData::Knife);
    }
    // kFirstX and kFirstY are the spot of item 0, the knife, which the first test places at
    // 567,436.
    void ClickKnife() { ClickAt(TItems::kFirstX, TItems::kFirstY); }
    // The knife's effect is read as this count dropping by one.
    int PileCount() { return G().DiscardPile->getNumberOfCardsOnPile(); }
};

TEST_F(Inventory, TheStripHoldsTheEightItemsWithTheirBoughtState) {
    StartRound();
    P().SaveData.shopItemBought[TSaveData::Hat] = 1;
    P().SaveData.shopItemBought[TSaveData::Boots] = 1;
    P().createItems();
    auto items = std::dynamic_pointer_cast<TItems>(P().Items);
    ASSERT_TRUE(items);
    auto list = items->Items();
    ASSERT_EQ(list.size(), 8u);
    const char* names[] = {"Knife", "Cowboy Hat",       "Cowboy Spurs", "Hand Gun",
                           "Rifle", "Indian Headdress", "Gloves",       "Boots"};
    for (int i = 0; i < 8; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i]->name, names[i]);
        // Tiles sit four to a row, 62 pixels apart. For example, item 5 has i%4 = 1 and i/4 = 1,
        // so it sits at 629,498.
        EXPECT_FLOAT_EQ(list[i]->x, 567 + 62 * (i % 4));
        EXPECT_FLOAT_EQ(list[i]->y, 436 + 62 * (i / 4));
        // Only index 1 (Hat) and index 7 (Boots) were marked bought above.
        EXPECT_EQ(list[i]->bought, i == 1 || i == 7 ? 1 : 0);
        EXPECT_EQ(list[i]->store, 0);
        EXPECT_FLOAT_EQ(list[i]->ScaleX, 0.7f);
    }
}

TEST_F(Inventory, TheKnifeRefusesAOneCardPileAndABulletCardAndWorksOncePerRound) {
    StartRound();
    GiveKnife();
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<TCard>> pile;
    };
    // These are cases the knife must refuse: one card leaves nothing to go back to, and a bullet
    // card on top is not taken back.
    const Case refused[] = {{"one card", {Card(4)}},
                            {"a bullet card on top", {Card(4), Card(5, "bulletCard")}}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        SetPile(c.pile);
        ClickKnife();
        EXPECT_EQ(Knife().used, 0);
        // A refused knife neither counts as used nor raises its tooltip.
        EXPECT_EQ(Knife().showToolTip, 0);
        // Settle ticks until the player may click again, so the count is read only after any card
        // has stopped moving.
        ASSERT_TRUE(Settle());
        EXPECT_EQ(PileCount(), static_cast<int>(c.pile.size()));
    }

    SetPile({Card(4), Card(5)});
    // runTotal is set so the test can see the knife reset it to 0 while bestRunTotal keeps the 6.
    P().runTotal = 6;
    // Pointing without clicking, then one tick, is what raises the tooltip.
    PointAt(TItems::kFirstX, TItems::kFirstY);
    Tick();
    EXPECT_EQ(Knife().showToolTip, 1) << "the usable knife shows what it does";
    ClickKnife();
    EXPECT_EQ(Knife().used, 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(PileCount(), 1);
    EXPECT_EQ(P().runTotal, 0);
    EXPECT_EQ(P().bestRunTotal, 6);

    // used is still 1, so the knife does nothing and both cards stay.
    SetPile({Card(4), Card(6)});
    ClickKnife();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(PileCount(), 2) << "once per round";

    // The next round builds the strip afresh.
    P().createItems();
    // The rebuilt strip starts with used at 0, so the pile of two drops to one again.
    ClickKnife();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(PileCount(), 1);
}

TEST_F(Inventory, NothingElseMovesWhileTheKnifeTakesACardBack) {
    StartRound();
    GiveKnife();
    // Column 0's five has gone onto the four; column 1's six would go onto that five.
    SetPile({Card(9, "Spades"), Card(4)});
    ClearColumns();
    SetColumn(0, {Card(12, "Diamonds"), Card(5, "Hearts")});
    SetColumn(1, {Card(12, "Diamonds"), Card(6, "Hearts")});
    // Each column of two gets its bottom card face down with the turn flag cleared, as SetColumn
    // does for face-down cards.
    for (auto& h : G().hands) {
        if (h->countCardsinHand() < 2) continue;
        h->cards->First()->isFaceDown = 1;
        h->cards->First()->TurnFaceUpFlag = 0;
    }
    // These edits bypass SetColumn, so SyncRules is called by hand; otherwise Settle's table check
    // would fail.
    SyncRules();
    SetStock({Card(1), Card(2)});
    auto five = G().hands[0]->ExposedCard();
    // Clicking the exposed five plays it onto the four on the pile.
    ClickAt(five->x, five->y);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(G().DiscardPile->findCurrentDiscardCard(), five);

    auto six = G().hands[1]->ExposedCard();
    // Deck index, bullet count and score are saved so the test can prove the clicks during the
    // flight change nothing.
    const int deck = G().deckIndex;
    const int bullets = static_cast<int>(P().bulletList->Items().size());
    const int score = P().RoundScore;
    ClickKnife();
    // While the five flies back, canClick is 0, and that is what the clicks below must respect.
    ASSERT_EQ(five->moveCard, TCard::Undoing);
    EXPECT_EQ(P().canClick, 0);
    // During the flight: the six, the stock and a bullet.
    ClickAt(six->x, six->y);
    // The stock's top card is the one at deckIndex.
    auto top = G().Cards->GetCardAt(deck);
    ASSERT_TRUE(top);
    ClickAt(top->x, top->y);
    auto bullet = P().bulletList->First();
    ASSERT_TRUE(bullet);
    ClickAt(bullet->x, bullet->y);
    ASSERT_TRUE(Settle());

    EXPECT_EQ(G().hands[0]->ExposedCard().get(), five.get()) << "the five is back in its column";
    EXPECT_EQ(G().hands[1]->ExposedCard().get(), six.get());
    EXPECT_EQ(six->moveCard, TCard::Resting);
    EXPECT_EQ(G().deckIndex, deck);
    EXPECT_EQ(static_cast<int>(P().bulletList->Items().size()), bullets);
    EXPECT_EQ(P().RoundScore, score) << "nothing was paid";
    EXPECT_EQ(G().DiscardPile->findCurrentDiscardCard()->value, 4);
    EXPECT_EQ(P().canClick, 1);
}

} // namespace
