/*
 * Deals and judges one round on plain card values, drawing every random number from the game's
 * generator. Deal builds the 53-card stock, picks the special card by stage, shuffles it through
 * ShuffleOrder, deals the columns, then calls TurnFirstPileCard and TurnCardsFaceUpByChance.
 * During play the const Take/Turn/Fire/Knife methods pay and count on the TRoundTally, and the
 * matching Land methods move the cards afterwards. Every move that cuts a run goes through EndRun,
 * which folds the run into the best run. The bonus is applied to the cash in whole tenths only
 * when the round settles.
 */
#include "cards/TRoundRules.h"

#include "app/NumericHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

using namespace CardGameRules;

namespace {
// The special cards' values by the random pick from stage 2 on (1 to the stage, at most 6); stage 1 always
// has the first.
constexpr int kSpecialKinds[] = {13, 14, 15, 18, 16, 17};
// Stage 4 draws 1 to 4, so its special card is 13, 14, 15 or 18. Only stage 6 and above can get
// all six.
constexpr int kSpecialPicks = 6;
// A column card starts face up when a draw of 0 to 100 passes this limit (stage 10: never).
int FaceUpLimit(int stage) {
    // Stage 1 gives 82, so only draws of 83 to 100 turn a card (18 of 101). Stage 10 gives 100,
    // which no draw passes.
    return 2 * stage + 80;
}
// With the boots, kBootsPercent of the cards still face down turn too, each pass drawing 0 to 100 past this.
constexpr int kBootsLimit = 80;

// The cards in the order of a shuffle.
void Shuffle(std::vector<TRoundCard>& cards) {
    // ShuffleOrder draws one key per card in stock order, so the same seed gives the same stock.
    const std::vector<int> order = TRoundRules::ShuffleOrder(static_cast<int>(cards.size()));
    std::vector<TRoundCard> shuffled;
    shuffled.reserve(cards.size());
    for (int i : order)
        shuffled.push_back(cards[static_cast<std::size_t>(i)]);
    cards = std::move(shuffled);
}
} // namespace

int CashWithBonus(int cash, float bonus) {
    // The bonus is taken in whole tenths, and integer division truncates: 15 at 1.3 pays 15 * 13 /
    // 10 = 19. The multiplication is done in long long so it cannot overflow int.
    long tenths = std::lround(static_cast<double>(bonus) * 10.0);
    const long long paid = static_cast<long long>(cash) * tenths / 10;
    return static_cast<int>(
        std::clamp<long long>(paid, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::vector<int> TRoundRules::ShuffleOrder(int count, std::vector<int>* keys) {
    std::vector<int> drawn, order;
    for (int i = 0; i < count; i++) {
        // Keys run from 1 to 2 × count, so ties happen. The stable sort keeps the lower place
        // first among equal keys.
        drawn.push_back(RandomInt(1, 2 * count));
        order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(), [&drawn](int a, int b) {
        return drawn[static_cast<std::size_t>(a)] < drawn[static_cast<std::size_t>(b)];
    });
    if (keys) *keys = std::move(drawn);
    return order;
}

std::vector<int> TRoundRules::DrawBullets(int savedCount) {
    std::vector<int> values;
    // The loop runs savedCount + 1 times: a saved count of 0 gives one bullet, and a negative
    // count gives none.
    for (int i = 0; i <= savedCount; i++)
        values.push_back(RandomInt(1, MaxBulletValue));
    return values;
}

float TRoundRules::StartingBonus(bool hat) {
    return static_cast<float>(hat ? kHatBonusTenths : kStartBonusTenths) / 10.0f;
}

void TRoundRules::Deal(int stage, bool boots) {
    table = {};
    std::vector<TRoundCard>& stock = table.stock;
    // 13 values × 4 suits make 52 cards, all face down and in no column.
    for (int value = 0; value <= 12; value++)
        for (int suit = TRoundCard::Clubs; suit <= TRoundCard::Diamonds; suit++)
            stock.push_back({suit, value, 1, -1});
    specialValue = kSpecialKinds[0];
    if (stage > 1) specialValue = kSpecialKinds[RandomInt(1, std::min(stage, kSpecialPicks)) - 1];
    stock.push_back({TRoundCard::Special, specialValue, 1, -1});
    Shuffle(stock);

    // Five passes, a card from the top of the stock to each column in turn.
    for (int pass = 0; pass < CardsPerColumn; pass++) {
        // 5 passes × 7 columns take 35 cards off the stock's top (its back), leaving 18 of the 53.
        for (int j = 0; j < Columns; j++) {
            TRoundCard card = stock.back();
            stock.pop_back();
            // Records the column so LandKnifeCard can send the card back there.
            card.hand = j;
            table.columns[static_cast<std::size_t>(j)].push_back(card);
        }
    }

    // The pile gets its card before the chance turns, and the exposed cards are turned last, so
    // they end face up whatever the draws were.
    TurnFirstPileCard(table);
    TurnCardsFaceUpByChance(table, stage, boots);
    // The exposed cards lie face up.
    for (auto& column : table.columns)
        if (!column.empty()) column.back().faceDown = 0;
}

void TRoundRules::TurnFirstPileCard(TRoundTable& table) {
    if (table.stock.empty()) return;
    table.pile.push_back(table.stock.back());
    table.stock.pop_back();
    // The special card goes back on top and the stock is reshuffled. The loop repeats while the
    // card taken from below the top is the special card again.
    while (!table.pile.empty() && table.pile.back().IsSpecial()) {
        table.stock.push_back(table.pile.back());
        table.pile.clear();
        Shuffle(table.stock);
        for (auto& c : table.stock)
            c.faceDown = 1;
        // The card below the top; a stock of the special card alone leaves the pile empty.
        if (table.stock.size() < 2) return;
        const auto below = table.stock.end() - 2;
        table.pile.push_back(*below);
        table.stock.erase(below);
    }
    // Reached only with a pile card, because the single early return above leaves the function.
    table.pile.back().faceDown = 0;
}

void TRoundRules::TurnCardsFaceUpByChance(TRoundTable& table, int stage, bool boots) {
    // Column cards that start face up by chance; with the boots, a quarter of those still face down.
    const int limit = FaceUpLimit(stage);
    for (auto& column : table.columns)
        for (auto& c : column)
            if (RandomInt(0, 100) > limit) c.faceDown = 0;
    if (boots) {
        int waiting = 0;
        for (const auto& column : table.columns)
            waiting += static_cast<int>(std::count_if(column.begin(), column.end(),
                                                      [](const TRoundCard& c) { return c.faceDown == 1; }));
        // Integer division rounds down, so a few waiting cards may give a quota of 0.
        const int quarter = waiting * kBootsPercent / 100;
        int turned = 0;
        // The quota never exceeds the face-down cards, and a card turned stops counting as face
        // down. Passes therefore repeat until enough draws succeed.
        while (turned < quarter) {
            for (auto& column : table.columns) {
                for (auto& c : column) {
                    // Breaks only the inner loop; each later column then breaks at once.
                    if (turned >= quarter) break;
                    if (c.faceDown == 1 && RandomInt(0, 100) > kBootsLimit) {
                        c.faceDown = 0;
                        turned++;
                    }
                }
            }
        }
    }
}

const TRoundCard* TRoundRules::PileTop() const {
    return table.pile.empty() ? nullptr : &table.pile.back();
}

const TRoundCard* TRoundRules::Exposed(int column) const {
    if (column < 0 || column >= Columns) return nullptr;
    const auto& cards = table.columns[static_cast<std::size_t>(column)];
    return cards.empty() ? nullptr : &cards.back();
}

bool TRoundRules::Playable(const TRoundCard& card, const TRoundCard& pileTop) {
    if (card.IsSpecial()) return true;
    // A 5 goes on a 4 or a 6. A bullet card on the pile is judged by its value the same way.
    if (std::abs(pileTop.value - card.value) == 1) return true;
    // King and Ace connect.
    return (card.value == 12 && pileTop.value == 0) || (card.value == 0 && pileTop.value == 12);
}

bool TRoundRules::Playable(int column) const {
    const TRoundCard* card = Exposed(column);
    const TRoundCard* top = PileTop();
    return card && top && Playable(*card, *top);
}

int TRoundRules::ColumnCards() const {
    int n = 0;
    for (const auto& column : table.columns)
        n += static_cast<int>(column.size());
    return n;
}

TRoundRules::Take TRoundRules::TakeColumnCard(TRoundTally& tally, int column) const {
    Take take;
    // An empty pile also gives a misfire when the column still has a card. An empty column counts
    // nothing.
    if (!Playable(column)) {
        if (Exposed(column)) tally.noOfMisfiresRound++;
        return take;
    }
    take.taken = true;
    const bool last = table.columns[static_cast<std::size_t>(column)].size() == 1;
    take.cardCash = last ? kLastCardCash : kCardCash;
    tally.RoundScore += take.cardCash;
    tally.runTotal++;
    // Only the card that brings the run to exactly kTriggerHappyRun is flagged; later cards still
    // raise the bonus.
    take.triggerHappy = tally.runTotal == kTriggerHappyRun;
    // Every card of a trigger happy run raises the bonus and pays more.
    if (tally.runTotal >= kTriggerHappyRun) {
        take.bonusRaised = true;
        // The bonus is rounded to tenths before the step is added, so float error does not build
        // up: 1.2 plus one step is (12 + step) / 10.
        tally.bonus =
            static_cast<float>(std::lround(static_cast<double>(tally.bonus) * 10.0) + kBonusStepTenths) /
            10.0f;
        tally.RoundScore += kTriggerHappyCash;
    }
    return take;
}

void TRoundRules::LandColumnCard(int column) {
    auto& cards = table.columns[static_cast<std::size_t>(column)];
    ToPile(cards);
    // The newly exposed card turns face up.
    if (!cards.empty()) cards.back().faceDown = 0;
}

void TRoundRules::TurnStock(TRoundTally& tally) const {
    EndRun(tally);
}

void TRoundRules::LandStockCard() {
    ToPile(table.stock);
}

void TRoundRules::ToPile(std::vector<TRoundCard>& from) {
    if (from.empty()) return;
    TRoundCard card = from.back();
    from.pop_back();
    card.faceDown = 0;
    table.pile.push_back(card);
}

void TRoundRules::FireBullet(TRoundTally& tally) const {
    tally.noOfBulletsFiredRound++;
    // The bullet is counted as fired now, before its card lands.
    tally.noOfRoundBullets--;
}

void TRoundRules::LandBulletCard(int value) {
    table.pile.push_back({TRoundCard::Bullet, value, 0, -1});
}

bool TRoundRules::CanKnife() const {
    // At least two cards are needed so the pile still has a top after the knife.
    return table.pile.size() >= 2 && !table.pile.back().IsBullet();
}

void TRoundRules::Knife(TRoundTally& tally) const {
    EndRun(tally);
}

void TRoundRules::LandKnifeCard() {
    if (table.pile.empty()) return;
    TRoundCard card = table.pile.back();
    table.pile.pop_back();
    // Cards that were never in a column, such as stock cards (hand -1), go back on top of the
    // stock face down.
    if (card.hand < 0 || card.hand >= Columns) {
        card.faceDown = 1;
        table.stock.push_back(card);
    } else {
        card.faceDown = 0;
        table.columns[static_cast<std::size_t>(card.hand)].push_back(card);
    }
}

void TRoundRules::SendOffSpecialCard() {
    if (!table.pile.empty() && table.pile.back().IsSpecial()) table.pile.pop_back();
}

void TRoundRules::PayMiniGame(TRoundTally& tally, int cash) {
    tally.RoundScore += cash;
}

void TRoundRules::Finish(TRoundTally& tally) const {
    EndRun(tally);
}

int TRoundRules::PayPerfect(TRoundTally& tally) const {
    if (!Cleared()) return 0;
    // Paid only the first time each round. Later calls still set the flag and return 0.
    const int paid = tally.noOfPefects == 0 ? kPerfectCash : 0;
    tally.RoundScore += paid;
    tally.noOfPefects = 1;
    return paid;
}

void TRoundRules::EndRound(TRoundTally& tally) {
    if (tally.runTotal > tally.bestRunTotal) tally.bestRunTotal = tally.runTotal;
}

bool TRoundRules::StageWon(const StageObjective& objective, int stageCash, const TRoundTally& tally) const {
    // This judges the current run, not the best run.
    return ObjectiveMet(objective, stageCash, Cleared(), tally.runTotal);
}

int TRoundRules::SettledCash(const TRoundTally& tally) {
    return CashWithBonus(tally.RoundScore, tally.bonus);
}

void TRoundRules::EndRun(TRoundTally& tally) {
    EndRound(tally);
    tally.runTotal = 0;
}
