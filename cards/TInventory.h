#pragma once

#include <functional>
#include <memory>

class TPlayer;

// The player's in-game item buttons under the table (the knife among them). The store builds them: it
// installs TPlayer::CreateItemsFunction, and until it does the player has no items on show.
class TInventory {
public:
    virtual ~TInventory() = default;
    virtual void Draw() = 0;
    virtual void Manage() = 0;
    // The knife's once-per-round use: 1 once it has been used in the round being played.
    virtual int KnifeUsed() const = 0;
    virtual void SetKnifeUsed(int used) = 0;
};
