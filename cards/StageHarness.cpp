/*
 * Writes the stage state into the harness dump. It writes the objective values and the objective
 * text the player reads, the player's StageStartScore, and the level complete screen's values when
 * that screen exists. It then lists each open stage dialog with its title, its text and the centre
 * of its OK button. Dialogs are gathered first from the game screen (objective, stage complete,
 * bonus, item), then from the level complete screen in the same order, and that order sets each
 * dialog's index N. Nothing is written when GameScreen is null.
 */
#include "cards/StageHarness.h"

#include "cards/StageDialogs.h"
#include "cards/TDialogBonus.h"
#include "cards/TDialogObjective.h"
#include "cards/TGameScreen.h"
#include "cards/TLevelCompleteScreen.h"
#include "cards/TPlayer.h"
#include "ui/TMenu.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {
using Entries = StateDump::Entries;

// An open dialog as the dump lists it. The raw pointer is used only inside AddStageState, while
// the screens' shared pointers still hold the dialog.
struct OpenDialog {
    const TDialog* dialog;
    std::string title, text;
};

template <typename Dialog>
void AddIfOpen(std::vector<OpenDialog>& list, const std::shared_ptr<Dialog>& dialog, const std::string& title,
               const std::string& text) {
    // A dialog is listed only when it exists and is Active, so a dialog that is still held but no
    // longer active is skipped.
    if (dialog && dialog->Active) list.push_back({dialog.get(), title, text});
}

void AddBonus(std::vector<OpenDialog>& list, const std::shared_ptr<TDialogBonus>& dialog) {
    // The bonus dialog's own title and text fields supply the listed texts; a null dialog adds
    // nothing.
    if (dialog) AddIfOpen(list, dialog, dialog->title, dialog->text);
}
} // namespace

void AddStageState(Entries& e) {
    if (!GameScreen) return;
    auto& g = *GameScreen;
    auto add = [&e](const std::string& key, int value) { e.emplace_back("stage." + key, DumpValue(value)); };
    add("objectiveCash", g.objectiveCash);
    add("objectivePerfect", g.objectivePerfect);
    add("objectiveTriggerHappy", g.objectiveTriggerHappy);
    // ObjectiveText builds the same sentence the objective dialog shows, or "" when no objective
    // is set.
    e.emplace_back("stage.objective",
                   ObjectiveText(g.objectiveCash, g.objectivePerfect, g.objectiveTriggerHappy));
    add("StageStartScore", g.Player->SaveData.StageStartScore);

    std::vector<OpenDialog> open;
    if (g.ObjectiveDialog) AddIfOpen(open, g.ObjectiveDialog, "STAGE OBJECTIVE", g.ObjectiveDialog->text);
    // Walking pointers to the three members passes each shared pointer by reference, and the order
    // of the list sets the dialogs' indices.
    for (auto* d : {&g.stageCompleteDialog, &g.BonusDialog, &g.itemDialog})
        AddBonus(open, *d);
    if (auto lc = LevelCompleteScreen) {
        const std::pair<const char*, int> ints[] = {
            {"roundScore", lc->roundScore},
            {"totalscore", lc->totalscore},
            {"stageScore", lc->stageScore},
            {"stageComplete", lc->stageComplete},
            {"objectiveMet", lc->objectiveMet},
            {"continueOK", lc->continueOK},
            {"timetaken", lc->timetaken},
            {"level", lc->level},
            {"round", lc->round},
            {"GameFinished", lc->GameFinished},
            {"nextlevel", lc->nextlevel},
        };
        for (const auto& [name, value] : ints)
            add(name, value);
        // The level complete bonus is a float written with one decimal, e.g. 2.5 becomes "2.5";
        // snprintf cuts anything longer than the 16-byte buffer.
        char bonus[16];
        std::snprintf(bonus, sizeof bonus, "%.1f", static_cast<double>(lc->bonus));
        e.emplace_back("stage.bonus", bonus);
        for (auto* d : {&lc->stageCompleteDialog, &lc->BonusDialog, &lc->itemDialog})
            AddBonus(open, *d);
    }
    // The count is written before the per-dialog keys, so a reader knows how many dialog.N groups
    // follow.
    add("dialogs", static_cast<int>(open.size()));
    for (size_t i = 0; i < open.size(); i++) {
        const std::string p = "stage.dialog." + std::to_string(i) + ".";
        e.emplace_back(p + "title", open[i].title);
        e.emplace_back(p + "text", open[i].text);
        // The button centre is x + w / 2 and y + h / 2 rounded, e.g. x 350 and w 101 give 400.5,
        // which rounds to 401. A dialog without a menu or without an OK button reports 0 for both.
        auto ok = open[i].dialog->Menu ? open[i].dialog->Menu->FindButton("OK") : nullptr;
        e.emplace_back(p + "ok.x", DumpValue(ok ? static_cast<int>(std::lround(ok->x + ok->w / 2.0f)) : 0));
        e.emplace_back(p + "ok.y", DumpValue(ok ? static_cast<int>(std::lround(ok->y + ok->h / 2.0f)) : 0));
    }
}
