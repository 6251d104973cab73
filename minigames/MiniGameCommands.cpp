#include "minigames/MiniGameCommands.h"

#include "app/ScriptRunner.h"
#include "gfx/TAnimation.h"
#include "minigames/TMiniGame.h"
#include "ui/TButton.h"
#include "ui/TDialog.h"
#include "ui/TMenu.h"

#include <cstdlib>

namespace {
// How long a shot waits for the game to come into play: a minute of frames.
constexpr int kMaxWaitFrames = 60 * 60;

bool ParseCoordinate(const std::string& word, int& out) {
    char* end = nullptr;
    long v = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0') return false;
    out = static_cast<int>(v);
    return true;
}

// The first button of the newest open dialog, once the dialog has come in; true while one is open.
bool OpenDialogButton(bool& ready, int& x, int& y) {
    auto dialogs = TDialog::OpenDialogs();
    if (dialogs.empty()) return false;
    TDialog* d = dialogs.back();
    auto button = d->Menu ? d->Menu->First() : nullptr;
    ready = d->Active && !d->Transitioning && button;
    if (ready) {
        x = static_cast<int>(button->x + button->w / 2);
        y = static_cast<int>(button->y + button->h / 2);
    }
    return true;
}

struct Shot {
    int x = 0, y = 0;       // where the shot goes
    bool upPending = false; // a button is down and goes up in the next frame
    int upX = 0, upY = 0;
    bool fired = false;
    int waited = 0;

    void Press(int px, int py) {
        ScriptMouseDown(px, py);
        upPending = true;
        upX = px;
        upY = py;
    }
};

ScriptStep Shoot(ScriptCall& call) {
    static Shot s;
    if (call.frame == 0) {
        s = Shot{};
        if (call.words.size() != 1 && call.words.size() != 3) {
            call.error = "'shoot' takes X and Y or nothing";
            return ScriptStep::Fail;
        }
        if (call.words.size() == 3 &&
            (!ParseCoordinate(call.words[1], s.x) || !ParseCoordinate(call.words[2], s.y))) {
            call.error = "'shoot' needs whole numbers, got '" + call.words[1] + " " + call.words[2] + "'";
            return ScriptStep::Fail;
        }
    }
    if (s.upPending) {
        ScriptMouseUp(s.upX, s.upY);
        s.upPending = false;
        return s.fired ? ScriptStep::Done : ScriptStep::Wait;
    }
    TMiniGame* game = TMiniGame::Running();
    if (!game) {
        call.error = "'shoot' needs a mini-game on the screen";
        return ScriptStep::Fail;
    }
    if (++s.waited > kMaxWaitFrames) {
        call.error = "'shoot' waited too long for the mini-game to come into play";
        return ScriptStep::Fail;
    }
    bool ready = false;
    int bx = 0, by = 0;
    if (OpenDialogButton(ready, bx, by)) {
        if (ready) s.Press(bx, by);
        return ScriptStep::Wait;
    }
    // Once its run has ended the game ignores clicks, as it would a player's.
    bool ended = game->OutroAnim && game->OutroAnim->Active;
    if (!game->InPlay() && !ended) return ScriptStep::Wait;
    if (!ended && !game->TakesShot()) return ScriptStep::Wait;
    if (call.words.size() == 1 && !game->ScriptAim(s.x, s.y)) return ScriptStep::Wait;
    s.Press(s.x, s.y);
    s.fired = true;
    return ScriptStep::Wait;
}
} // namespace

void AddMiniGameCommands() {
    ScriptRunner::AddCommand("shoot", Shoot);
}

void RemoveMiniGameCommands() {
    ScriptRunner::RemoveCommand("shoot");
}
