#include "minigames/MiniGameCommands.h"

#include "app/ScriptRunner.h"
#include "gfx/TAnimation.h"
#include "minigames/TMiniGame.h"
#include "ui/ScriptClicker.h"

#include <cstdlib>

namespace {
// How long a shot waits for the game to come into play: a minute of frames.
constexpr int kMaxWaitFrames = 60 * 60;
// How long "shoot all" may take for a whole game: ten minutes of frames.
constexpr int kMaxGameFrames = 10 * 60 * 60;

bool ParseCoordinate(const std::string& word, int& out) {
    char* end = nullptr;
    long v = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0') return false;
    out = static_cast<int>(v);
    return true;
}

struct Shot {
    int x = 0, y = 0; // where the shot goes
    ScriptClicker clicker;
    bool fired = false;
    int waited = 0;
    bool all = false; // "shoot all": aimed shots until the game has gone
};

ScriptStep Shoot(ScriptCall& call) {
    static Shot s;
    if (call.frame == 0) {
        s = Shot{};
        s.all = call.words.size() == 2 && call.words[1] == "all";
        if (call.words.size() != 1 && call.words.size() != 3 && !s.all) {
            call.error = "'shoot' takes X and Y, 'all' or nothing";
            return ScriptStep::Fail;
        }
        if (call.words.size() == 3 &&
            (!ParseCoordinate(call.words[1], s.x) || !ParseCoordinate(call.words[2], s.y))) {
            call.error = "'shoot' needs whole numbers, got '" + call.words[1] + " " + call.words[2] + "'";
            return ScriptStep::Fail;
        }
    }
    if (s.clicker.ReleaseIfDown()) return s.fired && !s.all ? ScriptStep::Done : ScriptStep::Wait;
    TMiniGame* game = TMiniGame::Running();
    if (!game && s.all) return ScriptStep::Done;
    if (!game) {
        call.error = "'shoot' needs a mini-game on the screen";
        return ScriptStep::Fail;
    }
    if (++s.waited > (s.all ? kMaxGameFrames : kMaxWaitFrames)) {
        call.error = "'shoot' waited too long for the mini-game to come into play";
        return ScriptStep::Fail;
    }
    if (AnswerOpenDialog(s.clicker)) return ScriptStep::Wait;
    // Once its run has ended the game ignores clicks, as it would a player's.
    bool ended = game->OutroAnim && game->OutroAnim->Active;
    if (ended && s.all) return ScriptStep::Wait;
    if (!game->InPlay() && !ended) return ScriptStep::Wait;
    if (!ended && !game->TakesShot()) return ScriptStep::Wait;
    if (call.words.size() != 3 && !game->ScriptAim(s.x, s.y)) return ScriptStep::Wait;
    s.clicker.Down(s.x, s.y);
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
