/*
 * Adds the store and inventory strip to the script harness. AddStoreState is a state provider:
 * while a general store is the current screen it lists each shop item, the open buy dialog and
 * button centres. During a round it lists the player's items. AddStoreCommands registers the
 * "knife" command, which waits until the card table waits for a move, clicks the knife, then waits
 * for the table to settle again before finishing.
 */
#include "harness/StoreProbe.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "cards/TGameScreen.h"
#include "cards/TPlayer.h"
#include "gfx/TAnimation.h"
#include "gfx/TGameFade.h"
#include "harness/ProbeHelpers.h"
#include "harness/ScriptClicker.h"
#include "harness/ScriptRunner.h"
#include "store/TDialogBuy.h"
#include "store/TGeneralStore.h"
#include "store/TItems.h"
#include "store/TShopItems.h"
#include "ui/TButton.h"
#include "ui/TMenu.h"

#include <cmath>
#include <string>

namespace {
void AddItem(StateDump::Entries& e, const std::string& prefix, const TPurchaseItem& item) {
    e.emplace_back(prefix + "name", item.name);
    // Positions are rounded to whole pixels, e.g. 12.5 gives 13.
    e.emplace_back(prefix + "x", DumpValue(static_cast<int>(std::lround(item.x))));
    e.emplace_back(prefix + "y", DumpValue(static_cast<int>(std::lround(item.y))));
    e.emplace_back(prefix + "bought", DumpValue(item.bought));
}

// The centre of a menu's button, where a click presses it.
void AddButtonCentre(StateDump::Entries& e, const std::string& prefix, const std::shared_ptr<TMenu>& menu,
                     const std::string& name) {
    auto button = menu ? menu->FindButton(name) : nullptr;
    // A menu without that button adds no pair, so lookups of its .x and .y then fail as missing
    // values.
    if (!button) return;
    const auto [x, y] = ButtonCentre(*button);
    e.emplace_back(prefix + "x", DumpValue(x));
    e.emplace_back(prefix + "y", DumpValue(y));
}

std::shared_ptr<TGeneralStore> ShownStore() {
    if (!Game) return nullptr;
    return std::dynamic_pointer_cast<TGeneralStore>(Game->CurrentTScreen);
}

std::shared_ptr<TPurchaseItem> Knife() {
    auto items = GameScreen ? std::dynamic_pointer_cast<TItems>(GameScreen->Player->Items) : nullptr;
    return items ? items->ValueAtIndex(TSaveData::Knife) : nullptr;
}

ScriptStep KnifeCommand(ScriptCall& call) {
    static ScriptClicker clicker;
    static int waited = 0, clicked = 0;
    // The clicker and counters are static across calls and reset on frame 0, so each new "knife"
    // line starts fresh.
    if (call.frame == 0) {
        clicker = ScriptClicker{};
        waited = clicked = 0;
        if (!GameScreen || Game->CurrentTScreen != GameScreen) {
            call.error = "'knife' needs a round of the card game on the screen";
            return ScriptStep::Fail;
        }
        auto knife = Knife();
        if (!knife || !knife->bought) {
            call.error = "'knife' needs the knife bought";
            return ScriptStep::Fail;
        }
    }
    // A button held from the previous frame is released first and costs a frame.
    if (clicker.ReleaseIfDown()) return ScriptStep::Wait;
    // The limit counts every frame of the command, before and after the click.
    if (++waited > kMaxWaitFrames) {
        call.error = "'knife' waited too long for the table to settle";
        return ScriptStep::Fail;
    }
    if (!TableWaits(*GameScreen)) return ScriptStep::Wait;
    // After the click, the table must come back to waiting before the command ends, which covers
    // the card sent back landing.
    if (clicked) return ScriptStep::Done;
    auto knife = Knife();
    // If the knife is gone from the inventory by now, the command ends without clicking.
    if (!knife) return ScriptStep::Done;
    clicker.Down(static_cast<int>(knife->x), static_cast<int>(knife->y));
    clicked = 1;
    return ScriptStep::Wait;
}
} // namespace

void AddStoreState(StateDump::Entries& e) {
    // Store values exist only while the current screen is a general store with shop items.
    if (auto store = ShownStore(); store && store->ShopItems) {
        auto items = store->ShopItems->Items();
        for (size_t i = 0; i < items.size(); i++) {
            const std::string p = "store.item." + std::to_string(i) + ".";
            AddItem(e, p, *items[i]);
            e.emplace_back(p + "cost", DumpValue(items[i]->cost));
            e.emplace_back(p + "locked", DumpValue(items[i]->locked));
            // Its looks: the keyboard's frame, and the growth under the pointer (or the keyboard).
            e.emplace_back(p + "focused", DumpValue(items[i]->keyFocused));
            // 1 when the item is drawn larger than its normal horizontal scale.
            e.emplace_back(p + "grown", DumpValue(items[i]->ScaleX > 1 ? 1 : 0));
        }
        if (auto& d = store->DialogBuy; d && d->item) {
            e.emplace_back("store.dialog.item", d->item->name);
            e.emplace_back("store.dialog.buyEnabled", DumpValue(d->CanBuy()));
            e.emplace_back("store.dialog.message", d->Message());
            AddButtonCentre(e, "store.dialog.buy.", d->Menu, "Buy");
            AddButtonCentre(e, "store.dialog.back.", d->Menu, "Back");
        }
        AddButtonCentre(e, "store.back.", store->Menu, "back");
    }
    // Player items are listed whenever a card game screen exists, store on show or not.
    auto items = GameScreen ? std::dynamic_pointer_cast<TItems>(GameScreen->Player->Items) : nullptr;
    if (!items) return;
    auto list = items->Items();
    for (size_t i = 0; i < list.size(); i++) {
        const std::string p = "player.item." + std::to_string(i) + ".";
        AddItem(e, p, *list[i]);
        e.emplace_back(p + "used", DumpValue(list[i]->used));
    }
}

void AddStoreCommands() {
    ScriptRunner::AddCommand("knife", KnifeCommand);
}

void RemoveStoreCommands() {
    ScriptRunner::RemoveCommand("knife");
}
