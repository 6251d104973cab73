#pragma once

#include "app/TList.h"
#include "store/TPurchaseItem.h"

#include <string>

// An ordered list of items walked in order by each operation (an item may leave the list during a walk).
class TPurchaseItemList : public TList<TPurchaseItem> {
public:
    void DrawAll();
    void ManageAll();
    void MoveAll();
    // Kills every item and empties the list.
    void KillAll();

protected:
    // A new item at (x, y) with the picture named image from the image bank, appended.
    std::shared_ptr<TPurchaseItem> Append(float x, float y, const std::string& image, int cost,
                                          const std::string& name, const std::string& desc, int counter,
                                          int store, int bought);
};
