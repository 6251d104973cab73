#include "store/TPurchaseItem.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "audio/TSoundBank.h"
#include "cards/PointerHelpers.h"
#include "cards/TGameScreen.h"
#include "cards/TPlayer.h"
#include "cards/TRoundKeys.h"
#include "gfx/TColor.h"
#include "gfx/TGameImage.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "store/TDialogBuy.h"
#include "store/TGeneralStore.h"
#include "store/TShopItems.h"
#include "ui/GameFonts.h"
#include "ui/TBitmapFont.h"
#include "ui/TButton.h"
#include "ui/TKeyFocus.h"
#include "ui/TMenu.h"
#include "ui/TMousePointer.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kHoverScale = 1.2f;
constexpr float kLockedScale = 1.2f;
constexpr float kPurchasedScale = 0.8f;
// A label is narrowed to stay inside its tile's frame with room to spare on both sides (the tile's width
// less this margin: a frame of about 6 pixels and 4 pixels of air on either side).
constexpr float kLabelMargin = 20;
// "PURCHASED" in brass on a band of the signs' dark ink; a locked item greyed and faded under "LOCKED".
constexpr int kBandR = 43, kBandG = 23, kBandB = 9, kBrassR = 244, kBrassG = 215, kBrassB = 122;
constexpr float kBandAlpha = 0.8f;
constexpr int kDimmed = 150;
constexpr float kDimmedAlpha = 0.4f;
// The keyboard's highlight on a tile: a brass band round it edged in the signs' ink, as the buttons wear it.
constexpr float kFocusBand = 4;

platform::Display& Gfx() {
    return platform::Services().display();
}

// The store's "back" button, whose sounds the grid borrows.
std::shared_ptr<TButton> BackButton(const TPurchaseItem& item) {
    auto* store = item.ShopItems ? item.ShopItems->Store : nullptr;
    return store && store->Menu ? store->Menu->FindButton("back") : nullptr;
}

// The label's scale: the one asked for, or less when the text would run off the tile.
float FittingScale(TBitmapFont& font, const std::string& text, float scale, const TGameImage* tile) {
    const double width = font.StringWidth(text);
    if (!tile || width <= 0) return scale;
    const float room = static_cast<float>(tile->w) - kLabelMargin;
    return std::min(scale, room / static_cast<float>(width));
}

void PlayButtonSound(const std::shared_ptr<TGameSound>& sound) {
    if (GameScreen) GameScreen->PlaySound(sound);
}
} // namespace

std::shared_ptr<TPurchaseItem> TPurchaseItem::Create(const std::shared_ptr<TGameImage>& image, float x,
                                                     float y) {
    auto item = std::make_shared<TPurchaseItem>();
    item->SetImage(image);
    item->x = x;
    item->y = y;
    item->knifeSound = SoundBank ? SoundBank->Find("knifeStab") : nullptr;
    return item;
}

int TPurchaseItem::PointerInside() const {
    if (!Game || !Game->Mouse || !image) return 0;
    const float s = store ? 1.0f : kInventoryScale;
    const int left = static_cast<int>(x - image->w2 * s);
    const int right = static_cast<int>(x - image->w2 * s + static_cast<float>(image->w) * s);
    const int top = static_cast<int>(y - image->h2 * s);
    const int bottom = static_cast<int>(y - image->h2 * s + static_cast<float>(image->h) * s);
    const int mx = Game->Mouse->x, my = Game->Mouse->y;
    return mx >= left && mx <= right && my >= top && my <= bottom ? 1 : 0;
}

void TPurchaseItem::Manage() {
    if (store)
        ManageInStore();
    else
        ManageInInventory();
}

void TPurchaseItem::ManageInStore() {
    const bool pointer = PointerInside() != 0;
    // While the keyboard's highlight is lit, the tile under the resting pointer keeps its plain look.
    const bool hover = pointer && !TKeyFocus::Lit();
    if (!hover && !keyFocused) {
        ScaleX = ScaleY = 1;
        return;
    }
    if (Available()) ScaleX = ScaleY = kHoverScale;
    if (pointer && TakeLeftClick()) Choose();
}

void TPurchaseItem::Choose() {
    auto back = BackButton(*this);
    if (!Available()) {
        if (back) PlayButtonSound(back->SoundMouseOver);
        return;
    }
    if (back) PlayButtonSound(back->SoundClick);
    auto* owner = ShopItems ? ShopItems->Store : nullptr;
    if (!owner) return;
    for (auto& entry : ShopItems->Items())
        if (entry.get() == this) owner->DialogBuy = CreateDialogBuy("", entry);
}

void TPurchaseItem::ManageInInventory() {
    showToolTip = 0;
    ScaleX = ScaleY = kInventoryScale;
    // K uses the knife as a click on it would.
    auto* keys = GameScreen ? GameScreen->RoundKeys.get() : nullptr;
    const bool knife = counter == TSaveData::Knife;
    const bool key = knife && keys && keys->UseKnife;
    if (key) keys->UseKnife = 0;
    const bool pointer = PointerInside() != 0;
    if (!bought || (!pointer && !key) || !knife || used || !GameScreen) return;
    if (!GameScreen->CanUndo()) return;
    ScaleX = ScaleY = 1;
    showToolTip = 1;
    if (!key && !TakeLeftClick()) return;
    GameScreen->StartUndo();
    GameScreen->PlaySound(knifeSound);
    used = 1;
}

void TPurchaseItem::Draw() {
    if (store)
        DrawInStore();
    else
        DrawInInventory();
}

void TPurchaseItem::DrawInStore() {
    auto& d = Gfx();
    auto* owner = ShopItems ? ShopItems->Store : nullptr;
    d.SetBlend(platform::Blend::Alpha);
    const TGameImage* tile = owner ? owner->itemBG.get() : nullptr;
    if (keyFocused && tile) {
        const float w = static_cast<float>(tile->w) + 2 * kFocusBand,
                    h = static_cast<float>(tile->h) + 2 * kFocusBand;
        const float left = x - tile->w2 - kFocusBand, top = y - tile->h2 - kFocusBand;
        d.SetColor(kBandR, kBandG, kBandB);
        d.DrawRect(left - 1, top - 1, w + 2, h + 2);
        d.SetColor(kBrassR, kBrassG, kBrassB);
        d.DrawRect(left, top, w, h);
        d.SetColor(255, 255, 255);
    }
    if (tile && tile->image) tile->image->Draw(d, x, y, 0);
    auto font = BitmapFontPointedly;
    if (!locked) {
        TSprite::Draw();
        if (bought && font) {
            // A dark band across the tile under the word, so that it reads over any picture.
            const float scale = FittingScale(*font, "PURCHASED", kPurchasedScale, tile);
            const float bandW = tile ? static_cast<float>(tile->w) - 12 : 70;
            const float bandH = static_cast<float>(font->StringHeight("PURCHASED")) * scale + 6;
            d.SetColor(kBandR, kBandG, kBandB);
            d.SetAlpha(kBandAlpha);
            d.DrawRect(x - bandW / 2, y + 8 - 3, bandW, bandH);
            d.SetAlpha(1);
            d.SetColor(kBrassR, kBrassG, kBrassB);
            d.SetScale(scale, scale);
            font->DrawAligned("PURCHASED", x, y + 8, 1, 0, 0, 0);
        }
    } else if (font) {
        // The item itself, dimmed, under the word: the player sees what the next stages open.
        if (image && image->image) {
            d.SetColor(kDimmed, kDimmed, kDimmed);
            d.SetAlpha(kDimmedAlpha);
            image->image->Draw(d, x, y, 0);
            d.SetAlpha(1);
        }
        d.SetColor(255, 0, 0);
        const float scale = FittingScale(*font, "LOCKED", kLockedScale, tile);
        d.SetScale(scale, scale);
        font->DrawAligned("LOCKED", x, y - 16, 1, 0, 0, 0);
    }
    d.SetColor(255, 255, 255);
    d.SetScale(1, 1);
}

void TPurchaseItem::DrawInInventory() {
    if (!bought) return;
    auto& d = Gfx();
    d.SetBlend(platform::Blend::Alpha);
    Color = used ? TColor::Create(100, 100, 100) : nullptr;
    TSprite::Draw();
    if (showToolTip && BitmapFontPointedly) BitmapFontPointedly->DrawAligned(desc, x, y + 8, 1, 0, 0, 0);
    d.SetColor(255, 255, 255);
}

void TPurchaseItem::Kill() {
    knifeSound.reset();
    // Leaving the list may release the item: nothing of it is touched afterwards.
    auto* list = ShopItems;
    ShopItems = nullptr;
    if (list) list->Remove(this);
}
