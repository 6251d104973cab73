#pragma once

#include "cards/CardGameRules.h"
#include "cards/TRoundCard.h"
#include "cards/TRoundTable.h"
#include "cards/TRoundTally.h"

#include <vector>

// Cash times a bonus multiplier, truncated. The multiplier moves in steps of 0.1, so it is taken in
// tenths: 200 at 1.7 is 340, whatever the float holding 1.7 rounds to.
int CashWithBonus(int cash, float bonus);

// The rules of one round of the card game over plain values: the deal (drawn from the game's one random
// generator, so a seed gives the same round), what may be played, what a card pays, runs and their bonus,
// bullets becoming cards, the knife, the finish, the Perfect and the settlement. The card game screen keeps
// the pictures, sounds, dialogs and input, and asks these rules at every move; its table on show is this
// table.
//
// A move that flies across the table has two halves: the rules judge and pay it when the player makes it
// (Take, Turn, Fire, Knife), and the table changes when its card lands (Land...). Between them nothing else
// may be played.
class TRoundRules {
public:
    static constexpr int Columns = TRoundTable::Columns;
    static constexpr int CardsPerColumn = 5;
    // The highest value a bullet may have (its card then shows a 9).
    static constexpr int MaxBulletValue = 8;

    TRoundTable table;
    int specialValue = 13; // the round's special card (13 to 18)

    // A shuffle of `count` things: each draws a key of 1 to twice the count, in order, and they are sorted by
    // key, equal keys keeping their order. Returns the places in their new order (and the keys drawn).
    static std::vector<int> ShuffleOrder(int count, std::vector<int>* keys = nullptr);
    // The values of a player's bullets for a round: one more than the saved count (noOfRoundBullets).
    static std::vector<int> DrawBullets(int savedCount);
    // The bonus a round starts with (1.0, 1.2 with the hat).
    static float StartingBonus(bool hat);
    // Deals a fresh round of the stage: 52 cards and the special card shuffled, five cards to each column,
    // one card to start the pile (never the special card), and some column cards face up by chance (fewer
    // at higher stages; with the boots a quarter of the rest besides).
    void Deal(int stage, bool boots);
    // Steps of the deal. The top stock card starts the pile; a special card may not: it goes back, the
    // stock is shuffled again and the card below the top starts the pile instead, until an ordinary card
    // does.
    static void TurnFirstPileCard(TRoundTable& table);
    // Column cards that start face up by chance (fewer at higher stages, none at stage 10); with the boots,
    // a quarter of those still face down besides. The exposed cards are not turned here.
    static void TurnCardsFaceUpByChance(TRoundTable& table, int stage, bool boots);

    // The top card of the pile and the exposed card of a column; nullptr when empty.
    const TRoundCard* PileTop() const;
    const TRoundCard* Exposed(int column) const;
    // Card on pile card: one apart in value (King and Ace connect), suits never matter; a special card
    // goes on anything.
    static bool Playable(const TRoundCard& card, const TRoundCard& pileTop);
    // The exposed card of the column may be played now.
    bool Playable(int column) const;
    // The number of column cards left.
    int ColumnCards() const;

    // What taking a column's exposed card did.
    struct Take {
        bool taken = false;        // false: a misfire (it did not fit the pile)
        int cardCash = 0;          // what the card itself paid
        bool triggerHappy = false; // this card made the run trigger happy
        bool bonusRaised = false;  // this card raised the bonus (and paid the trigger happy cash)
    };
    // The player takes the exposed card of the column: a card that fits pays and lengthens the run (its
    // landing is LandColumnCard); one that does not counts a misfire.
    Take TakeColumnCard(TRoundTally& tally, int column) const;
    void LandColumnCard(int column);
    // The top stock card is turned: the run ends. The card lands with LandStockCard.
    void TurnStock(TRoundTally& tally) const;
    void LandStockCard();
    // A bullet is fired; it becomes a card of its value, which lands on the pile with LandBulletCard.
    void FireBullet(TRoundTally& tally) const;
    void LandBulletCard(int value);
    // The knife: the top pile card may go back where it came from (two pile cards or more, the top one not
    // a bullet card). Using it ends the run; the card arrives with LandKnifeCard, in its column face up or
    // on the stock face down.
    bool CanKnife() const;
    void Knife(TRoundTally& tally) const;
    void LandKnifeCard();
    // The special card on top of the pile leaves the table (its game played, or none to play).
    void SendOffSpecialCard();
    // A mini-game's winnings join the round's cash.
    static void PayMiniGame(TRoundTally& tally, int cash);

    // The finish button may end the round once the stock is empty; it ends the run.
    bool StockEmpty() const { return table.stock.empty(); }
    void Finish(TRoundTally& tally) const;
    // Every column card is gone: a Perfect, paid once a round. Returns what it paid.
    bool Cleared() const { return ColumnCards() == 0; }
    int PayPerfect(TRoundTally& tally) const;
    // The round ends: its last run counts towards the best.
    static void EndRound(TRoundTally& tally);
    // The one judgement of the stage's objective on what the round has done; stageCash is 0 while the
    // round is played (only the Perfect and the run are judged then).
    bool StageWon(const CardGameRules::StageObjective& objective, int stageCash,
                  const TRoundTally& tally) const;
    // What the round pays when it settles: its cash with the bonus applied, once.
    static int SettledCash(const TRoundTally& tally);

private:
    // The last card of the list lands on the pile, face up.
    void ToPile(std::vector<TRoundCard>& from);
    // A run ends: it counts towards the best run.
    static void EndRun(TRoundTally& tally);
};
