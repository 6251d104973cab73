#pragma once

#include <string>

// What the store sells, in catalogue order: the eight items at the index of the saved arrays, then the
// bullet card.
struct TCatalogueEntry {
    const char* image; // picture in the image bank
    const char* name;
    int cost;         // dollars
    const char* desc; // nullptr where the text tells a rule's amount (CatalogueDescription)
};

inline constexpr TCatalogueEntry kCatalogue[] = {
    {"knife", "Knife", 100, "Gives You One Undo Per Round"},
    {"hat", "Cowboy Hat", 200, nullptr},
    {"spurs", "Cowboy Spurs", 400, nullptr},
    {"gun", "Hand Gun", 600, "Faster Reloads"},
    {"rifle", "Rifle", 800, "More fire power in the Tin Can Range"},
    {"Headdress", "Indian Headdress", 1000, "Slows down the bow in Target Practice"},
    {"gloves", "Gloves", 1500, nullptr},
    {"boots", "Boots", 2000, nullptr},
    {"bullet2", "Bullet", 250, "Purchase a Bullet Card?"},
};
inline constexpr int kCatalogueSize = sizeof kCatalogue / sizeof kCatalogue[0];

// The description of a catalogue entry; the hat, the spurs, the gloves and the boots tell the amounts of
// the rules they change.
std::string CatalogueDescription(int index);
