#pragma once

#include "gfx/TSprite.h"

#include <memory>
#include <string>

class TGameSound;
class TShopItems;

// One of the eight items (or the bullet card) as a picture: a tile of the store's grid, or a button of the
// player's inventory strip under the card table. The code knows an item by its catalogue index (counter:
// a TSaveData::Item, or kBulletCard); the name is what the player reads.
class TPurchaseItem : public TSprite {
public:
    // The catalogue index of the bullet card, which is not one of the saved items.
    static constexpr int kBulletCard = 8;
    // The inventory strip draws its buttons at this scale.
    static constexpr float kInventoryScale = 0.7f;

    int cost = 0;
    TShopItems* ShopItems = nullptr; // the store list that holds it (store use only)
    std::string desc;
    int locked = 0;
    int bought = 0;
    int counter = 0; // catalogue index
    int store = 0;   // 1 in the store, 0 in the card game's inventory
    int showToolTip = 0;
    int used = 0;       // the knife has been used this round
    int keyFocused = 0; // the keyboard's focus is on the store tile: drawn as under the pointer
    std::shared_ptr<TGameSound> knifeSound;

    static std::shared_ptr<TPurchaseItem> Create(const std::shared_ptr<TGameImage>& image, float x, float y);
    void Draw() override;
    virtual void Manage();
    virtual void Kill();

    // A store tile chosen (clicked, or Enter on it): an open item opens the buy dialog; another one only
    // answers with the mouse-over sound.
    void Choose();
    // Whether a store tile can be bought now (neither locked nor bought).
    bool Available() const { return !locked && !bought; }

    // 1 when the pointer lies on the picture at the scale the item is hit at (1 in the store, 0.7 in the
    // inventory), edges included.
    int PointerInside() const;

private:
    void ManageInStore();
    void ManageInInventory();
    void DrawInStore();
    void DrawInInventory();
};
