/*
 * Builds a TRoundTable from what the card game screen shows, then renders such a table as one line
 * of text. TableOnShow copies the stock, the discard pile and each of the TRoundTable::Columns
 * hand columns through Read. It then corrects the face-down flags the screen's cards still carry.
 * TableText writes each list with a compact code per card.
 */
#include "harness/TableOnShow.h"

#include "cards/TCardList.h"
#include "cards/TGameScreen.h"
#include "cards/THand.h"
#include "cards/TPile.h"

#include <memory>
#include <string>
#include <vector>

namespace {
// Copies cards in their list order, keeping suit code, value and hand, and turning isFaceDown into
// 0 or 1.
std::vector<TRoundCard> Read(const std::vector<std::shared_ptr<TCard>>& cards) {
    std::vector<TRoundCard> list;
    for (const auto& c : cards)
        list.push_back({c->SuitCode(), c->value, c->isFaceDown ? 1 : 0, c->hand});
    return list;
}
} // namespace

TRoundTable TableOnShow(const TGameScreen& g) {
    TRoundTable table;
    table.stock = Read(g.Cards->Items());
    table.pile = Read(g.DiscardPile->Items());
    // A pile card counts as face up whatever its own flag says.
    for (auto& c : table.pile)
        c.faceDown = 0;
    for (int j = 0; j < TRoundTable::Columns; j++) {
        // A column whose hand is missing stays an empty list.
        if (!g.hands[j]) continue;
        const auto cards = g.hands[j]->cards->Items();
        auto& column = table.columns[static_cast<std::size_t>(j)];
        column = Read(cards);
        // Only cards turning face up and the column's last card are forced face up; all others
        // keep their own flag. For example, in a column of 3 with none turning, only index 2 is
        // set to 0.
        for (std::size_t i = 0; i < cards.size(); i++)
            if (cards[i]->TurnFaceUpFlag == 1 || i + 1 == cards.size()) column[i].faceDown = 0;
    }
    return table;
}

std::string TableText(const TRoundTable& table) {
    // Indexed by the card's suit code, 0 to 5.
    static const char suits[] = {'C', 'S', 'H', 'D', '*', 'b'};
    // Each card is written as a space, its value, its suit letter, "v" if face down, then its
    // hand. For example, value 7, suit 2, face down, hand 3 gives " 7Hv3".
    auto list = [](const std::vector<TRoundCard>& cards) {
        std::string out;
        for (const auto& c : cards)
            out += " " + std::to_string(c.value) + suits[c.suit] + (c.faceDown ? "v" : "") +
                   std::to_string(c.hand);
        return out;
    };
    // A table with one stock card and an empty pile starts "stock 5C0 | pile | c0 ...", with a "|
    // cN" section for every column even when it is empty.
    std::string out = "stock" + list(table.stock) + " | pile" + list(table.pile);
    for (int j = 0; j < TRoundTable::Columns; j++)
        out += " | c" + std::to_string(j) + list(table.columns[static_cast<std::size_t>(j)]);
    return out;
}
