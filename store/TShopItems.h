#pragma once

#include "store/TPurchaseItemList.h"

#include <string>

class TGeneralStore;

// The store's grid of items in catalogue order. Each item knows the list, and through it the store whose
// buy dialog it opens.
class TShopItems : public TPurchaseItemList {
public:
    TGeneralStore* Store = nullptr;

    std::shared_ptr<TPurchaseItem> AddNew(float x, float y, const std::string& image, int cost,
                                          const std::string& name, const std::string& desc, int locked,
                                          int bought, int counter, int store);
    void Draw() { DrawAll(); }
    void Manage() { ManageAll(); }
    void Move() { MoveAll(); }
    void Kill() { KillAll(); }
};
