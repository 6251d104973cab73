#pragma once

#include "cards/TRoundTable.h"

#include <string>

class TGameScreen;

// The table the card game screen shows, read from its cards as the rules see a table: the stock and the
// pile bottom to top, the columns back to front. A column card that is turning face up, and the exposed
// card of a column (which turns as soon as it is exposed), count as face up; a pile card lies face up.
// Once the table has settled it is the rules' table (TGameScreen::Rules).
TRoundTable TableOnShow(const TGameScreen& g);

// A table as text: "stock ... | pile ... | c0 ... | ... | c6 ...", each card value, suit letter (C S H D,
// * special, b bullet), then "v" when it lies face down and its column.
std::string TableText(const TRoundTable& table);
