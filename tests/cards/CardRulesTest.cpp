// The cards and their containers, the deck and the deal.
#include "CardGameFixture.h"

#include "cards/TCardList.h"
#include "cards/THand.h"
#include "cards/TPile.h"
#include "cards/TPlayer.h"
#include "platform/Random.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// A bare card with only value and suit set; its other fields keep their defaults.
std::shared_ptr<TCard> Plain(int value, const std::string& suit) {
    auto c = std::make_shared<TCard>();
    c->value = value;
    c->suit = suit;
    return c;
}

// Values run from 0 (Ace) to 12 (King), as the case notes show. An exposed card plays on the pile
// when the values are one apart, with King and Ace adjacent, whatever the suits; values 13 and 17
// play on any card.
TEST(Playable, OneApartKingAndAceConnectSuitsIgnoredSpecialGoesOnAnything) {
    struct Case {
        int exposed;
        const char* exposedSuit;
        int pile;
        int expected;
    } cases[] = {
        {3, "Hearts", 4, 1},     // a 4 on a 5 of Clubs
        {5, "Diamonds", 4, 1},   // a 6 on a 5
        {4, "Clubs", 4, 0},      // the same value
        {6, "Clubs", 4, 0},      // two apart
        {0, "Spades", 12, 1},    // an Ace on a King
        {11, "Hearts", 12, 1},   // a Queen on a King
        {12, "Clubs", 0, 1},     // a King on an Ace
        {1, "Diamonds", 0, 1},   // a 2 on an Ace
        {12, "Spades", 11, 1},   // a King on a Queen
        {0, "Clubs", 11, 0},     // an Ace on a Queen
        {13, "cashCard", 7, 1},  // the special card on anything
        {17, "cashCard", 0, 1},  // also a shoot-out card
        {3, "bulletCard", 4, 1}, // a card made from a bullet plays by its value
    };
    for (const auto& c : cases) {
        auto pile = Plain(c.pile, "Clubs");
        // The pile card is always a Club; only the exposed card's suit varies.
        EXPECT_EQ(IsPlayable(*Plain(c.exposed, c.exposedSuit), *pile), c.expected)
            << c.exposed << " " << c.exposedSuit << " on " << c.pile;
    }
}

// Only a card compared with itself gives 0. Equal shuffle keys give 1 from either side, and the
// lower key gives -1.
TEST(Compare, SameCardEqualKeysAndOrder) {
    auto a = Plain(1, "Clubs"), b = Plain(2, "Clubs");
    a->shuffleorder = 5;
    b->shuffleorder = 5;
    EXPECT_EQ(a->Compare(*a), 0);
    EXPECT_EQ(a->Compare(*b), 1);
    EXPECT_EQ(b->Compare(*a), 1);
    b->shuffleorder = 9;
    EXPECT_EQ(a->Compare(*b), -1);
    EXPECT_EQ(b->Compare(*a), 1);
}

// Rounds 6 to 10 repeat the offsets of rounds 1 to 5, and rounds 0 and 11 give all zeros.
TEST(RoundOffsets, TheColumnsOfEachRound) {
    const std::map<int, std::vector<int>> rounds = {
        {1, {0, 0, 0, 0, 0, 0, 0}},        {6, {0, 0, 0, 0, 0, 0, 0}},
        {2, {0, 15, 30, 45, 60, 75, 90}},  {7, {0, 15, 30, 45, 60, 75, 90}},
        {3, {16, 47, 78, 47, 16, 47, 78}}, {8, {16, 47, 78, 47, 16, 47, 78}},
        {4, {90, 75, 60, 45, 30, 15, 0}},  {9, {90, 75, 60, 45, 30, 15, 0}},
        {5, {8, 31, 54, 77, 54, 31, 8}},   {10, {8, 31, 54, 77, 54, 31, 8}},
        {0, {0, 0, 0, 0, 0, 0, 0}},        {11, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [round, offsets] : rounds)
        for (int j = 0; j < 7; j++)
            EXPECT_EQ(TGameScreen::RoundOffset(round, j), offsets[j]) << "round " << round << " column " << j;
}

class Cards : public CardGameFixture {};

TEST_F(Cards, ShuffleKeepsEveryCardAndTheOrderOfEqualKeys) {
    StartRound();
    auto& stock = *G().Cards;
    stock.Clear();
    stock.Shuffle(); // an empty stock: nothing happens
    EXPECT_EQ(stock.getNumberOfCards(), 0);
    // A single card stays where it is.
    auto one = Card(3);
    stock.AddLast(one);
    stock.Shuffle();
    ASSERT_EQ(stock.getNumberOfCards(), 1);
    EXPECT_EQ(stock.GetCardAt(0), one);

    stock.Clear();
    std::map<TCard*, int> before;
    // 53 cards with values cycling 0 to 12; before remembers each card's position so equal keys
    // can be checked for order.
    for (int i = 0; i < 53; i++) {
        auto c = Card(i % 13);
        before[c.get()] = i;
        stock.AddLast(c);
    }
    // Seeded so the keys, and so the ties counted below, are the same on every run.
    platform::Rng().Seed(99);
    stock.Shuffle();
    auto after = stock.Items();
    ASSERT_EQ(after.size(), 53u);
    std::set<TCard*> seen;
    int ties = 0;
    for (size_t i = 0; i < after.size(); i++) {
        seen.insert(after[i].get());
        // Keys fall between 1 and 106, twice the card count.
        EXPECT_GE(after[i]->shuffleorder, 1);
        EXPECT_LE(after[i]->shuffleorder, 106);
        if (i == 0) continue;
        // After the shuffle the stock is ordered by key, lowest first.
        ASSERT_LE(after[i - 1]->shuffleorder, after[i]->shuffleorder);
        if (after[i - 1]->shuffleorder == after[i]->shuffleorder) {
            ties++;
            // Cards with the same key keep the order they were added in, as a stable sort does.
            EXPECT_LT(before[after[i - 1].get()], before[after[i].get()]) << "equal keys keep their order";
        }
    }
    EXPECT_EQ(seen.size(), 53u);
    // 53 keys drawn from 106 values almost surely collide, as in the birthday problem; with this
    // seed at least one tie must appear.
    EXPECT_GT(ties, 0) << "53 keys from 1 to 106 nearly always tie somewhere; choose another seed";
}

TEST_F(Cards, TheStockFansItsFirstSixCards) {
    StartRound();
    std::vector<std::shared_ptr<TCard>> forty;
    for (int i = 0; i < 40; i++)
        forty.push_back(Card(i % 13));
    SetStock(forty);
    for (int i = 0; i < 40; i++) {
        // The first six cards fan to the right, 5 apart from 317: card 0 at 317 and card 5 at 342,
        // and the rest sit at 347.
        float expected = i < 6 ? 347 + 5 * i - 30 : 347;
        EXPECT_FLOAT_EQ(forty[i]->x, expected) << i;
        EXPECT_FLOAT_EQ(forty[i]->y, 522);
    }
}

// An empty pile has no top card, and indexes -1 and one past the last card both return nullptr.
TEST_F(Cards, EmptyPileAndIndexesOutsideTheListGiveNothing) {
    StartRound();
    SetPile({});
    EXPECT_EQ(G().DiscardPile->findCurrentDiscardCard(), nullptr);
    EXPECT_EQ(G().DiscardPile->GetCardAt(0), nullptr);
    EXPECT_EQ(G().Cards->GetCardAt(-1), nullptr);
    EXPECT_EQ(G().Cards->GetCardAt(G().Cards->getNumberOfCards()), nullptr);
}

TEST_F(Cards, TheDeckHoldsFiftyTwoCardsAndTheSpecialCardOfTheStage) {
    StartRound();
    auto all = TableCards();
    ASSERT_EQ(all.size(), 53u);
    std::set<int> indices;
    int special = 0;
    for (auto& c : all) {
        // score_value numbers each card once: 0 to 51 for the plain cards and 52 for the special
        // card, so 53 distinct values.
        indices.insert(c->score_value);
        if (c->IsSpecial()) {
            special++;
            EXPECT_EQ(c->value, 13) << "stage 1 always has the cash card";
            EXPECT_EQ(c->score_value, 52);
            continue;
        }
        static const std::vector<std::string> suits = {"Clubs", "Spades", "Hearts", "Diamonds"};
        int suit = static_cast<int>(std::find(suits.begin(), suits.end(), c->suit) - suits.begin());
        ASSERT_LT(suit, 4) << c->suit;
        // Frames run suit by suit: the 4 of Hearts, value 3 and suit index 2, is frame 29 and
        // score_value 14.
        EXPECT_EQ(c->frame, c->value + 13 * suit);
        EXPECT_EQ(c->score_value, c->value * 4 + suit) << "created value by value, suits in order";
    }
    EXPECT_EQ(special, 1);
    EXPECT_EQ(indices.size(), 53u);
    EXPECT_EQ(G().SpecialValue(), 13);
}

// The table of a seeded deal, written down once: columns back to front, then the pile card.
std::string Layout(TGameScreen& g) {
    // Each card is its value and the first letter of its suit, so a special card with suit
    // cashCard shows as "13c"; each column ends with "| ".
    std::string out;
    for (auto& h : g.hands) {
        for (auto& c : h->cards->Items())
            out += std::to_string(c->value) + c->suit.substr(0, 1) + " ";
        out += "| ";
    }
    auto top = g.DiscardPile->findCurrentDiscardCard();
    return out + "pile " + std::to_string(top->value) + top->suit.substr(0, 1);
}

TEST_F(Cards, ASeededDealLaysOutTheGoldenTable) {
    // The arguments are stage, round and seed, as at the call in the next test.
    StartRound(1, 3, 2024);
    EXPECT_EQ(Layout(G()), "6S 12H 3D 12S 3H | 1D 2D 2H 7C 7H | 10H 8S 0C 5H 4C | 6C 12C 3C 0D 10D | "
                           "5S 5C 8H 13c 6D | 1S 0S 6H 8D 9D | 10S 9C 3S 12D 9S | pile 11H");
    // 53 cards less 35 in the columns and 1 on the pile leave 17 in the stock, whose top is the
    // last index, 16.
    EXPECT_EQ(G().Cards->getNumberOfCards(), 17);
    EXPECT_EQ(G().deckIndex, 16);
    EXPECT_EQ(G().DiscardPile->getNumberOfCardsOnPile(), 1);
    EXPECT_FLOAT_EQ(G().DiscardPile->findCurrentDiscardCard()->x, 453);
    // Round 3 lays the columns out as a zigzag.
    for (int j = 0; j < 7; j++) {
        auto cards = G().hands[j]->cards->Items();
        ASSERT_EQ(cards.size(), 5u);
        for (int i = 0; i < 5; i++) {
            // Columns stand 109 apart from x 70, and cards 31 apart down from y 156 plus the round
            // offset: column 2, card 4 lies at x 288, y 156 + 78 + 124 = 358.
            EXPECT_FLOAT_EQ(cards[i]->x, 70 + 109 * j);
            EXPECT_FLOAT_EQ(cards[i]->y, 156 + TGameScreen::RoundOffset(3, j) + 31 * i);
            EXPECT_FLOAT_EQ(cards[i]->handy, cards[i]->y);
            EXPECT_EQ(cards[i]->hand, j);
        }
    }
}

// The stock from its top card down, as it will be turned.
std::string StockOrder(TGameScreen& g) {
    // The top of the stock is at deckIndex, so the walk runs down to index 0.
    std::string out;
    for (int i = g.deckIndex; i >= 0; i--) {
        auto c = g.Cards->GetCardAt(i);
        out += std::to_string(c->value) + c->suit.substr(0, 1) + (i > 0 ? " " : "");
    }
    return out;
}

// Seeded deals across stages and rounds: the same seed deals the same table on every build, so a recorded
// script or a test written against a deal keeps its cards.
TEST_F(Cards, SeededDealsMatchTheGoldenTables) {
    struct Deal {
        unsigned seed;
        int stage, round;
        const char* table;
        const char* stock;
    };
    const Deal deals[] = {
        {1, 1, 1,
         "1S 6C 9H 3S 5D | 10C 11H 9S 8C 8S | 8D 11D 0C 4C 7H | 3D 4S 9D 6D 4H | 0S 12D 11C 5S 3H | 7S 12S "
         "5C 11S 2S | 12C 10S 7C 7D 2D | pile 3C",
         "10H 4D 1C 1D 6S 5H 9C 2H 1H 8H 0D 12H 10D 2C 13c 6H 0H"},
        {5, 2, 2,
         "3H 6S 2S 8D 5S | 1C 11H 4D 14c 7S | 12D 0C 9H 8H 2C | 12H 11C 4H 2D 0H | 0D 5C 8S 9C 2H | 12C 4C "
         "1D 3C 11S | 8C 6C 9S 1S 7D | pile 3S",
         "10S 6D 9D 10D 5H 7C 0S 3D 12S 5D 11D 7H 6H 10H 1H 4S 10C"},
        {77, 6, 5,
         "10C 9C 2H 10H 9S | 7C 5S 0S 11H 12D | 9H 1C 8C 5D 7D | 12C 1D 6H 3D 4H | 6C 5H 4D 2D 4S | 2C 11D "
         "7S 3H 0C | 4C 8D 3C 11C 1H | pile 8S",
         "10S 5C 11S 2S 12S 3S 18c 12H 0H 1S 6D 8H 10D 7H 9D 0D 6S"},
        {123456, 10, 10,
         "7H 5D 1C 10D 4S | 5C 9S 12H 11S 1S | 5H 9C 0H 3D 6D | 10H 2D 10C 11C 6C | 1H 6S 2C 4D 2H | 0D 9H "
         "8S 2S 1D | 0C 7D 12S 4H 17c | pile 11H",
         "0S 12D 9D 7S 3C 6H 7C 12C 10S 8D 8C 5S 3S 3H 4C 11D 8H"},
    };
    for (const auto& d : deals) {
        // Each deal is named in the failure output, since the loop would otherwise hide which one
        // differed.
        SCOPED_TRACE(testing::Message()
                     << "seed " << d.seed << ", stage " << d.stage << ", round " << d.round);
        StartRound(d.stage, d.round, d.seed);
        EXPECT_EQ(Layout(G()), d.table);
        EXPECT_EQ(StockOrder(G()), d.stock);
    }
}

TEST_F(Cards, TheExposedCardTurnsFaceUpInFortyTicks) {
    StartRound(10);
    auto exposed = G().hands[0]->ExposedCard();
    // The card beneath the exposed one must stay face down and unflagged.
    auto below = G().hands[0]->cards->ValueAtIndex(3);
    ASSERT_EQ(exposed->isFaceDown, 1);
    int ticks = 0;
    // Capped at 100 ticks, so a card that never finishes turning fails the test instead of looping
    // forever.
    while (exposed->TurnFaceUpFlag != 2 && ticks < 100) {
        Tick();
        ticks++;
    }
    EXPECT_EQ(exposed->isFaceDown, 0);
    EXPECT_FLOAT_EQ(exposed->ScaleX, 1);
    EXPECT_NEAR(ticks, 42, 2) << "20 ticks narrowing, 20 widening";
    EXPECT_EQ(below->isFaceDown, 1);
    EXPECT_EQ(below->TurnFaceUpFlag, 0);
}

} // namespace
