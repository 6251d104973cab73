#include "cards/LevelSelectHarness.h"

#include "app/Globals.h"
#include "app/ScriptRunner.h"
#include "app/TGame.h"
#include "cards/TLevelSelectScreen.h"
#include "gfx/TAnimation.h"
#include "gfx/TGameFade.h"
#include "ui/ScriptClicker.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {
constexpr int kMaxWaitFrames = 60 * 60;
// Markers inside this part of the screen are clicked; the map scrolls while the pointer is within 80 pixels
// of an edge, and the buttons sit along the bottom.
constexpr int kLeft = 100, kTop = 100, kRight = 700, kBottom = 480;

// Chooses stage N on the map as a player does: the pointer held at an edge scrolls the map until the marker
// shows, then a click on it.
ScriptStep StageCommand(ScriptCall& call) {
    static ScriptClicker clicker;
    static int stage = 0, waited = 0, clicked = 0;
    if (call.frame == 0) {
        clicker = ScriptClicker{};
        waited = clicked = 0;
        const std::string& arg = call.words.size() == 2 ? call.words[1] : std::string();
        const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), stage);
        if (arg.empty() || ec != std::errc() || end != arg.data() + arg.size() || stage < 1 || stage > 10) {
            call.error = "'stage' needs a stage from 1 to 10";
            return ScriptStep::Fail;
        }
        if (!LevelSelectScreen || Game->CurrentTScreen != LevelSelectScreen) {
            call.error = "'stage' needs the stage map on the screen";
            return ScriptStep::Fail;
        }
    }
    if (clicker.ReleaseIfDown()) return ScriptStep::Wait;
    if (clicked) return ScriptStep::Done;
    if (++waited > kMaxWaitFrames) {
        call.error = "'stage' could not reach the marker of stage " + call.words[1];
        return ScriptStep::Fail;
    }
    auto& map = *LevelSelectScreen;
    if (Game->GameFade->Active || (map.Zoom && map.Zoom->Active)) return ScriptStep::Wait;
    float x = 0, y = 0;
    map.MarkerScreenPosition(stage, x, y);
    const int mx = static_cast<int>(std::lround(x)), my = static_cast<int>(std::lround(y));
    if (mx >= kLeft && mx <= kRight && my >= kTop && my <= kBottom) {
        clicker.Down(mx, my);
        clicked = 1;
        return ScriptStep::Wait;
    }
    // Held at the edge towards the marker, the pointer scrolls the map.
    const int px = mx < kLeft ? 10 : mx > kRight ? 790 : 400;
    const int py = my < kTop ? 10 : my > kBottom ? 590 : 300;
    ScriptMouseMove(px, py);
    return ScriptStep::Wait;
}
} // namespace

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

void AddLevelSelectCommands() {
    ScriptRunner::AddCommand("stage", StageCommand);
}

void RemoveLevelSelectCommands() {
    ScriptRunner::RemoveCommand("stage");
}
