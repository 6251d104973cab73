/*
 * Appends key/value entries that describe the widgets on screen: the keyboard focus, the current
 * screen's menu buttons and every open dialog. AddButtons writes one menu's buttons under a given
 * key prefix, so the screen menu and each dialog's menu share one format. KindOf names a dialog by
 * the first dialog class it casts to. Text-input dialogs also report their field's contents,
 * refused characters and hint.
 */
#include "harness/UiProbe.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "app/TScreen.h"
#include "ui/TDialog.h"
#include "ui/TDialogOK.h"
#include "ui/TDialogTextInput.h"
#include "ui/TDialogYesNo.h"
#include "ui/TKeyFocus.h"
#include "ui/TLabel.h"
#include "ui/TMenu.h"
#include "ui/TTextInput.h"

#include <cmath>

namespace {
void AddButtons(StateDump::Entries& e, const std::string& prefix, TMenu* menu) {
    // A null menu still writes a count of 0, and then no per-button keys.
    auto buttons = menu ? menu->Items() : std::vector<TMenu::Ref>();
    e.emplace_back(prefix + "count", DumpValue(static_cast<int>(buttons.size())));
    for (size_t i = 0; i < buttons.size(); i++) {
        const auto& b = *buttons[i];
        const std::string p = prefix + std::to_string(i) + ".";
        e.emplace_back(p + "name", b.name);
        // Positions are rounded up. For example, x = 10.2 is written as 11, the first whole pixel
        // inside the button.
        e.emplace_back(p + "x", DumpValue(static_cast<int>(std::ceil(b.x))));
        e.emplace_back(p + "y", DumpValue(static_cast<int>(std::ceil(b.y))));
        e.emplace_back(p + "w", DumpValue(b.w));
        e.emplace_back(p + "h", DumpValue(b.h));
        e.emplace_back(p + "disabled", DumpValue(b.Disabled));
        e.emplace_back(p + "mouseOver", DumpValue(b.MouseOver));
        // Drawn in its chosen look (the pointer's or the keyboard's).
        e.emplace_back(p + "lit", DumpValue(b.ShowsMouseOver() ? 1 : 0));
    }
}

// The casts are tried in this order and the first match decides. A dialog matching none of them is
// reported as "dialog".
std::string KindOf(TDialog* d) {
    if (dynamic_cast<TDialogYesNo*>(d)) return "yesno";
    if (dynamic_cast<TDialogTextInput*>(d)) return "textinput";
    if (dynamic_cast<TDialogOK*>(d)) return "ok";
    return "dialog";
}
} // namespace

void AddUiState(StateDump::Entries& e) {
    // With no game or no current screen, the menu is passed as null and reports menu.count 0.
    TScreen* screen = Game ? Game->CurrentTScreen.get() : nullptr;
    e.emplace_back("focus", TKeyFocus::CurrentName());
    AddButtons(e, "menu.", screen ? screen->Menu.get() : nullptr);
    // Each dialog's index j in the keys is its position in this list.
    auto dialogs = TDialog::OpenDialogs();
    e.emplace_back("dialogs.count", DumpValue(static_cast<int>(dialogs.size())));
    for (size_t i = 0; i < dialogs.size(); i++) {
        TDialog* d = dialogs[i];
        const std::string p = "dialog." + std::to_string(i) + ".";
        e.emplace_back(p + "kind", KindOf(d));
        // A dialog without a caption label reports an empty caption.
        e.emplace_back(p + "caption", d->Caption ? d->Caption->Text : std::string());
        e.emplace_back(p + "active", DumpValue(d->Active));
        e.emplace_back(p + "transitioning", DumpValue(d->Transitioning));
        AddButtons(e, p + "button.", d->Menu.get());
        // Only text-input dialogs that actually have a field get the entry, refused and hint keys.
        if (auto* t = dynamic_cast<TDialogTextInput*>(d); t && t->TextInput) {
            // The field: what it holds, the characters it refused for want of room, the hint under it.
            e.emplace_back(p + "entry", t->TextInput->Text);
            e.emplace_back(p + "refused", DumpValue(t->TextInput->Refused));
            // The hint is empty unless the full hint is currently shown.
            e.emplace_back(p + "hint", t->FullHintShown() ? t->FullHint : std::string());
        }
    }
}
