// A round played from the keyboard: the highlight skips empty columns and wraps round, Up plays the
// highlighted card as a click does (an unplayable one is the same misfire), the highlight stays on the
// played card's column and moves on when that column empties; Down turns the stock, F finishes.
#include "CardGameFixture.h"

#include "app/Keys.h"
#include "cards/TCardList.h"
#include "cards/THand.h"
#include "cards/TPile.h"
#include "cards/TPlayer.h"
#include "cards/TRoundKeys.h"
#include "gfx/TAnimation.h"
#include "ui/TKeyFocus.h"
#include "ui/TMousePointer.h"

namespace {

class RoundKeys : public CardGameFixture {
protected:
    // One tick of play with the key pressed (and released) before it.
    void Key(int code) {
        KeyPressed(code);
        KeyReleased(code);
        Tick();
    }
    int Highlight() { return G().RoundKeys->Shown(); }
    // The pile shows a 4; the columns hold the cards given (empty ones none), back to front.
    void Table(const std::vector<std::vector<int>>& columns) {
        SetPile({Card(9, "Spades"), Card(4, "Clubs")});
        ClearColumns();
        for (size_t j = 0; j < columns.size(); j++) {
            std::vector<std::shared_ptr<TCard>> cards;
            for (int v : columns[j])
                cards.push_back(Card(v, "Hearts"));
            if (!cards.empty()) SetColumn(static_cast<int>(j), cards);
        }
    }
    void SetUp() override {
        CardGameFixture::SetUp();
        TKeyFocus::Show();
    }
};

TEST_F(RoundKeys, LeftAndRightSkipEmptyColumnsAndWrapRound) {
    StartRound();
    Table({{}, {9}, {}, {}, {8}, {}, {12}});
    EXPECT_EQ(Highlight(), -1) << "no highlight before the first key";
    const struct {
        int key, then;
    } steps[] = {{TRoundKeys::kRight, 1}, {TRoundKeys::kRight, 4}, {TRoundKeys::kRight, 6},
                 {TRoundKeys::kRight, 1}, {TRoundKeys::kLeft, 6},  {TRoundKeys::kLeft, 4}};
    for (const auto& s : steps) {
        Key(s.key);
        EXPECT_EQ(Highlight(), s.then);
    }
    // The mouse hides it; the next key shows it where it was and does nothing else.
    Game->Mouse->Uses++;
    Tick();
    EXPECT_EQ(Highlight(), -1);
    Key(TRoundKeys::kUp);
    EXPECT_EQ(Highlight(), 4);
    EXPECT_EQ(G().hands[4]->ExposedCard()->moveCard, TCard::Resting) << "the showing key plays nothing";
    EXPECT_EQ(P().noOfMisfiresRound, 0);
}

TEST_F(RoundKeys, UpPlaysTheHighlightedCardAndTheHighlightFollowsItsColumn) {
    StartRound();
    Table({{7, 3}, {9}, {5}, {}, {}, {}, {}});
    Key(TRoundKeys::kRight);
    ASSERT_EQ(Highlight(), 0);
    // Column 0's 3 goes, its 7 is the next exposed card and keeps the highlight.
    auto three = G().hands[0]->ExposedCard();
    Key(TRoundKeys::kUp);
    EXPECT_EQ(three->moveCard, TCard::ToPile);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(G().DiscardPile->findCurrentDiscardCard(), three);
    EXPECT_EQ(Highlight(), 0);
    // The 7 does not follow a 3: the same misfire as a click.
    Key(TRoundKeys::kEnter);
    EXPECT_EQ(P().noOfMisfiresRound, 1);
    EXPECT_EQ(G().hands[0]->ExposedCard()->moveCard, TCard::Resting);
    // Over to column 2 (column 1's 9 lies between): its 5 clears the column.
    Key(TRoundKeys::kRight);
    Key(TRoundKeys::kRight);
    ASSERT_EQ(Highlight(), 2);
    P().runTotal = 0;
    SetPile({Card(6, "Clubs")});
    Key(TRoundKeys::kUp);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(G().hands[2]->countCardsinHand(), 0);
    Tick();
    EXPECT_EQ(Highlight(), 0) << "an emptied column hands the highlight on to the next one with a card";
}

TEST_F(RoundKeys, DownTurnsTheStockAndFPressesTheFinishButtonOnceItShows) {
    StartRound();
    Table({{9}, {}, {}, {}, {}, {}, {}});
    SetStock({Card(11, "Spades")});
    const int stock = G().Cards->getNumberOfCards();
    Key(TRoundKeys::kF);
    EXPECT_FALSE(G().OutroAnim->Active) << "no finish button while the stock holds a card";
    Key(TRoundKeys::kDown);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(G().Cards->getNumberOfCards(), stock - 1);
    EXPECT_EQ(G().DiscardPile->findCurrentDiscardCard()->value, 11);
    Tick();
    ASSERT_EQ(G().NoCardsLeft, 1);
    Key(TRoundKeys::kF);
    EXPECT_TRUE(G().OutroAnim->Active);
}

} // namespace
