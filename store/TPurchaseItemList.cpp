/*
 * Creates purchase items from image-bank names and applies draw, manage, move or kill to each item
 * in list order. The shop grid and the inventory strip both build their items through Append.
 */
#include "store/TPurchaseItemList.h"

#include "app/Globals.h"
#include "gfx/TImageBank.h"

std::shared_ptr<TPurchaseItem> TPurchaseItemList::Append(float x, float y, const std::string& image, int cost,
                                                         const std::string& name, const std::string& desc,
                                                         int counter, int store, int bought) {
    // Without an image bank, the item is created with no picture.
    auto item = TPurchaseItem::Create(ImageBank ? ImageBank->Find(image) : nullptr, x, y);
    item->cost = cost;
    item->name = name;
    item->desc = desc;
    item->counter = counter;
    item->store = store;
    item->bought = bought;
    AddLast(item);
    return item;
}

void TPurchaseItemList::DrawAll() {
    ForEach([](const Ref& item) { item->Draw(); });
}

void TPurchaseItemList::ManageAll() {
    ForEach([](const Ref& item) { item->Manage(); });
}

void TPurchaseItemList::MoveAll() {
    ForEach([](const Ref& item) { item->Move(); });
}

void TPurchaseItemList::KillAll() {
    ForEach([](const Ref& item) { item->Kill(); });
    // A shop item removes itself from the list when killed, while inventory items have no list
    // pointer and stay. Clear then empties whatever remains.
    Clear();
}
