#pragma once

// What the store sells, in catalogue order: the eight items at the index of the saved arrays, then the
// bullet card.
struct TCatalogueEntry {
    const char* image; // picture in the image bank
    const char* name;
    int cost; // dollars
    const char* desc;
};

inline constexpr TCatalogueEntry kCatalogue[] = {
    {"knife", "Knife", 100, "Gives You One Undo Per Round"},
    {"hat", "Cowboy Hat", 200, "1.2x Bonus at the start of each round"},
    {"spurs", "Cowboy Spurs", 400, "10 Seconds More For Shooting Gallery"},
    {"gun", "Hand Gun", 600, "Faster Reloads"},
    {"rifle", "Rifle", 800, "More fire power in the Tin Can Range"},
    {"Headdress", "Indian Headdress", 1000, "Slows down the bow in Target Practice"},
    {"gloves", "Gloves", 1500, "$1000 More Winning a Stage"},
    {"boots", "Boots", 2000, "25% More Face Up Cards"},
    {"bullet2", "Bullet", 250, "Purchase a Bullet Card?"},
};
inline constexpr int kCatalogueSize = sizeof kCatalogue / sizeof kCatalogue[0];
