/*
 * Builds the player's in-round inventory from the catalogue and tracks the knife's used-this-round
 * flag. The knife is found by its catalogue index (counter), not by its position in the list.
 */
#include "store/TItems.h"

#include "cards/TPlayer.h"
#include "store/StoreCatalogue.h"

std::shared_ptr<TPurchaseItem> TItems::AddNew(float x, float y, const std::string& image, int cost,
                                              const std::string& name, const std::string& desc, int counter,
                                              int store, int bought) {
    auto item = Append(x, y, image, cost, name, desc, counter, store, bought);
    // Items are drawn at the inventory scale from the moment they are created.
    item->ScaleX = item->ScaleY = TPurchaseItem::kInventoryScale;
    return item;
}

std::shared_ptr<TItems> TItems::CreateFor(const TPlayer& player) {
    auto items = std::make_shared<TItems>();
    for (int i = 0; i < TSaveData::ShopItems; i++) {
        const auto& entry = kCatalogue[i];
        float x = kFirstX + static_cast<float>(i % 4) * kStep;
        // Item 5 lands at (567 + 62, 436 + 62) = (629, 498).
        float y = kFirstY + static_cast<float>(i / 4) * kStep;
        // Only the knife gets a description, "Undo", which it shows as its tooltip. The store flag
        // 0 puts every item in inventory mode.
        items->AddNew(x, y, entry.image, entry.cost, entry.name, i == TSaveData::Knife ? "Undo" : "", i, 0,
                      player.SaveData.shopItemBought[i] ? 1 : 0);
    }
    return items;
}

int TItems::KnifeUsed() const {
    for (const auto& item : Items())
        if (item->counter == TSaveData::Knife) return item->used;
    return 0;
}

void TItems::SetKnifeUsed(int used) {
    for (const auto& item : Items())
        if (item->counter == TSaveData::Knife) item->used = used;
}
