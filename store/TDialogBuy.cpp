/*
 * Builds and runs the store's buy dialog. Create sets up the base dialog, keeps the item and the
 * coins sound, and fixes the two refusal flags from the player's cash and bullets at that moment.
 * CreateDialogBuy adds the paper look, the placement and the transitions, then starts the dialog.
 * Each Manage call runs the base dialog and refreshes "Buy" from CanBuy. A purchase pays, records
 * and saves before the dialog closes with 1; "Back" or Escape closes it with 2. Draw writes the
 * item's details over the base dialog.
 */
#include "store/TDialogBuy.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "app/TGame.h"
#include "audio/TSoundBank.h"
#include "cards/DialogHelpers.h"
#include "cards/TGameScreen.h"
#include "cards/TPlayer.h"
#include "gfx/TColor.h"
#include "gfx/TGameImage.h"
#include "gfx/TShadow.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "store/TPurchaseItem.h"
#include "ui/GameFonts.h"
#include "ui/PaperInk.h"
#include "ui/TBitmapFont.h"
#include "ui/TButton.h"
#include "ui/TMenu.h"

namespace {
constexpr int kWidth = 350;
constexpr int kBorder = 39;
constexpr int kCaptionOffsetY = -15;
constexpr int kMenuGap = 20;
constexpr int kTransitionMs = 300;
constexpr float kDimming = 0.5f;

// The bullet card can be bought repeatedly up to MaxBullets, so its bought flag is never
// consulted.
bool IsBulletCard(const TPurchaseItem& item) {
    return item.counter == TPurchaseItem::kBulletCard;
}
} // namespace

std::shared_ptr<TDialogBuy> TDialogBuy::Create(const std::string& text,
                                               const std::shared_ptr<TPurchaseItem>& item,
                                               const std::shared_ptr<TGameImage>& picture, int width, int a,
                                               int b, int createMenu) {
    auto d = std::make_shared<TDialogBuy>();
    d->Init(text, picture, width, 0, a, b);
    d->item = item;
    d->coinsSound = SoundBank ? SoundBank->Find("coins") : nullptr;
    if (auto* p = ThePlayer(); p && item) {
        const bool bullet = IsBulletCard(*item);
        // A bought ordinary item never shows the cash warning. With Score 150, the knife (100)
        // gives 0, and an unbought hat (200) gives 1.
        d->notEnoughCash = p->Score < item->cost && (bullet || !item->bought) ? 1 : 0;
        // Both flags are fixed here and do not follow the cash while the dialog is open. Only the
        // Buy button's state is re-evaluated on each Manage.
        d->fullBullets = bullet && p->SaveData.noOfBullets >= TSaveData::MaxBullets ? 1 : 0;
    }
    if (createMenu) d->MenuCreate();
    return d;
}

void TDialogBuy::MenuCreate() {
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    Menu->SetShadow(1, 3.0f, 3.0f, 0.4f);
    // "Buy" gets the "Buydisabled" picture for its disabled state, and "Back" is the OK button.
    Menu->AddQuick("Buy", "")->LoadDisabled("Buydisabled");
    Menu->AddQuick("Back", "")->OKButton = 1;
    MenuPosition();
}

void TDialogBuy::CalcSize() {
    CalcSizeForCaptionAndMenu(ButtonGap);
}

void TDialogBuy::MenuPosition() {
    PlaceMenuAtBottom();
}

int TDialogBuy::CanBuy() const {
    auto* p = ThePlayer();
    if (!p || !item) return 0;
    // Exact cash is enough: with Score 250 the bullet card (250) passes this check.
    if (p->Score - item->cost < 0) return 0;
    if (IsBulletCard(*item)) return p->SaveData.noOfBullets < TSaveData::MaxBullets ? 1 : 0;
    return item->bought ? 0 : 1;
}

std::string TDialogBuy::Message() const {
    if (fullBullets) return "You're loaded to the max!";
    if (notEnoughCash) return "Not enough cash!";
    return "";
}

int TDialogBuy::Manage() {
    if (!Active) return 0;
    // The outgoing state is read before ManageCore, which may end the transition and clear Active.
    // CloseResult is then returned only on the call in which the closing transition finishes.
    bool goingOut = Transitioning == 2;
    ManageCore();
    // Refreshed on every call, so "Buy" greys out and back as cash or bullets change.
    if (auto buy = Menu ? Menu->FindButton("Buy") : nullptr) buy->Disabled = CanBuy() ? 0 : 1;
    if (goingOut && !Active) return CloseResult;
    // No clicks or keys are handled while the dialog fades in or out.
    if (Transitioning != 0 || !Menu) return 0;
    auto* p = ThePlayer();
    // The click counts only if CanBuy still holds at this moment.
    if (Menu->Clicked("Buy") && p && CanBuy()) {
        if (GameScreen) GameScreen->PlaySound(coinsSound);
        p->Score -= item->cost;
        if (IsBulletCard(*item)) {
            p->SaveData.noOfBullets++;
        } else {
            item->bought = 1;
            // For items other than the bullet card, counter is the index into the saved arrays.
            p->SaveData.shopItemBought[static_cast<size_t>(item->counter)] = 1;
            // The hand gun's "Faster Reloads" is applied by setting the saved reload timer to the
            // fast value.
            if (item->counter == TSaveData::HandGun) p->SaveData.reloadTimer = TSaveData::FastReloadTimer;
        }
        // The profile is written at once, so the purchase is saved before the dialog closes.
        p->WriteProfile(Game->CurrentProfile.get());
        return Close(1);
    }
    // Escape is "Back", as it is everywhere else.
    if (KeyHit(27)) {
        // Escape presses the same "Back" button a click would.
        if (auto back = Menu->FindButton("Back")) back->SimulateClick();
        return Close(2);
    }
    if (Menu->Clicked("Back")) return Close(2);
    return 0;
}

int TDialogBuy::Draw() {
    if (!TDialog::Draw()) return 0;
    auto font = BitmapFontPointedly;
    if (!Active || !font || !item) return 1;
    auto& d = platform::Services().display();
    // The centre follows the dialog's offsets. The headline, name and price sit at fixed heights
    // below OffsetY.
    const float cx = static_cast<float>(ScreenWidth) / 2 + OffsetX;
    const float cy = static_cast<float>(ScreenHeight) / 2 + OffsetY;
    d.SetBlend(platform::Blend::Alpha);
    ApplyPaperInk(d);
    d.SetAlpha(Alpha);
    d.SetScale(1.8f, 1.8f);
    font->DrawAligned("Purchase?", cx, OffsetY + 117, 1, 0, 0, 0);
    d.SetScale(1.2f, 1.2f);
    font->DrawAligned(item->name, cx, OffsetY + 172, 1, 0, 0, 0);
    font->DrawAligned("$" + std::to_string(item->cost), cx, OffsetY + 203, 1, 0, 0, 0);
    d.SetScale(1, 1);
    // The picture is drawn untinted in white, then the ink colour is applied again for the
    // description.
    if (item->image && item->image->image) {
        d.SetColor(255, 255, 255);
        item->image->image->Draw(d, cx, cy, 0);
        ApplyPaperInk(d);
    }
    font->DrawAligned(item->desc, cx, cy + 39, 1, 0, 0, 0);
    // The refusal lines are drawn in red. The cash line sits below the description and the bullets
    // line above the centre.
    ApplyPaperRed(d);
    if (notEnoughCash) font->DrawAligned("Not enough cash!", cx, cy + 66, 1, 0, 0, 0);
    if (fullBullets) font->DrawAligned("You're loaded to the max!", cx, cy - 62, 1, 0, 0, 0);
    // Colour and alpha are reset so later drawing is unaffected.
    d.SetColor(255, 255, 255);
    d.SetAlpha(1);
    return 1;
}

void TDialogBuy::Kill() {
    TDialog::Kill();
    // The item and the sound are released along with the dialog.
    coinsSound.reset();
    item.reset();
}

std::shared_ptr<TDialogBuy> CreateDialogBuy(const std::string& text,
                                            const std::shared_ptr<TPurchaseItem>& item) {
    auto paper = TGameImage::Create(Game->ImagePath + "paper550.PNG", -1, 0);
    // The dialog is 350 wide; its last argument 1 makes Create build the Buy/Back menu.
    auto dialog = TDialogBuy::Create(text, item, paper, kWidth, 0, 0, 1);
    dialog->FixedWidth = 1;
    dialog->Border = kBorder;
    dialog->DrawHighlight = 0;
    InkDialogCaption(*dialog, nullptr, BitmapFontPointedly);
    dialog->CaptionOffsetY = kCaptionOffsetY;
    PlaceDialogMenu(*dialog, kMenuGap);
    // Transitions of 300 ms each way, with 0.5 dimming.
    dialog->SetTransitions(kTransitionMs, kTransitionMs, kDimming, 1);
    dialog->Start();
    Game->FixedRateLogic.Init();
    return dialog;
}
