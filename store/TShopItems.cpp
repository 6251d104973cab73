/*
 * Adds store tiles with their locked flag and a back-pointer to this list. Through that pointer a
 * tile reaches the store's dialog and removes itself when killed.
 */
#include "store/TShopItems.h"

std::shared_ptr<TPurchaseItem> TShopItems::AddNew(float x, float y, const std::string& image, int cost,
                                                  const std::string& name, const std::string& desc,
                                                  int locked, int bought, int counter, int store) {
    auto item = Append(x, y, image, cost, name, desc, counter, store, bought);
    item->locked = locked;
    item->ShopItems = this;
    return item;
}
