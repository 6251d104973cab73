/*
 * Builds the text for a catalogue entry. The hat, spurs, gloves and boots have no text of their
 * own, so theirs is composed from the amounts in CardGameRules. Every other index uses its entry's
 * desc.
 */
#include "store/StoreCatalogue.h"

#include "cards/CardGameRules.h"
#include "cards/TSaveData.h"

using namespace CardGameRules;

std::string CatalogueDescription(int index) {
    switch (index) {
    case TSaveData::Hat:
        return TenthsText(kHatBonusTenths) + "x Bonus at the start of each round";
    case TSaveData::Spurs:
        return std::to_string(kSpursSeconds) + " Seconds More For Shooting Gallery";
    case TSaveData::Gloves:
        return "$" + std::to_string(kGlovesCash) + " More Winning a Stage";
    case TSaveData::Boots:
        return std::to_string(kBootsPercent) + "% More Face Up Cards";
    default:
        // An index outside the catalogue, or an entry whose desc is nullptr, yields "".
        return index >= 0 && index < kCatalogueSize && kCatalogue[index].desc ? kCatalogue[index].desc : "";
    }
}
