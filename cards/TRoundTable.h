#pragma once

#include "cards/TRoundCard.h"

#include <array>
#include <vector>

// The cards of a round where they lie: the stock and the pile (each bottom to top) and the seven columns
// (each back to front; the last card is the exposed one).
struct TRoundTable {
    static constexpr int Columns = 7;

    std::vector<TRoundCard> stock, pile;
    std::array<std::vector<TRoundCard>, Columns> columns{};

    bool operator==(const TRoundTable&) const = default;
};
