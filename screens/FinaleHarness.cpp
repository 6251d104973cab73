/*
 * Adds the statistics screen's rows or the closing scene's counts to the harness dump, but only
 * for whichever of the two is the game's current screen; with no game nothing is added.
 */
#include "screens/FinaleHarness.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "gfx/TParticleList.h"
#include "screens/TGameFinishedScreen.h"
#include "screens/TStarList.h"
#include "screens/TStatsScreen.h"

#include <string>

void AddFinaleState(StateDump::Entries& e) {
    if (!Game) return;
    auto& current = Game->CurrentTScreen;
    if (StatsScreen && current == StatsScreen) {
        int n = 1;
        for (const auto& [label, value] : StatsScreen->Rows()) {
            // Rows are numbered from 1 in the order Rows() gives them, so the first row yields
            // "stats.row.1.label" and "stats.row.1.value".
            std::string prefix = "stats.row." + std::to_string(n++) + ".";
            e.emplace_back(prefix + "label", label);
            e.emplace_back(prefix + "value", value);
        }
    }
    if (FinaleScreen && current == FinaleScreen) {
        auto& f = *FinaleScreen;
        e.emplace_back("finale.slide", DumpValue(f.ShownSlide()));
        e.emplace_back("finale.showmenu", DumpValue(f.showmenu));
        e.emplace_back("finale.stars", DumpValue(static_cast<int>(f.StarList->Count())));
        e.emplace_back("finale.fireworks", DumpValue(static_cast<int>(f.FWParticles->Count())));
        e.emplace_back("finale.bursts", DumpValue(f.noOfFW));
        e.emplace_back("finale.glints", DumpValue(static_cast<int>(f.outroParticles->Count())));
        // A glint counts as shining once it is active and its delay has run out (DelayCounter at
        // or below zero); glints still waiting count only in "finale.glints".
        int shining = 0;
        f.outroParticles->ForEach([&shining](const std::shared_ptr<TParticle>& p) {
            if (p->active && p->DelayCounter <= 0) shining++;
        });
        e.emplace_back("finale.glints.shining", DumpValue(shining));
        e.emplace_back("finale.cover", DumpValue(static_cast<double>(f.fadeIn)));
    }
}
