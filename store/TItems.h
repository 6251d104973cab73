#pragma once

#include "cards/TInventory.h"
#include "store/TPurchaseItemList.h"

#include <string>

class TPlayer;

// The player's inventory strip during a round: the eight items in two rows of four, only the bought ones
// shown, the knife usable once per round.
class TItems : public TPurchaseItemList, public TInventory {
public:
    // The strip's first button and the distance between buttons.
    static constexpr float kFirstX = 567, kFirstY = 436, kStep = 62;

    // An item at the inventory's scale; it does not know the list.
    std::shared_ptr<TPurchaseItem> AddNew(float x, float y, const std::string& image, int cost,
                                          const std::string& name, const std::string& desc, int counter,
                                          int store, int bought);
    void Draw() override { DrawAll(); }
    void Manage() override { ManageAll(); }
    int KnifeUsed() const override;
    void SetKnifeUsed(int used) override;
    void Move() { MoveAll(); }
    void Kill() { KillAll(); }

    // The strip of a player, from the bought items of the saved progress; nothing is used yet.
    static std::shared_ptr<TItems> CreateFor(const TPlayer& player);
};
