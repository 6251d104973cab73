/*
 * Builds and runs the store screen. Load reads the player's saved profile, lays the catalogue
 * items and the bullet card out as tiles, and gives the keyboard one focus entry per tile. Logic
 * runs an open buy dialog modally, turns Escape into "back" and starts the leaving fade toward
 * Destination, then lets each tile handle hover and clicks. Draw layers the background, menu,
 * cash, bullets, tiles and finally the dialog, so the dialog is on top. Kill tears down what Load
 * and Logic built and gives Escape back to the framework.
 */
#include "store/TGeneralStore.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "app/TGame.h"
#include "cards/TGameScreen.h"
#include "cards/TPlayer.h"
#include "gfx/TGameFade.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "store/StoreCatalogue.h"
#include "store/TDialogBuy.h"
#include "store/TPurchaseItem.h"
#include "store/TShopItems.h"
#include "ui/TButton.h"
#include "ui/TKeyFocus.h"
#include "ui/TMenu.h"

namespace {
constexpr int kFadeMs = 500;
constexpr int kKeyEscape = 27;
constexpr float kMenuMargin = 23;
constexpr float kGridX = 78, kGridY = 78;
constexpr float kBulletCardX = 207, kBulletCardY = 248;
constexpr float kBulletsX = 154, kBulletsY = 328, kBulletGap = 4;
constexpr float kCashRight = 156, kCashBottom = 78;

} // namespace

void TGeneralStore::Load() {
    name = "Store";
    Image = std::make_shared<TGameImage>();
    Image->Load(Game->ImagePath + "storeBG.jpg", -1, 1);
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 8);
    auto back = Menu->AddQuick("back", "");
    Menu->SetX(kMenuMargin);
    // The menu sits at the bottom-left, kMenuMargin in from both edges: with a 600-pixel-high
    // screen and a 50-pixel button, y = 600 - 50 - 23 = 527.
    Menu->SetY(static_cast<float>(ScreenHeight) - static_cast<float>(back->h) - kMenuMargin);
    itemBG = ImageBank->Find("itemBG");
    auto* p = ThePlayer();
    if (p) {
        p->Load();
        p->InitStats();
        // The profile must be read before the grid is built, because each tile's locked and bought
        // flags come from SaveData.
        p->ReadProfile(Game->CurrentProfile.get(), 1);
    }
    ShopItems = std::make_shared<TShopItems>();
    ShopItems->Store = this;
    for (int i = 0; i < TSaveData::ShopItems; i++) {
        const auto& e = kCatalogue[i];
        // Four tiles per row, kCell apart: item 5 is column 1, row 1, so its centre is at (78 +
        // 85, 78 + 85) = (163, 163).
        const float x = kGridX + static_cast<float>(i % 4 * kCell);
        const float y = kGridY + static_cast<float>(i / 4 * kCell);
        const auto& save = p ? p->SaveData : TSaveData();
        ShopItems->AddNew(x, y, e.image, e.cost, e.name, CatalogueDescription(i),
                          save.shopItemLocked[i] ? 1 : 0, save.shopItemBought[i] ? 1 : 0, i, 1);
    }
    // The bullet card sits apart from the grid and is created neither locked nor bought, so it can
    // always be chosen.
    const auto& bullet = kCatalogue[TPurchaseItem::kBulletCard];
    ShopItems->AddNew(kBulletCardX, kBulletCardY, bullet.image, bullet.cost, bullet.name,
                      CatalogueDescription(TPurchaseItem::kBulletCard), 0, 0, TPurchaseItem::kBulletCard, 1);
    bulletImg = ImageBank->Find("bullet");
    // The keyboard's way: the open tiles in reading order, then "back".
    auto& focus = Menu->EnableKeyFocus(nullptr);
    for (auto& tile : ShopItems->Items()) {
        TKeyFocus::Entry e;
        e.name = tile->name;
        // A tile without a picture gets a zero-sized focus rectangle centred on its position.
        const float w = tile->image ? static_cast<float>(tile->image->w) : 0;
        const float h = tile->image ? static_cast<float>(tile->image->h) : 0;
        e.x = tile->x - w / 2;
        e.y = tile->y - h / 2;
        e.w = w;
        e.h = h;
        // The lambdas keep a raw pointer, which stays valid only while ShopItems holds the tile.
        TPurchaseItem* item = tile.get();
        e.usable = [item] { return item->Available(); };
        e.press = [item] { item->Choose(); };
        e.look = [item](bool on) { item->keyFocused = on ? 1 : 0; };
        focus.Add(std::move(e));
    }
    focus.Reset();
}

void TGeneralStore::Start() {
    TScreen::Start();
    Game->GameFade->Init(kFadeMs, 0, nullptr, 0, 0);
    // The store handles Escape itself; Kill turns this back off.
    Game->IgnoreEscapeKey = 1;
}

void TGeneralStore::Kill() {
    if (DialogBuy) DialogBuy->Kill();
    DialogBuy.reset();
    if (ShopItems) ShopItems->Kill();
    ShopItems.reset();
    itemBG.reset();
    bulletImg.reset();
    Game->IgnoreEscapeKey = 0;
    TScreen::Kill();
}

int TGeneralStore::Logic() {
    TScreen::Logic();
    if (DialogBuy) {
        if (DialogBuy->Manage() != 0) {
            DialogBuy->Kill();
            DialogBuy.reset();
        }
        // While the dialog stays open, the store skips its own Escape, back and tile handling for
        // this frame.
        if (DialogBuy && DialogBuy->Active) return 0;
    }
    // Escape leaves as "back" does (the framework's own Escape is off here: only this way out).
    if (DialogBuy) {
        // A buy dialog had its chance at Escape: a press left over from it does not leave the store.
        KeyHit(kKeyEscape);
    } else if (KeyHit(kKeyEscape) && !Game->GameFade->Active) {
        if (auto back = Menu->FindButton("back")) back->SimulateClick();
        Menu->ClickedName = "BACK";
    }
    if (Menu->Clicked("back") && !Game->GameFade->Active) {
        // The destination is set before the fade-out begins, so the game knows where to go once
        // the fade ends.
        Game->DestinationTScreen = Destination;
        Game->GameFade->Init(kFadeMs, 1, Game->MusicChannel, 0, 0);
    }
    if (ShopItems) ShopItems->Manage();
    return 0;
}

void TGeneralStore::Draw() {
    auto& d = platform::Services().display();
    if (Image && Image->image) {
        // The background is drawn opaque; everything after it is alpha-blended on top.
        d.SetBlend(platform::Blend::Solid);
        Image->image->Draw(d, static_cast<float>(ScreenWidth) / 2, static_cast<float>(ScreenHeight) / 2, 0);
    }
    d.SetBlend(platform::Blend::Alpha);
    if (Menu) Menu->Draw(0, 0);
    if (auto* p = ThePlayer())
        p->TotalScoreDraw(static_cast<float>(ScreenWidth) - kCashRight,
                          static_cast<float>(ScreenHeight) - kCashBottom);
    DrawBullets();
    if (ShopItems) ShopItems->Draw();
    if (DialogBuy) DialogBuy->Draw();
}

int TGeneralStore::SetEscDestination() {
    Game->DestinationTScreen = Destination;
    return 0;
}

void TGeneralStore::DrawBullets() {
    auto* p = ThePlayer();
    if (!p || !bulletImg || !bulletImg->image) return;
    auto& d = platform::Services().display();
    d.SetBlend(platform::Blend::Alpha);
    // The loop runs from 0 to noOfBullets inclusive. With noOfBullets = 2 and a 10-pixel bullet,
    // it draws three bullets at x = 154, 168 and 182.
    for (int i = 0; i <= p->SaveData.noOfBullets; i++)
        bulletImg->image->Draw(d, kBulletsX + static_cast<float>(i * (bulletImg->w + kBulletGap)), kBulletsY,
                               0);
}
