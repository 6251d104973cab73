#pragma once

#include "ui/TDialog.h"

#include <memory>
#include <string>

class TGameSound;
class TPurchaseItem;

// The store's question over one item: its name, price, picture and description, "Buy" and "Back". "Buy"
// is disabled while the cash does not reach the price, and for the bullet card once the player holds
// the most bullets. A purchase is paid, recorded and saved to the profile at once. Closing reports 1
// after a purchase, 2 for "Back".
class TDialogBuy : public TDialog {
public:
    int Gap = 0;
    int ButtonGap = 20;
    std::shared_ptr<TPurchaseItem> item;
    std::shared_ptr<TGameSound> coinsSound;
    int notEnoughCash = 0;
    int fullBullets = 0;

    static std::shared_ptr<TDialogBuy> Create(const std::string& text,
                                              const std::shared_ptr<TPurchaseItem>& item,
                                              const std::shared_ptr<TGameImage>& picture, int width, int a,
                                              int b, int createMenu);
    virtual void MenuCreate();
    void CalcSize() override;
    void MenuPosition() override;
    int Manage() override;
    int Draw() override;
    void Kill() override;

    // 1 while "Buy" can be used: the cash reaches the price and, for the bullet card, a bullet is free.
    int CanBuy() const;
    // The line under the picture that explains a refusal ("" when none shows).
    std::string Message() const;
};

// Opens the buy dialog for a store item, started at once.
std::shared_ptr<TDialogBuy> CreateDialogBuy(const std::string& text,
                                            const std::shared_ptr<TPurchaseItem>& item);
