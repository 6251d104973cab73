// The rules of a round over plain values: no data folder, no display.
#include "app/NumericHelpers.h"
#include "cards/TRoundRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Builds a card from its fields in the brace order suit, value, faceDown, hand. The defaults give
// a face-up Clubs card with hand -1, which Deal gives to stock cards; column cards carry their
// column index.
TRoundCard C(int value, int suit = TRoundCard::Clubs, int faceDown = 0, int hand = -1) {
    return {suit, value, faceDown, hand};
}

// A table of single steps: the pile shows `pileValue`; column j holds a face-down filler and `values[j]`.
TRoundRules Chain(int pileValue, const std::vector<int>& values) {
    TRoundRules r;
    // The pile holds two cards so that its top is `pileValue` with a card beneath it. The knife
    // test needs this, because with a single pile card CanKnife is false.
    r.table.pile = {C(9, TRoundCard::Spades), C(pileValue)};
    // Each column gets a face-down Diamonds 12 under its face-up card, so taking the face-up card
    // exposes the filler instead of emptying the column. Both cards carry the column index in
    // `hand`, as Deal gives them.
    for (std::size_t j = 0; j < values.size(); j++)
        r.table.columns[j] = {C(12, TRoundCard::Diamonds, 1, static_cast<int>(j)),
                              C(values[j], TRoundCard::Hearts, 0, static_cast<int>(j))};
    return r;
}

TEST(RoundRules, PlayableOneApartKingAndAceConnectSuitsIgnoredSpecialGoesOnAnything) {
    // Rows cover these cases: values one apart play either way, 12 and 0 connect both ways, equal
    // or two-apart values do not, and suits are ignored. A Special card plays on any pile value,
    // while a Bullet card is judged by the one-apart rule (3 on 4).
    struct Case {
        TRoundCard card;
        int pile;
        bool expected;
    } cases[] = {
        {C(3, TRoundCard::Hearts), 4, true},
        {C(5, TRoundCard::Diamonds), 4, true},
        {C(4), 4, false},
        {C(6), 4, false},
        {C(0, TRoundCard::Spades), 12, true},
        {C(11, TRoundCard::Hearts), 12, true},
        {C(12), 0, true},
        {C(1, TRoundCard::Diamonds), 0, true},
        {C(0), 11, false},
        {C(13, TRoundCard::Special), 7, true},
        {C(17, TRoundCard::Special), 0, true},
        {C(3, TRoundCard::Bullet), 4, true},
    };
    // The streamed text names the failing case by card value and pile value, since the rows carry
    // no names.
    for (const auto& c : cases)
        EXPECT_EQ(TRoundRules::Playable(c.card, C(c.pile)), c.expected) << c.card.value << " on " << c.pile;
}

TEST(RoundRules, ADealLaysEveryCardOnceFiveToAColumnAndAnOrdinaryPileCard) {
    // Forty seeds cover stages 1 to 10 through 1 + seed % 10, and the flag is true on every third
    // seed.
    for (unsigned seed = 1; seed <= 40; seed++) {
        SCOPED_TRACE(seed);
        SeedRandomInt(seed);
        TRoundRules r;
        r.Deal(1 + static_cast<int>(seed % 10), seed % 3 == 0);
        const auto& t = r.table;
        // Cards are keyed by suit and value; a false `second` from insert means the deal laid the
        // same card twice.
        std::set<std::pair<int, int>> seen;
        auto note = [&seen](const TRoundCard& c) { EXPECT_TRUE(seen.insert({c.suit, c.value}).second); };
        for (const auto& c : t.stock) {
            note(c);
            EXPECT_EQ(c.faceDown, 1);
            EXPECT_EQ(c.hand, -1);
        }
        ASSERT_EQ(t.pile.size(), 1u);
        EXPECT_FALSE(t.pile[0].IsSpecial());
        EXPECT_EQ(t.pile[0].faceDown, 0);
        note(t.pile[0]);
        for (int j = 0; j < TRoundRules::Columns; j++) {
            const auto& column = t.columns[static_cast<std::size_t>(j)];
            ASSERT_EQ(column.size(), 5u);
            for (const auto& c : column) {
                note(c);
                EXPECT_EQ(c.hand, j);
            }
            EXPECT_EQ(column.back().faceDown, 0) << "the exposed card lies face up";
        }
        // The deal has 7 columns of 5 (35 cards), 1 pile card and 17 stock cards, giving 53
        // distinct cards. So the deck is exactly these 53, the special card included.
        EXPECT_EQ(t.stock.size(), 17u);
        EXPECT_EQ(seen.size(), 53u);
        // Exactly one special card was dealt, and it is the one whose value Deal records in
        // specialValue.
        EXPECT_EQ(seen.count({TRoundCard::Special, r.specialValue}), 1u);

        // The same seed deals the same round.
        SeedRandomInt(seed);
        TRoundRules again;
        again.Deal(1 + static_cast<int>(seed % 10), seed % 3 == 0);
        EXPECT_EQ(again.table, r.table);
    }
}

TEST(RoundRules, TheSpecialCardDependsOnTheStage) {
    // Each stage maps to the full set of special values it may deal. Sixty seeds must reach every
    // value in the set and none outside it; for example, stage 4 allows 18 but not 16 or 17.
    const std::pair<int, std::set<int>> cases[] = {
        {1, {13}},
        {2, {13, 14}},
        {4, {13, 14, 15, 18}},
        {6, {13, 14, 15, 16, 17, 18}},
        {9, {13, 14, 15, 16, 17, 18}},
    };
    for (const auto& [stage, allowed] : cases) {
        std::set<int> seen;
        for (unsigned seed = 1; seed <= 60; seed++) {
            SeedRandomInt(seed);
            TRoundRules r;
            r.Deal(stage, false);
            seen.insert(r.specialValue);
        }
        EXPECT_EQ(seen, allowed) << "stage " << stage;
    }
}

TEST(RoundRules, ASpecialCardTurnedFirstGoesBackIntoTheStock) {
    for (unsigned seed = 1; seed <= 20; seed++) {
        TRoundTable t;
        // Seventeen face-down Hearts with values 0..12 repeating, then the special card pushed
        // last, give an 18-card stock.
        for (int i = 0; i < 17; i++)
            t.stock.push_back(C(i % 13, TRoundCard::Hearts, 1));
        t.stock.push_back(C(13, TRoundCard::Special, 1));
        SeedRandomInt(seed);
        // Whichever card is drawn, the pile must end with one ordinary card. The stock drops from
        // 18 to 17 with the special card still in it, face down.
        TRoundRules::TurnFirstPileCard(t);
        ASSERT_EQ(t.pile.size(), 1u);
        EXPECT_FALSE(t.pile[0].IsSpecial());
        EXPECT_EQ(t.stock.size(), 17u);
        EXPECT_EQ(
            std::count_if(t.stock.begin(), t.stock.end(), [](const TRoundCard& c) { return c.IsSpecial(); }),
            1);
        for (const auto& c : t.stock)
            EXPECT_EQ(c.faceDown, 1);
    }
    TRoundTable alone;
    // With only the special card in the stock, no ordinary card can be found, and the call must
    // return with the pile still empty.
    alone.stock.push_back(C(13, TRoundCard::Special, 1));
    TRoundRules::TurnFirstPileCard(alone);
    EXPECT_TRUE(alone.pile.empty()) << "a stock of the special card alone starts no pile";
}

// Counts the face-up cards over all columns of the table, with faceDown 0 meaning face up.
int FaceUp(const TRoundTable& t) {
    int n = 0;
    for (const auto& column : t.columns)
        for (const auto& c : column)
            n += c.faceDown == 0;
    return n;
}

TEST(RoundRules, StageTenTurnsNoCardByChanceAndTheBootsAQuarter) {
    TRoundTable t;
    for (auto& column : t.columns)
        column.assign(5, C(1, TRoundCard::Clubs, 1));
    SeedRandomInt(3);
    // At stage 10 with the flag false, no card is turned. With the flag true, exactly a quarter is
    // turned, 35 / 4 = 8 in integer division.
    TRoundRules::TurnCardsFaceUpByChance(t, 10, false);
    EXPECT_EQ(FaceUp(t), 0);
    TRoundRules::TurnCardsFaceUpByChance(t, 10, true);
    EXPECT_EQ(FaceUp(t), 35 / 4);

    // Stage 1: each card above 82 of 0..100, some 18 in a hundred.
    int total = 0;
    // Twenty deals of 35 cards give 700 chances, about 126 of them expected to turn at 18 in a
    // hundred. The bounds 56 (8%) and 210 (30%) leave room for chance with a fixed set of seeds.
    for (unsigned seed = 1; seed <= 20; seed++) {
        for (auto& column : t.columns)
            column.assign(5, C(1, TRoundCard::Clubs, 1));
        SeedRandomInt(seed);
        TRoundRules::TurnCardsFaceUpByChance(t, 1, false);
        total += FaceUp(t);
    }
    EXPECT_GT(total, 20 * 35 * 8 / 100);
    EXPECT_LT(total, 20 * 35 * 30 / 100);
}

TEST(RoundRules, ACardPaysFiveTheLastOfItsColumnTenAndAMisfirePaysNothing) {
    // Pile 4. Column 0 holds 5 and column 1 holds 9, each on a filler, and column 2 is replaced by
    // a single face-up 6.
    TRoundRules r = Chain(4, {5, 9});
    r.table.columns[2] = {C(6, TRoundCard::Spades, 0, 2)};
    TRoundTally tally;
    // The 9 is not one apart from 4, so the take fails and counts one misfire with no cash.
    auto take = r.TakeColumnCard(tally, 1);
    EXPECT_FALSE(take.taken);
    EXPECT_EQ(tally.noOfMisfiresRound, 1);
    EXPECT_EQ(tally.RoundScore, 0);
    // Column 6 was never filled, so there is nothing to take and nothing is counted.
    take = r.TakeColumnCard(tally, 6);
    EXPECT_FALSE(take.taken);
    EXPECT_EQ(tally.noOfMisfiresRound, 1) << "an empty column is no misfire";

    // The 5 on the 4 pays 5. The pile top stays 4 until LandColumnCard puts the card down.
    take = r.TakeColumnCard(tally, 0);
    EXPECT_TRUE(take.taken);
    EXPECT_EQ(take.cardCash, 5);
    EXPECT_EQ(r.PileTop()->value, 4) << "the card is on its way: the pile changes when it lands";
    r.LandColumnCard(0);
    EXPECT_EQ(r.PileTop()->value, 5);
    EXPECT_EQ(r.Exposed(0)->faceDown, 0) << "the card below is exposed, face up";
    // The 6 is one apart from the new top, 5, and it empties its column, so it pays 10. The round
    // totals 15 with a run of 2, and 3 column cards remain: both fillers and the 9.
    take = r.TakeColumnCard(tally, 2);
    EXPECT_EQ(take.cardCash, 10) << "the last card of its column";
    r.LandColumnCard(2);
    EXPECT_EQ(tally.RoundScore, 15);
    EXPECT_EQ(tally.runTotal, 2);
    EXPECT_EQ(r.ColumnCards(), 3);
}

TEST(RoundRules, FromTheFifthCardOfARunEveryCardRaisesTheBonusAndPaysTenMore) {
    // The pile shows 0 and columns 0..6 show 1..7, so every take extends a single run.
    TRoundRules r = Chain(0, {1, 2, 3, 4, 5, 6, 7});
    TRoundTally tally;
    tally.bonus = TRoundRules::StartingBonus(false);
    // The first four cards pay 5 each (5, 10, 15, 20). From the fifth on, each card pays 15 (35,
    // 50, 65) and raises the bonus by a tenth from 1.0. The bonus is compared in tenths through
    // lround to avoid exact float comparison.
    const int expectCash[] = {5, 10, 15, 20, 35, 50, 65};
    const int expectTenths[] = {10, 10, 10, 10, 11, 12, 13};
    for (int j = 0; j < 7; j++) {
        auto take = r.TakeColumnCard(tally, j);
        ASSERT_TRUE(take.taken) << j;
        r.LandColumnCard(j);
        // triggerHappy marks only the fifth card of the run, while bonusRaised holds for it and
        // every card after it.
        EXPECT_EQ(take.triggerHappy, j == 4) << j;
        EXPECT_EQ(take.bonusRaised, j >= 4) << j;
        EXPECT_EQ(tally.RoundScore, expectCash[j]) << j;
        EXPECT_EQ(std::lround(tally.bonus * 10), expectTenths[j]) << j;
    }
    // Settling multiplies the round's 65 by the bonus of 1.3, giving 845 / 10 = 84 in integer
    // division.
    EXPECT_EQ(TRoundRules::SettledCash(tally), 65 * 13 / 10);
    // Turning the stock ends the run: runTotal resets, and bestRunTotal keeps the 7.
    r.TurnStock(tally);
    EXPECT_EQ(tally.runTotal, 0);
    EXPECT_EQ(tally.bestRunTotal, 7);
    EXPECT_FLOAT_EQ(TRoundRules::StartingBonus(true), 1.2f);
}

TEST(RoundRules, TheKnifeSendsTheTopCardHomeAndEndsTheRun) {
    // After the 5 lands, the pile is 9, 4, 5. The knife sends the 5 back to column 0, face up, and
    // leaves 4 on top.
    TRoundRules r = Chain(4, {5});
    TRoundTally tally;
    r.TakeColumnCard(tally, 0);
    r.LandColumnCard(0);
    ASSERT_TRUE(r.CanKnife());
    r.Knife(tally);
    EXPECT_EQ(tally.runTotal, 0);
    EXPECT_EQ(tally.bestRunTotal, 1);
    r.LandKnifeCard();
    EXPECT_EQ(r.Exposed(0)->value, 5);
    EXPECT_EQ(r.PileTop()->value, 4);

    // A stock card goes back face down onto the stock.
    r.table.stock = {C(7, TRoundCard::Spades, 1)};
    r.TurnStock(tally);
    r.LandStockCard();
    EXPECT_TRUE(r.StockEmpty());
    EXPECT_EQ(r.PileTop()->faceDown, 0);
    r.Knife(tally);
    r.LandKnifeCard();
    ASSERT_EQ(r.table.stock.size(), 1u);
    EXPECT_EQ(r.table.stock[0], C(7, TRoundCard::Spades, 1));

    // Not on a bullet's card, nor with one pile card.
    r.FireBullet(tally);
    r.LandBulletCard(4);
    EXPECT_FALSE(r.CanKnife());
    EXPECT_EQ(tally.noOfBulletsFiredRound, 1);
    r.table.pile = {C(3)};
    EXPECT_FALSE(r.CanKnife());
}

TEST(RoundRules, APerfectPaysOnceAndTheStageIsJudgedOnTheTable) {
    // PayPerfect pays nothing while any column card remains, and the perfect objective is not yet
    // met.
    TRoundRules r = Chain(4, {5});
    TRoundTally tally;
    EXPECT_EQ(r.PayPerfect(tally), 0) << "cards are left";
    const CardGameRules::StageObjective perfect{.perfect = 1}, run{.triggerHappy = 1}, cash{.cash = 100};
    EXPECT_FALSE(r.StageWon(perfect, 0, tally));
    r.TakeColumnCard(tally, 0);
    r.LandColumnCard(0);
    // A run of one card meets an objective of a run of 1.
    EXPECT_TRUE(r.StageWon(run, 0, tally));
    // Clearing column 0's filler leaves no column cards at all, because Chain filled only column
    // 0.
    r.table.columns[0].clear();
    EXPECT_TRUE(r.StageWon(perfect, 0, tally));
    // The perfect pays 500 once; a second call pays 0, and the counter stays at 1.
    EXPECT_EQ(r.PayPerfect(tally), 500);
    EXPECT_EQ(r.PayPerfect(tally), 0);
    EXPECT_EQ(tally.noOfPefects, 1);
    // The cash objective is met at 100 exactly and not at 99, so the cash passed in must reach it.
    EXPECT_FALSE(r.StageWon(cash, 99, tally));
    EXPECT_TRUE(r.StageWon(cash, 100, tally));
}

} // namespace
