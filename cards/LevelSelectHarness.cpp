#include "cards/LevelSelectHarness.h"

#include "cards/TLevelSelectScreen.h"
#include "gfx/TAnimation.h"

#include <cmath>
#include <string>

void AddLevelSelectState(StateDump::Entries& e) {
    if (!LevelSelectScreen) return;
    auto& s = *LevelSelectScreen;
    e.emplace_back("stage.ScrollX", DumpValue(static_cast<double>(s.ScrollX)));
    e.emplace_back("stage.ScrollY", DumpValue(static_cast<double>(s.ScrollY)));
    e.emplace_back("stage.MOIndex", DumpValue(s.MOIndex));
    e.emplace_back("stage.ClickedIndex", DumpValue(s.ClickedIndex));
    e.emplace_back("stage.zoom", DumpValue(s.Zoom && s.Zoom->Active ? 1 : 0));
    for (int stage = 1; stage <= static_cast<int>(s.Coords.size()); stage++) {
        const std::string p = "stage.marker." + std::to_string(stage) + ".";
        float x = 0, y = 0;
        s.MarkerScreenPosition(stage, x, y);
        e.emplace_back(p + "x", DumpValue(static_cast<int>(std::lround(x))));
        e.emplace_back(p + "y", DumpValue(static_cast<int>(std::lround(y))));
        e.emplace_back(p + "state", s.MarkerState(stage));
    }
}
