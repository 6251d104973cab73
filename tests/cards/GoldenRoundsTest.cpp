// Golden rounds: seeded rounds played move by move on the rules alone, with the cash, the run, the bonus
// and the table after every move written down once (the last round ends in a Perfect). A change to any rule
// of a round shows here first; the harness plays check the same rules through the screen.
#include "app/NumericHelpers.h"
#include "cards/TRoundRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Renders a card as its value followed by one suit letter, so the recorded states compare as plain
// strings. A null card prints "-", which is how an emptied column shows as "-/0". In the recorded
// states '*' marks the card that an m move later sends off the pile, and 'b' marks the cards that
// b moves land.
std::string CardText(const TRoundCard* c) {
    if (!c) return "-";
    static const char suits[] = {'C', 'S', 'H', 'D', '*', 'b'};
    return std::to_string(c->value) + suits[c->suit];
}

// A round as the screen plays it, one whole move at a time (each card lands before the next move).
struct Round {
    // The rules hold the table (pile, stock, columns) and the tally holds cash, run, bonus and
    // misfires. Every move hands the tally to the rules, so a single call changes both together.
    TRoundRules rules;
    TRoundTally tally;
    // Bullet cards drawn at the start, fired front first, one per b move. In the recorded rounds
    // the b moves number one more than the saved count: one for 0 saved, three for 2 and six for
    // 5.
    std::vector<int> bullets;
    // Set once the round has paid out, either by the finish button or by a cleared table. After
    // that, Move refuses any later step.
    bool ended = false;

    // Sets up the round in a fixed order: seed, bullets, tally, deal. Seeding before any draw is
    // what makes a seed give the same bullets and the same table each time, and that is what lets
    // every step below be checked word for word.
    Round(unsigned seed, int stage, int savedBullets, bool hat, bool boots) {
        SeedRandomInt(seed);
        // A round draws its bullets first, then deals.
        bullets = TRoundRules::DrawBullets(savedBullets);
        // Stores the saved count as given, not bullets.size().
        tally.noOfRoundBullets = savedBullets;
        // The hat raises the opening bonus. The rounds recorded with the hat start at x12 (1.2),
        // and those without start at x10.
        tally.bonus = TRoundRules::StartingBonus(hat);
        // Takes the stage and the boots. The recorded first states show the deal leaves a pile of
        // one and a stock of 17, since the first take makes the pile 2 and leaves the stock at 17.
        rules.Deal(stage, boots);
    }

    // c<j> takes column j's card, s turns the stock, b fires the first bullet, k uses the knife, f presses
    // the finish button, m<cash> is the special card's game paying and the card leaving the pile.
    void Move(const std::string& move) {
        // An ASSERT in a void helper returns from Move only. A move after the round has ended is
        // skipped, while the caller still compares the state and reports the mismatch.
        ASSERT_FALSE(ended) << move;
        // The first letter picks the move. For c and m the rest is read as a number with
        // std::stoi, so "c4" is column 4 and "m25" pays 25.
        const char what = move[0];
        if (what == 'c') {
            const int column = std::stoi(move.substr(1));
            // The card lands only when the take succeeds. A failed take changes nothing on the
            // table and still counts: in the first round, "c3" on 7D with 2H on the pile leaves
            // cash at $15 and the run at 3, but raises misfires from 0 to 1.
            if (rules.TakeColumnCard(tally, column).taken) rules.LandColumnCard(column);
        } else if (what == 's') {
            ASSERT_FALSE(rules.StockEmpty());
            // Turning the stock ends the run, moving it into the best when it is larger. In the
            // first round, run 3/0 becomes 0/3, the stock drops from 17 to 16 and the pile grows
            // from 4 to 5.
            rules.TurnStock(tally);
            rules.LandStockCard();
        } else if (what == 'b') {
            ASSERT_FALSE(bullets.empty());
            // In the recorded rounds a bullet adds a card to the pile without changing cash or
            // run, and the next take continues the run. In the first round 4b is followed by
            // taking 5S, which takes the run from 3 to 4 and cash from $255 to $260.
            rules.FireBullet(tally);
            // Bullets fire in drawn order: the front one lands and is then erased, so the next b
            // uses the next one.
            rules.LandBulletCard(bullets.front());
            bullets.erase(bullets.begin());
        } else if (what == 'k') {
            // In the recorded rounds the knife follows a stock turn and undoes it. In the first
            // round it puts 3S back, the pile goes from 5 to 4 and the stock from 16 to 17, and
            // the run stays at 0.
            ASSERT_TRUE(rules.CanKnife());
            rules.Knife(tally);
            rules.LandKnifeCard();
        } else if (what == 'f') {
            // Finish is pressed only once the stock is empty. With cards still in the columns it
            // settles the round without a Perfect.
            ASSERT_TRUE(rules.StockEmpty());
            // Finish updates the tally from the table, then EndRound closes the round. In the
            // third round this drops run 1/8 to 0/8 with cash unchanged.
            rules.Finish(tally);
            TRoundRules::EndRound(tally);
            ended = true;
        } else if (what == 'm') {
            TRoundRules::PayMiniGame(tally, std::stoi(move.substr(1)));
            rules.SendOffSpecialCard();
        }
        // Checked after every kind of move, so the move that takes the last column card ends the
        // round on its own, with no f and with stock left. In the last round the final c5 leaves
        // 10 cards in the stock and lifts cash from $385 to $895.
        if (rules.Cleared()) {
            // PayPerfect runs before EndRound, the same order the finish path uses, so the Perfect
            // pay is in the tally before the round closes.
            rules.PayPerfect(tally);
            TRoundRules::EndRound(tally);
            ended = true;
        }
    }

    // cash, run, best run, bonus in tenths, misfires | pile top and size | stock size | each column's exposed
    // card and size.
    std::string State() const {
        // Putting every figure into one line lets a single string compare check cash, run, best
        // run, bonus, misfires, pile, stock and columns at once, and a mismatch prints both lines
        // side by side.
        std::ostringstream out;
        // The bonus is shown in tenths and rounded with lround. A bonus of 1.7 held as 16.999...
        // tenths still prints x17 instead of being truncated to x16.
        out << "$" << tally.RoundScore << " run " << tally.runTotal << "/" << tally.bestRunTotal << " x"
            << std::lround(tally.bonus * 10) << " miss " << tally.noOfMisfiresRound << " | pile "
            << CardText(rules.PileTop()) << "/" << rules.table.pile.size() << " stock "
            << rules.table.stock.size() << " |";
        // One entry per column, in order from 0. The recorded states carry seven entries, matching
        // the c0 to c6 moves.
        for (int j = 0; j < TRoundRules::Columns; j++)
            out << " " << CardText(rules.Exposed(j)) << "/"
                << rules.table.columns[static_cast<std::size_t>(j)].size();
        return out.str();
    }
};

// One recorded round: its setup, its moves with the state expected after each, and the cash it
// settles to.
struct Golden {
    // The seed, the stage and round, the bullets saved (one less than shown), the hat and the boots.
    struct {
        unsigned seed;
        // The round number is only printed in the failure trace, while the stage goes to the deal.
        int stage, round;
        // Passed straight to the constructor; the four recorded rounds save 0, 2, 5 and 1.
        int savedBullets;
        bool hat, boots;
    } setup;
    // The move and the state after it, one pair per step.
    std::vector<std::pair<const char*, const char*>> steps;
    // The recorded figures match the final cash times the final bonus. $310 at x19 settles 589,
    // $265 at x16 settles 424, and $265 at x17 gives 450.5, which is recorded as 450.
    int settled; // what the round pays when it settles
};

// Plays each recorded round from its setup and checks the state after every move, then the settled
// cash. The first mismatch in a round points at the exact move whose rule changed.
TEST(GoldenRounds, EveryMoveOfASeededRoundGivesTheRecordedCashRunBonusAndTable) {
    // In the recorded steps a take pays $5, or $10 when it empties a column, until the run reaches
    // 5. From then on each take pays $15, or $20 when it empties a column, and raises the bonus by
    // one tenth. For example, the first round goes from run 4 at $40 x10 to run 5 at $55 x11.
    // Misfires and stock turns never change cash.
    const Golden rounds[] = {
        {{1, 1, 1, 0, false, false},
         {
             {"c4", "$5 run 1/0 x10 miss 0 | pile 4D/2 stock 17 | 8C/5 6C/5 8H/5 7D/5 7C/4 3D/5 2H/5"},
             {"c5", "$10 run 2/0 x10 miss 0 | pile 3D/3 stock 17 | 8C/5 6C/5 8H/5 7D/5 7C/4 5H/4 2H/5"},
             {"c6", "$15 run 3/0 x10 miss 0 | pile 2H/4 stock 17 | 8C/5 6C/5 8H/5 7D/5 7C/4 5H/4 11H/4"},
             {"c3", "$15 run 3/0 x10 miss 1 | pile 2H/4 stock 17 | 8C/5 6C/5 8H/5 7D/5 7C/4 5H/4 11H/4"},
             {"s", "$15 run 0/3 x10 miss 1 | pile 3S/5 stock 16 | 8C/5 6C/5 8H/5 7D/5 7C/4 5H/4 11H/4"},
             {"k", "$15 run 0/3 x10 miss 1 | pile 2H/4 stock 17 | 8C/5 6C/5 8H/5 7D/5 7C/4 5H/4 11H/4"},
             {"s", "$15 run 0/3 x10 miss 1 | pile 3S/5 stock 16 | 8C/5 6C/5 8H/5 7D/5 7C/4 5H/4 11H/4"},
             {"s", "$15 run 0/3 x10 miss 1 | pile 10D/6 stock 15 | 8C/5 6C/5 8H/5 7D/5 7C/4 5H/4 11H/4"},
             {"c6", "$20 run 1/3 x10 miss 1 | pile 11H/7 stock 15 | 8C/5 6C/5 8H/5 7D/5 7C/4 5H/4 5S/3"},
             {"s", "$20 run 0/3 x10 miss 1 | pile 5C/8 stock 14 | 8C/5 6C/5 8H/5 7D/5 7C/4 5H/4 5S/3"},
             {"c1", "$25 run 1/3 x10 miss 1 | pile 6C/9 stock 14 | 8C/5 3H/4 8H/5 7D/5 7C/4 5H/4 5S/3"},
             {"c3", "$30 run 2/3 x10 miss 1 | pile 7D/10 stock 14 | 8C/5 3H/4 8H/5 4S/4 7C/4 5H/4 5S/3"},
             {"c0", "$35 run 3/3 x10 miss 1 | pile 8C/11 stock 14 | 7S/4 3H/4 8H/5 4S/4 7C/4 5H/4 5S/3"},
             {"c0", "$40 run 4/3 x10 miss 1 | pile 7S/12 stock 14 | 10H/3 3H/4 8H/5 4S/4 7C/4 5H/4 5S/3"},
             {"c2", "$55 run 5/3 x11 miss 1 | pile 8H/13 stock 14 | 10H/3 3H/4 8S/4 4S/4 7C/4 5H/4 5S/3"},
             {"c4", "$70 run 6/3 x12 miss 1 | pile 7C/14 stock 14 | 10H/3 3H/4 8S/4 4S/4 10C/3 5H/4 5S/3"},
             {"c2", "$85 run 7/3 x13 miss 1 | pile 8S/15 stock 14 | 10H/3 3H/4 9H/3 4S/4 10C/3 5H/4 5S/3"},
             {"c2", "$100 run 8/3 x14 miss 1 | pile 9H/16 stock 14 | 10H/3 3H/4 11D/2 4S/4 10C/3 5H/4 5S/3"},
             {"c0", "$115 run 9/3 x15 miss 1 | pile 10H/17 stock 14 | 12S/2 3H/4 11D/2 4S/4 10C/3 5H/4 5S/3"},
             {"c2",
              "$130 run 10/3 x16 miss 1 | pile 11D/18 stock 14 | 12S/2 3H/4 10S/1 4S/4 10C/3 5H/4 5S/3"},
             {"c0", "$145 run 11/3 x17 miss 1 | pile 12S/19 stock 14 | 1H/1 3H/4 10S/1 4S/4 10C/3 5H/4 5S/3"},
             {"s", "$145 run 0/11 x17 miss 1 | pile 1S/20 stock 13 | 1H/1 3H/4 10S/1 4S/4 10C/3 5H/4 5S/3"},
             {"s", "$145 run 0/11 x17 miss 1 | pile 2C/21 stock 12 | 1H/1 3H/4 10S/1 4S/4 10C/3 5H/4 5S/3"},
             {"c0", "$155 run 1/11 x17 miss 1 | pile 1H/22 stock 12 | -/0 3H/4 10S/1 4S/4 10C/3 5H/4 5S/3"},
             {"s", "$155 run 0/11 x17 miss 1 | pile 6H/23 stock 11 | -/0 3H/4 10S/1 4S/4 10C/3 5H/4 5S/3"},
             {"c5", "$160 run 1/11 x17 miss 1 | pile 5H/24 stock 11 | -/0 3H/4 10S/1 4S/4 10C/3 11S/3 5S/3"},
             {"c3", "$165 run 2/11 x17 miss 1 | pile 4S/25 stock 11 | -/0 3H/4 10S/1 0S/3 10C/3 11S/3 5S/3"},
             {"c1", "$170 run 3/11 x17 miss 1 | pile 3H/26 stock 11 | -/0 9D/3 10S/1 0S/3 10C/3 11S/3 5S/3"},
             {"s", "$170 run 0/11 x17 miss 1 | pile 5D/27 stock 10 | -/0 9D/3 10S/1 0S/3 10C/3 11S/3 5S/3"},
             {"s", "$170 run 0/11 x17 miss 1 | pile 9S/28 stock 9 | -/0 9D/3 10S/1 0S/3 10C/3 11S/3 5S/3"},
             {"c2", "$180 run 1/11 x17 miss 1 | pile 10S/29 stock 9 | -/0 9D/3 -/0 0S/3 10C/3 11S/3 5S/3"},
             {"c1", "$185 run 2/11 x17 miss 1 | pile 9D/30 stock 9 | -/0 6S/2 -/0 0S/3 10C/3 11S/3 5S/3"},
             {"c4", "$190 run 3/11 x17 miss 1 | pile 10C/31 stock 9 | -/0 6S/2 -/0 0S/3 4H/2 11S/3 5S/3"},
             {"c5", "$195 run 4/11 x17 miss 1 | pile 11S/32 stock 9 | -/0 6S/2 -/0 0S/3 4H/2 13*/2 5S/3"},
             {"c5", "$210 run 5/11 x18 miss 1 | pile 13*/33 stock 9 | -/0 6S/2 -/0 0S/3 4H/2 0H/1 5S/3"},
             {"m25", "$235 run 5/11 x18 miss 1 | pile 11S/32 stock 9 | -/0 6S/2 -/0 0S/3 4H/2 0H/1 5S/3"},
             {"s", "$235 run 0/11 x18 miss 1 | pile 2D/33 stock 8 | -/0 6S/2 -/0 0S/3 4H/2 0H/1 5S/3"},
             {"s", "$235 run 0/11 x18 miss 1 | pile 1D/34 stock 7 | -/0 6S/2 -/0 0S/3 4H/2 0H/1 5S/3"},
             {"c3", "$240 run 1/11 x18 miss 1 | pile 0S/35 stock 7 | -/0 6S/2 -/0 12C/2 4H/2 0H/1 5S/3"},
             {"c3", "$245 run 2/11 x18 miss 1 | pile 12C/36 stock 7 | -/0 6S/2 -/0 9C/1 4H/2 0H/1 5S/3"},
             {"c5", "$255 run 3/11 x18 miss 1 | pile 0H/37 stock 7 | -/0 6S/2 -/0 9C/1 4H/2 -/0 5S/3"},
             {"b", "$255 run 3/11 x18 miss 1 | pile 4b/38 stock 7 | -/0 6S/2 -/0 9C/1 4H/2 -/0 5S/3"},
             {"c6", "$260 run 4/11 x18 miss 1 | pile 5S/39 stock 7 | -/0 6S/2 -/0 9C/1 4H/2 -/0 12H/2"},
             {"c1", "$275 run 5/11 x19 miss 1 | pile 6S/40 stock 7 | -/0 0C/1 -/0 9C/1 4H/2 -/0 12H/2"},
             {"s", "$275 run 0/11 x19 miss 1 | pile 8D/41 stock 6 | -/0 0C/1 -/0 9C/1 4H/2 -/0 12H/2"},
             {"c3", "$285 run 1/11 x19 miss 1 | pile 9C/42 stock 6 | -/0 0C/1 -/0 -/0 4H/2 -/0 12H/2"},
             {"s", "$285 run 0/11 x19 miss 1 | pile 1C/43 stock 5 | -/0 0C/1 -/0 -/0 4H/2 -/0 12H/2"},
             {"c1", "$295 run 1/11 x19 miss 1 | pile 0C/44 stock 5 | -/0 -/0 -/0 -/0 4H/2 -/0 12H/2"},
             {"c6", "$300 run 2/11 x19 miss 1 | pile 12H/45 stock 5 | -/0 -/0 -/0 -/0 4H/2 -/0 7H/1"},
             {"s", "$300 run 0/11 x19 miss 1 | pile 12D/46 stock 4 | -/0 -/0 -/0 -/0 4H/2 -/0 7H/1"},
             {"s", "$300 run 0/11 x19 miss 1 | pile 11C/47 stock 3 | -/0 -/0 -/0 -/0 4H/2 -/0 7H/1"},
             {"s", "$300 run 0/11 x19 miss 1 | pile 2S/48 stock 2 | -/0 -/0 -/0 -/0 4H/2 -/0 7H/1"},
             {"s", "$300 run 0/11 x19 miss 1 | pile 6D/49 stock 1 | -/0 -/0 -/0 -/0 4H/2 -/0 7H/1"},
             {"c6", "$310 run 1/11 x19 miss 1 | pile 7H/50 stock 1 | -/0 -/0 -/0 -/0 4H/2 -/0 -/0"},
             {"s", "$310 run 0/11 x19 miss 1 | pile 0D/51 stock 0 | -/0 -/0 -/0 -/0 4H/2 -/0 -/0"},
             {"f", "$310 run 0/11 x19 miss 1 | pile 0D/51 stock 0 | -/0 -/0 -/0 -/0 4H/2 -/0 -/0"},
         },
         589},
        {{5, 2, 2, 2, true, false},
         {
             {"c4", "$5 run 1/0 x12 miss 0 | pile 2S/2 stock 17 | 5C/5 7C/5 1D/5 0S/5 8D/4 11C/5 7H/5"},
             {"c2", "$10 run 2/0 x12 miss 0 | pile 1D/3 stock 17 | 5C/5 7C/5 8S/4 0S/5 8D/4 11C/5 7H/5"},
             {"c3", "$15 run 3/0 x12 miss 0 | pile 0S/4 stock 17 | 5C/5 7C/5 8S/4 2H/4 8D/4 11C/5 7H/5"},
             {"c3", "$15 run 3/0 x12 miss 1 | pile 0S/4 stock 17 | 5C/5 7C/5 8S/4 2H/4 8D/4 11C/5 7H/5"},
             {"s", "$15 run 0/3 x12 miss 1 | pile 10C/5 stock 16 | 5C/5 7C/5 8S/4 2H/4 8D/4 11C/5 7H/5"},
             {"c5", "$20 run 1/3 x12 miss 1 | pile 11C/6 stock 16 | 5C/5 7C/5 8S/4 2H/4 8D/4 2D/4 7H/5"},
             {"s", "$20 run 0/3 x12 miss 1 | pile 6H/7 stock 15 | 5C/5 7C/5 8S/4 2H/4 8D/4 2D/4 7H/5"},
             {"c0", "$25 run 1/3 x12 miss 1 | pile 5C/8 stock 15 | 8H/4 7C/5 8S/4 2H/4 8D/4 2D/4 7H/5"},
             {"s", "$25 run 0/3 x12 miss 1 | pile 9H/9 stock 14 | 8H/4 7C/5 8S/4 2H/4 8D/4 2D/4 7H/5"},
             {"c0", "$30 run 1/3 x12 miss 1 | pile 8H/10 stock 14 | 2C/3 7C/5 8S/4 2H/4 8D/4 2D/4 7H/5"},
             {"c1", "$35 run 2/3 x12 miss 1 | pile 7C/11 stock 14 | 2C/3 12D/4 8S/4 2H/4 8D/4 2D/4 7H/5"},
             {"c2", "$40 run 3/3 x12 miss 1 | pile 8S/12 stock 14 | 2C/3 12D/4 9S/3 2H/4 8D/4 2D/4 7H/5"},
             {"c2", "$45 run 4/3 x12 miss 1 | pile 9S/13 stock 14 | 2C/3 12D/4 11S/2 2H/4 8D/4 2D/4 7H/5"},
             {"c4", "$60 run 5/3 x13 miss 1 | pile 8D/14 stock 14 | 2C/3 12D/4 11S/2 2H/4 8C/3 2D/4 7H/5"},
             {"c6", "$75 run 6/3 x14 miss 1 | pile 7H/15 stock 14 | 2C/3 12D/4 11S/2 2H/4 8C/3 2D/4 1C/4"},
             {"c4", "$90 run 7/3 x15 miss 1 | pile 8C/16 stock 14 | 2C/3 12D/4 11S/2 2H/4 4D/2 2D/4 1C/4"},
             {"s", "$90 run 0/7 x15 miss 1 | pile 10H/17 stock 13 | 2C/3 12D/4 11S/2 2H/4 4D/2 2D/4 1C/4"},
             {"c2", "$95 run 1/7 x15 miss 1 | pile 11S/18 stock 13 | 2C/3 12D/4 12H/1 2H/4 4D/2 2D/4 1C/4"},
             {"c1", "$100 run 2/7 x15 miss 1 | pile 12D/19 stock 13 | 2C/3 4H/3 12H/1 2H/4 4D/2 2D/4 1C/4"},
             {"s", "$100 run 0/7 x15 miss 1 | pile 5S/20 stock 12 | 2C/3 4H/3 12H/1 2H/4 4D/2 2D/4 1C/4"},
             {"c1", "$105 run 1/7 x15 miss 1 | pile 4H/21 stock 12 | 2C/3 6C/2 12H/1 2H/4 4D/2 2D/4 1C/4"},
             {"s", "$105 run 0/7 x15 miss 1 | pile 6D/22 stock 11 | 2C/3 6C/2 12H/1 2H/4 4D/2 2D/4 1C/4"},
             {"k", "$105 run 0/7 x15 miss 1 | pile 4H/21 stock 12 | 2C/3 6C/2 12H/1 2H/4 4D/2 2D/4 1C/4"},
             {"s", "$105 run 0/7 x15 miss 1 | pile 6D/22 stock 11 | 2C/3 6C/2 12H/1 2H/4 4D/2 2D/4 1C/4"},
             {"s", "$105 run 0/7 x15 miss 1 | pile 0C/23 stock 10 | 2C/3 6C/2 12H/1 2H/4 4D/2 2D/4 1C/4"},
             {"c2", "$115 run 1/7 x15 miss 1 | pile 12H/24 stock 10 | 2C/3 6C/2 -/0 2H/4 4D/2 2D/4 1C/4"},
             {"s", "$115 run 0/7 x15 miss 1 | pile 3H/25 stock 9 | 2C/3 6C/2 -/0 2H/4 4D/2 2D/4 1C/4"},
             {"c0", "$120 run 1/7 x15 miss 1 | pile 2C/26 stock 9 | 7D/2 6C/2 -/0 2H/4 4D/2 2D/4 1C/4"},
             {"c6", "$125 run 2/7 x15 miss 1 | pile 1C/27 stock 9 | 7D/2 6C/2 -/0 2H/4 4D/2 2D/4 9C/3"},
             {"c3", "$130 run 3/7 x15 miss 1 | pile 2H/28 stock 9 | 7D/2 6C/2 -/0 4S/3 4D/2 2D/4 9C/3"},
             {"s", "$130 run 0/7 x15 miss 1 | pile 12C/29 stock 8 | 7D/2 6C/2 -/0 4S/3 4D/2 2D/4 9C/3"},
             {"s", "$130 run 0/7 x15 miss 1 | pile 5H/30 stock 7 | 7D/2 6C/2 -/0 4S/3 4D/2 2D/4 9C/3"},
             {"c1", "$135 run 1/7 x15 miss 1 | pile 6C/31 stock 7 | 7D/2 0D/1 -/0 4S/3 4D/2 2D/4 9C/3"},
             {"c0", "$140 run 2/7 x15 miss 1 | pile 7D/32 stock 7 | 3S/1 0D/1 -/0 4S/3 4D/2 2D/4 9C/3"},
             {"b", "$140 run 2/7 x15 miss 1 | pile 2b/33 stock 7 | 3S/1 0D/1 -/0 4S/3 4D/2 2D/4 9C/3"},
             {"c0", "$150 run 3/7 x15 miss 1 | pile 3S/34 stock 7 | -/0 0D/1 -/0 4S/3 4D/2 2D/4 9C/3"},
             {"c3", "$155 run 4/7 x15 miss 1 | pile 4S/35 stock 7 | -/0 0D/1 -/0 10D/2 4D/2 2D/4 9C/3"},
             {"b", "$155 run 4/7 x15 miss 1 | pile 1b/36 stock 7 | -/0 0D/1 -/0 10D/2 4D/2 2D/4 9C/3"},
             {"c1", "$175 run 5/7 x16 miss 1 | pile 0D/37 stock 7 | -/0 -/0 -/0 10D/2 4D/2 2D/4 9C/3"},
             {"b", "$175 run 5/7 x16 miss 1 | pile 7b/38 stock 7 | -/0 -/0 -/0 10D/2 4D/2 2D/4 9C/3"},
             {"s", "$175 run 0/7 x16 miss 1 | pile 11H/39 stock 6 | -/0 -/0 -/0 10D/2 4D/2 2D/4 9C/3"},
             {"c3", "$180 run 1/7 x16 miss 1 | pile 10D/40 stock 6 | -/0 -/0 -/0 14*/1 4D/2 2D/4 9C/3"},
             {"c3", "$190 run 2/7 x16 miss 1 | pile 14*/41 stock 6 | -/0 -/0 -/0 -/0 4D/2 2D/4 9C/3"},
             {"m25", "$215 run 2/7 x16 miss 1 | pile 10D/40 stock 6 | -/0 -/0 -/0 -/0 4D/2 2D/4 9C/3"},
             {"c6", "$220 run 3/7 x16 miss 1 | pile 9C/41 stock 6 | -/0 -/0 -/0 -/0 4D/2 2D/4 5D/2"},
             {"s", "$220 run 0/7 x16 miss 1 | pile 7S/42 stock 5 | -/0 -/0 -/0 -/0 4D/2 2D/4 5D/2"},
             {"s", "$220 run 0/7 x16 miss 1 | pile 6S/43 stock 4 | -/0 -/0 -/0 -/0 4D/2 2D/4 5D/2"},
             {"c6", "$225 run 1/7 x16 miss 1 | pile 5D/44 stock 4 | -/0 -/0 -/0 -/0 4D/2 2D/4 11D/1"},
             {"c4", "$230 run 2/7 x16 miss 1 | pile 4D/45 stock 4 | -/0 -/0 -/0 -/0 12S/1 2D/4 11D/1"},
             {"s", "$230 run 0/7 x16 miss 1 | pile 10S/46 stock 3 | -/0 -/0 -/0 -/0 12S/1 2D/4 11D/1"},
             {"c6", "$240 run 1/7 x16 miss 1 | pile 11D/47 stock 3 | -/0 -/0 -/0 -/0 12S/1 2D/4 -/0"},
             {"c4", "$250 run 2/7 x16 miss 1 | pile 12S/48 stock 3 | -/0 -/0 -/0 -/0 -/0 2D/4 -/0"},
             {"s", "$250 run 0/7 x16 miss 1 | pile 1S/49 stock 2 | -/0 -/0 -/0 -/0 -/0 2D/4 -/0"},
             {"c5", "$255 run 1/7 x16 miss 1 | pile 2D/50 stock 2 | -/0 -/0 -/0 -/0 -/0 1H/3 -/0"},
             {"c5", "$260 run 2/7 x16 miss 1 | pile 1H/51 stock 2 | -/0 -/0 -/0 -/0 -/0 3D/2 -/0"},
             {"s", "$260 run 0/7 x16 miss 1 | pile 4C/52 stock 1 | -/0 -/0 -/0 -/0 -/0 3D/2 -/0"},
             {"c5", "$265 run 1/7 x16 miss 1 | pile 3D/53 stock 1 | -/0 -/0 -/0 -/0 -/0 0H/1 -/0"},
             {"s", "$265 run 0/7 x16 miss 1 | pile 9D/54 stock 0 | -/0 -/0 -/0 -/0 -/0 0H/1 -/0"},
             {"f", "$265 run 0/7 x16 miss 1 | pile 9D/54 stock 0 | -/0 -/0 -/0 -/0 -/0 0H/1 -/0"},
         },
         424},
        {{2024, 4, 3, 5, true, true},
         {
             {"c2", "$5 run 1/0 x12 miss 0 | pile 13*/2 stock 17 | 6S/5 2D/5 4S/4 9H/5 5H/5 12D/5 12S/5"},
             {"m25", "$30 run 1/0 x12 miss 0 | pile 8H/1 stock 17 | 6S/5 2D/5 4S/4 9H/5 5H/5 12D/5 12S/5"},
             {"c3", "$35 run 2/0 x12 miss 0 | pile 9H/2 stock 17 | 6S/5 2D/5 4S/4 11D/4 5H/5 12D/5 12S/5"},
             {"c3", "$35 run 2/0 x12 miss 1 | pile 9H/2 stock 17 | 6S/5 2D/5 4S/4 11D/4 5H/5 12D/5 12S/5"},
             {"s", "$35 run 0/2 x12 miss 1 | pile 8C/3 stock 16 | 6S/5 2D/5 4S/4 11D/4 5H/5 12D/5 12S/5"},
             {"s", "$35 run 0/2 x12 miss 1 | pile 10S/4 stock 15 | 6S/5 2D/5 4S/4 11D/4 5H/5 12D/5 12S/5"},
             {"c3", "$40 run 1/2 x12 miss 1 | pile 11D/5 stock 15 | 6S/5 2D/5 4S/4 12H/3 5H/5 12D/5 12S/5"},
             {"c3", "$45 run 2/2 x12 miss 1 | pile 12H/6 stock 15 | 6S/5 2D/5 4S/4 10D/2 5H/5 12D/5 12S/5"},
             {"s", "$45 run 0/2 x12 miss 1 | pile 8S/7 stock 14 | 6S/5 2D/5 4S/4 10D/2 5H/5 12D/5 12S/5"},
             {"k", "$45 run 0/2 x12 miss 1 | pile 12H/6 stock 15 | 6S/5 2D/5 4S/4 10D/2 5H/5 12D/5 12S/5"},
             {"s", "$45 run 0/2 x12 miss 1 | pile 8S/7 stock 14 | 6S/5 2D/5 4S/4 10D/2 5H/5 12D/5 12S/5"},
             {"s", "$45 run 0/2 x12 miss 1 | pile 10H/8 stock 13 | 6S/5 2D/5 4S/4 10D/2 5H/5 12D/5 12S/5"},
             {"s", "$45 run 0/2 x12 miss 1 | pile 9D/9 stock 12 | 6S/5 2D/5 4S/4 10D/2 5H/5 12D/5 12S/5"},
             {"c3", "$50 run 1/2 x12 miss 1 | pile 10D/10 stock 12 | 6S/5 2D/5 4S/4 4D/1 5H/5 12D/5 12S/5"},
             {"s", "$50 run 0/2 x12 miss 1 | pile 6C/11 stock 11 | 6S/5 2D/5 4S/4 4D/1 5H/5 12D/5 12S/5"},
             {"c4", "$55 run 1/2 x12 miss 1 | pile 5H/12 stock 11 | 6S/5 2D/5 4S/4 4D/1 7H/4 12D/5 12S/5"},
             {"c0", "$60 run 2/2 x12 miss 1 | pile 6S/13 stock 11 | 11C/4 2D/5 4S/4 4D/1 7H/4 12D/5 12S/5"},
             {"c4", "$65 run 3/2 x12 miss 1 | pile 7H/14 stock 11 | 11C/4 2D/5 4S/4 4D/1 7S/3 12D/5 12S/5"},
             {"s", "$65 run 0/3 x12 miss 1 | pile 6D/15 stock 10 | 11C/4 2D/5 4S/4 4D/1 7S/3 12D/5 12S/5"},
             {"c4", "$70 run 1/3 x12 miss 1 | pile 7S/16 stock 10 | 11C/4 2D/5 4S/4 4D/1 3D/2 12D/5 12S/5"},
             {"s", "$70 run 0/3 x12 miss 1 | pile 10C/17 stock 9 | 11C/4 2D/5 4S/4 4D/1 3D/2 12D/5 12S/5"},
             {"c0", "$75 run 1/3 x12 miss 1 | pile 11C/18 stock 9 | 1S/3 2D/5 4S/4 4D/1 3D/2 12D/5 12S/5"},
             {"c5", "$80 run 2/3 x12 miss 1 | pile 12D/19 stock 9 | 1S/3 2D/5 4S/4 4D/1 3D/2 11H/4 12S/5"},
             {"c5", "$85 run 3/3 x12 miss 1 | pile 11H/20 stock 9 | 1S/3 2D/5 4S/4 4D/1 3D/2 5S/3 12S/5"},
             {"c6", "$90 run 4/3 x12 miss 1 | pile 12S/21 stock 9 | 1S/3 2D/5 4S/4 4D/1 3D/2 5S/3 2S/4"},
             {"s", "$90 run 0/4 x12 miss 1 | pile 0S/22 stock 8 | 1S/3 2D/5 4S/4 4D/1 3D/2 5S/3 2S/4"},
             {"c0", "$95 run 1/4 x12 miss 1 | pile 1S/23 stock 8 | 11S/2 2D/5 4S/4 4D/1 3D/2 5S/3 2S/4"},
             {"c1", "$100 run 2/4 x12 miss 1 | pile 2D/24 stock 8 | 11S/2 5D/4 4S/4 4D/1 3D/2 5S/3 2S/4"},
             {"c4", "$105 run 3/4 x12 miss 1 | pile 3D/25 stock 8 | 11S/2 5D/4 4S/4 4D/1 4C/1 5S/3 2S/4"},
             {"c2", "$110 run 4/4 x12 miss 1 | pile 4S/26 stock 8 | 11S/2 5D/4 1D/3 4D/1 4C/1 5S/3 2S/4"},
             {"c1", "$125 run 5/4 x13 miss 1 | pile 5D/27 stock 8 | 11S/2 12C/3 1D/3 4D/1 4C/1 5S/3 2S/4"},
             {"c3", "$145 run 6/4 x14 miss 1 | pile 4D/28 stock 8 | 11S/2 12C/3 1D/3 -/0 4C/1 5S/3 2S/4"},
             {"c5", "$160 run 7/4 x15 miss 1 | pile 5S/29 stock 8 | 11S/2 12C/3 1D/3 -/0 4C/1 7D/2 2S/4"},
             {"c4", "$180 run 8/4 x16 miss 1 | pile 4C/30 stock 8 | 11S/2 12C/3 1D/3 -/0 -/0 7D/2 2S/4"},
             {"s", "$180 run 0/8 x16 miss 1 | pile 4H/31 stock 7 | 11S/2 12C/3 1D/3 -/0 -/0 7D/2 2S/4"},
             {"b", "$180 run 0/8 x16 miss 1 | pile 5b/32 stock 7 | 11S/2 12C/3 1D/3 -/0 -/0 7D/2 2S/4"},
             {"b", "$180 run 0/8 x16 miss 1 | pile 7b/33 stock 7 | 11S/2 12C/3 1D/3 -/0 -/0 7D/2 2S/4"},
             {"b", "$180 run 0/8 x16 miss 1 | pile 6b/34 stock 7 | 11S/2 12C/3 1D/3 -/0 -/0 7D/2 2S/4"},
             {"c5", "$185 run 1/8 x16 miss 1 | pile 7D/35 stock 7 | 11S/2 12C/3 1D/3 -/0 -/0 0C/1 2S/4"},
             {"b", "$185 run 1/8 x16 miss 1 | pile 6b/36 stock 7 | 11S/2 12C/3 1D/3 -/0 -/0 0C/1 2S/4"},
             {"b", "$185 run 1/8 x16 miss 1 | pile 2b/37 stock 7 | 11S/2 12C/3 1D/3 -/0 -/0 0C/1 2S/4"},
             {"c2", "$190 run 2/8 x16 miss 1 | pile 1D/38 stock 7 | 11S/2 12C/3 7C/2 -/0 -/0 0C/1 2S/4"},
             {"c5", "$200 run 3/8 x16 miss 1 | pile 0C/39 stock 7 | 11S/2 12C/3 7C/2 -/0 -/0 -/0 2S/4"},
             {"c1", "$205 run 4/8 x16 miss 1 | pile 12C/40 stock 7 | 11S/2 1H/2 7C/2 -/0 -/0 -/0 2S/4"},
             {"c0", "$220 run 5/8 x17 miss 1 | pile 11S/41 stock 7 | 5C/1 1H/2 7C/2 -/0 -/0 -/0 2S/4"},
             {"b", "$220 run 5/8 x17 miss 1 | pile 5b/42 stock 7 | 5C/1 1H/2 7C/2 -/0 -/0 -/0 2S/4"},
             {"s", "$220 run 0/8 x17 miss 1 | pile 3H/43 stock 6 | 5C/1 1H/2 7C/2 -/0 -/0 -/0 2S/4"},
             {"c6", "$225 run 1/8 x17 miss 1 | pile 2S/44 stock 6 | 5C/1 1H/2 7C/2 -/0 -/0 -/0 2C/3"},
             {"c1", "$230 run 2/8 x17 miss 1 | pile 1H/45 stock 6 | 5C/1 0H/1 7C/2 -/0 -/0 -/0 2C/3"},
             {"c1", "$240 run 3/8 x17 miss 1 | pile 0H/46 stock 6 | 5C/1 -/0 7C/2 -/0 -/0 -/0 2C/3"},
             {"s", "$240 run 0/8 x17 miss 1 | pile 0D/47 stock 5 | 5C/1 -/0 7C/2 -/0 -/0 -/0 2C/3"},
             {"s", "$240 run 0/8 x17 miss 1 | pile 8D/48 stock 4 | 5C/1 -/0 7C/2 -/0 -/0 -/0 2C/3"},
             {"c2", "$245 run 1/8 x17 miss 1 | pile 7C/49 stock 4 | 5C/1 -/0 9S/1 -/0 -/0 -/0 2C/3"},
             {"s", "$245 run 0/8 x17 miss 1 | pile 3C/50 stock 3 | 5C/1 -/0 9S/1 -/0 -/0 -/0 2C/3"},
             {"c6", "$250 run 1/8 x17 miss 1 | pile 2C/51 stock 3 | 5C/1 -/0 9S/1 -/0 -/0 -/0 2H/2"},
             {"s", "$250 run 0/8 x17 miss 1 | pile 1C/52 stock 2 | 5C/1 -/0 9S/1 -/0 -/0 -/0 2H/2"},
             {"c6", "$255 run 1/8 x17 miss 1 | pile 2H/53 stock 2 | 5C/1 -/0 9S/1 -/0 -/0 -/0 9C/1"},
             {"s", "$255 run 0/8 x17 miss 1 | pile 3S/54 stock 1 | 5C/1 -/0 9S/1 -/0 -/0 -/0 9C/1"},
             {"s", "$255 run 0/8 x17 miss 1 | pile 6H/55 stock 0 | 5C/1 -/0 9S/1 -/0 -/0 -/0 9C/1"},
             {"c0", "$265 run 1/8 x17 miss 1 | pile 5C/56 stock 0 | -/0 -/0 9S/1 -/0 -/0 -/0 9C/1"},
             {"f", "$265 run 0/8 x17 miss 1 | pile 5C/56 stock 0 | -/0 -/0 9S/1 -/0 -/0 -/0 9C/1"},
         },
         450},
        {{2165, 7, 4, 1, false, false},
         {
             {"c6", "$5 run 1/0 x10 miss 0 | pile 10C/2 stock 17 | 11D/5 4H/5 6H/5 12C/5 2C/5 3D/5 1C/4"},
             {"c0", "$10 run 2/0 x10 miss 0 | pile 11D/3 stock 17 | 0S/4 4H/5 6H/5 12C/5 2C/5 3D/5 1C/4"},
             {"c3", "$15 run 3/0 x10 miss 0 | pile 12C/4 stock 17 | 0S/4 4H/5 6H/5 6D/4 2C/5 3D/5 1C/4"},
             {"c0", "$20 run 4/0 x10 miss 0 | pile 0S/5 stock 17 | 7H/3 4H/5 6H/5 6D/4 2C/5 3D/5 1C/4"},
             {"c6", "$35 run 5/0 x11 miss 0 | pile 1C/6 stock 17 | 7H/3 4H/5 6H/5 6D/4 2C/5 3D/5 2S/3"},
             {"c4", "$50 run 6/0 x12 miss 0 | pile 2C/7 stock 17 | 7H/3 4H/5 6H/5 6D/4 1S/4 3D/5 2S/3"},
             {"c4", "$65 run 7/0 x13 miss 0 | pile 1S/8 stock 17 | 7H/3 4H/5 6H/5 6D/4 9C/3 3D/5 2S/3"},
             {"c6", "$80 run 8/0 x14 miss 0 | pile 2S/9 stock 17 | 7H/3 4H/5 6H/5 6D/4 9C/3 3D/5 5H/2"},
             {"c5", "$95 run 9/0 x15 miss 0 | pile 3D/10 stock 17 | 7H/3 4H/5 6H/5 6D/4 9C/3 11S/4 5H/2"},
             {"c1", "$110 run 10/0 x16 miss 0 | pile 4H/11 stock 17 | 7H/3 15*/4 6H/5 6D/4 9C/3 11S/4 5H/2"},
             {"c1", "$125 run 11/0 x17 miss 0 | pile 15*/12 stock 17 | 7H/3 7S/3 6H/5 6D/4 9C/3 11S/4 5H/2"},
             {"m25", "$150 run 11/0 x17 miss 0 | pile 4H/11 stock 17 | 7H/3 7S/3 6H/5 6D/4 9C/3 11S/4 5H/2"},
             {"c6", "$165 run 12/0 x18 miss 0 | pile 5H/12 stock 17 | 7H/3 7S/3 6H/5 6D/4 9C/3 11S/4 0H/1"},
             {"c2", "$180 run 13/0 x19 miss 0 | pile 6H/13 stock 17 | 7H/3 7S/3 9H/4 6D/4 9C/3 11S/4 0H/1"},
             {"c0", "$195 run 14/0 x20 miss 0 | pile 7H/14 stock 17 | 0C/2 7S/3 9H/4 6D/4 9C/3 11S/4 0H/1"},
             {"c3", "$210 run 15/0 x21 miss 0 | pile 6D/15 stock 17 | 0C/2 7S/3 9H/4 9D/3 9C/3 11S/4 0H/1"},
             {"c1", "$225 run 16/0 x22 miss 0 | pile 7S/16 stock 17 | 0C/2 8H/2 9H/4 9D/3 9C/3 11S/4 0H/1"},
             {"c1", "$240 run 17/0 x23 miss 0 | pile 8H/17 stock 17 | 0C/2 5S/1 9H/4 9D/3 9C/3 11S/4 0H/1"},
             {"c2", "$255 run 18/0 x24 miss 0 | pile 9H/18 stock 17 | 0C/2 5S/1 12H/3 9D/3 9C/3 11S/4 0H/1"},
             {"s", "$255 run 0/18 x24 miss 0 | pile 8D/19 stock 16 | 0C/2 5S/1 12H/3 9D/3 9C/3 11S/4 0H/1"},
             {"c3", "$260 run 1/18 x24 miss 0 | pile 9D/20 stock 16 | 0C/2 5S/1 12H/3 12D/2 9C/3 11S/4 0H/1"},
             {"s", "$260 run 0/18 x24 miss 0 | pile 3C/21 stock 15 | 0C/2 5S/1 12H/3 12D/2 9C/3 11S/4 0H/1"},
             {"s", "$260 run 0/18 x24 miss 0 | pile 1H/22 stock 14 | 0C/2 5S/1 12H/3 12D/2 9C/3 11S/4 0H/1"},
             {"c0", "$265 run 1/18 x24 miss 0 | pile 0C/23 stock 14 | 4S/1 5S/1 12H/3 12D/2 9C/3 11S/4 0H/1"},
             {"c2", "$270 run 2/18 x24 miss 0 | pile 12H/24 stock 14 | 4S/1 5S/1 3H/2 12D/2 9C/3 11S/4 0H/1"},
             {"c5", "$275 run 3/18 x24 miss 0 | pile 11S/25 stock 14 | 4S/1 5S/1 3H/2 12D/2 9C/3 4C/3 0H/1"},
             {"c3", "$280 run 4/18 x24 miss 0 | pile 12D/26 stock 14 | 4S/1 5S/1 3H/2 11C/1 9C/3 4C/3 0H/1"},
             {"c3", "$300 run 5/18 x25 miss 0 | pile 11C/27 stock 14 | 4S/1 5S/1 3H/2 -/0 9C/3 4C/3 0H/1"},
             {"s", "$300 run 0/18 x25 miss 0 | pile 12S/28 stock 13 | 4S/1 5S/1 3H/2 -/0 9C/3 4C/3 0H/1"},
             {"c6", "$310 run 1/18 x25 miss 0 | pile 0H/29 stock 13 | 4S/1 5S/1 3H/2 -/0 9C/3 4C/3 -/0"},
             {"s", "$310 run 0/18 x25 miss 0 | pile 5D/30 stock 12 | 4S/1 5S/1 3H/2 -/0 9C/3 4C/3 -/0"},
             {"c0", "$320 run 1/18 x25 miss 0 | pile 4S/31 stock 12 | -/0 5S/1 3H/2 -/0 9C/3 4C/3 -/0"},
             {"c1", "$330 run 2/18 x25 miss 0 | pile 5S/32 stock 12 | -/0 -/0 3H/2 -/0 9C/3 4C/3 -/0"},
             {"c5", "$335 run 3/18 x25 miss 0 | pile 4C/33 stock 12 | -/0 -/0 3H/2 -/0 9C/3 10S/2 -/0"},
             {"c2", "$340 run 4/18 x25 miss 0 | pile 3H/34 stock 12 | -/0 -/0 8C/1 -/0 9C/3 10S/2 -/0"},
             {"s", "$340 run 0/18 x25 miss 0 | pile 7D/35 stock 11 | -/0 -/0 8C/1 -/0 9C/3 10S/2 -/0"},
             {"c2", "$350 run 1/18 x25 miss 0 | pile 8C/36 stock 11 | -/0 -/0 -/0 -/0 9C/3 10S/2 -/0"},
             {"c4", "$355 run 2/18 x25 miss 0 | pile 9C/37 stock 11 | -/0 -/0 -/0 -/0 10D/2 10S/2 -/0"},
             {"c4", "$360 run 3/18 x25 miss 0 | pile 10D/38 stock 11 | -/0 -/0 -/0 -/0 11H/1 10S/2 -/0"},
             {"c4", "$370 run 4/18 x25 miss 0 | pile 11H/39 stock 11 | -/0 -/0 -/0 -/0 -/0 10S/2 -/0"},
             {"c5", "$385 run 5/18 x26 miss 0 | pile 10S/40 stock 11 | -/0 -/0 -/0 -/0 -/0 5C/1 -/0"},
             {"s", "$385 run 0/18 x26 miss 0 | pile 6C/41 stock 10 | -/0 -/0 -/0 -/0 -/0 5C/1 -/0"},
             {"c5", "$895 run 1/18 x26 miss 0 | pile 5C/42 stock 10 | -/0 -/0 -/0 -/0 -/0 -/0 -/0"},
         },
         2327},
    };
    // Each Round reseeds in its constructor, so a round's outcome does not depend on the rounds
    // played before it in the array.
    for (const auto& g : rounds) {
        const auto& at = g.setup;
        // Names the round's setup in any failure, so a mismatch shows which of the four rounds it
        // came from.
        SCOPED_TRACE(testing::Message()
                     << "seed " << at.seed << ", stage " << at.stage << ", round " << at.round);
        Round round(at.seed, at.stage, at.savedBullets, at.hat, at.boots);
        // Counts from 0, so step n in a trace is the (n+1)th pair in that round's list.
        int step = 0;
        // Each pair holds two C strings; the state is compared against the std::string that State
        // builds.
        for (const auto& [move, state] : g.steps) {
            SCOPED_TRACE(testing::Message() << "step " << step++ << " (" << move << ")");
            round.Move(move);
            // EXPECT rather than ASSERT keeps the round going after a mismatch, so later steps
            // still report and show how far the change spreads.
            EXPECT_EQ(round.State(), state);
        }
        // Checked after the last step, when the round has ended either by the finish button or by
        // a Perfect.
        EXPECT_EQ(TRoundRules::SettledCash(round.tally), g.settled);
    }
}

} // namespace
