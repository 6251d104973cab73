#pragma once

#include "app/TScreen.h"

#include <array>
#include <memory>

class TDialogBuy;
class TGameImage;
class TShopItems;
class TSprite;

// The general store: the eight items on a grid of 85-pixel tiles (locked, open or purchased) and the
// bullet card below them, the player's cash and bullets, and a "back" button to the screen it was entered
// from (Destination). A click on an open item asks with the buy dialog, modal over the store. Every entry
// rebuilds the grid from the saved profile.
class TGeneralStore : public TScreen {
public:
    static constexpr int kCell = 85;

    int itemNo = 8;
    std::array<std::shared_ptr<TSprite>, 8> item; // not used
    std::shared_ptr<TGameImage> itemBG;
    std::shared_ptr<TShopItems> ShopItems;
    std::shared_ptr<TDialogBuy> DialogBuy;
    std::shared_ptr<TGameImage> bulletImg;

    void Load() override;
    void Start() override;
    void Kill() override;
    int Logic() override;
    void Draw() override;
    // Escape does not leave the store: only "back" does.
    int SetEscDestination() override;
    // One bullet per bullet the card game deals each round (noOfBullets + 1).
    virtual void DrawBullets();
};
