/*
 * Reports the mini-game running over a card round and adds the "shoot" script command. Running
 * finds the first active game among GameScreen->MiniGames. AddMiniGameState writes the values
 * every game shares, then adds the extra part from each dynamic_cast that matches. Shoot clicks
 * either a given point or the point Aim picks for the game type, with TakesShot holding a shot
 * back while the game would not hear it. Like the card commands, it presses on one frame and
 * ReleaseIfDown lifts the button on the next; "shoot all" repeats this until no game is active.
 */
#include "harness/MiniGamesProbe.h"

#include "app/Globals.h"
#include "cards/TGameScreen.h"
#include "gfx/TAnimation.h"
#include "gfx/TGameImage.h"
#include "harness/ProbeHelpers.h"
#include "harness/ScriptClicker.h"
#include "harness/ScriptRunner.h"
#include "minigames/TBowGame.h"
#include "minigames/TCanGame.h"
#include "minigames/TClock.h"
#include "minigames/TDuckGame.h"
#include "minigames/TFindTheBandit.h"
#include "minigames/TGunGame.h"
#include "minigames/TMiniGame.h"
#include "minigames/TMiniGameShootingBags.h"
#include "minigames/TShootOut.h"
#include "ui/TButton.h"
#include "ui/TDialogOK.h"
#include "ui/TMenu.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <tuple>
#include <vector>

namespace {
using Entries = StateDump::Entries;

// How long "shoot all" may take for a whole game: ten minutes of frames.
constexpr int kMaxGameFrames = 10 * 60 * 60;

// The mini-game on show over the round, or nullptr.
TMiniGame* Running() {
    // Stops at the first active entry. If that entry is not a TMiniGame, the cast yields null and
    // no later entry is tried.
    if (!GameScreen) return nullptr;
    for (const auto& game : GameScreen->MiniGames)
        if (game && game->Active) return dynamic_cast<TMiniGame*>(game.get());
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// State values

// One target: its centre and what else the game tells of it (its row, its speeds, ...), under
// "minigame.target.N.".
struct TargetState {
    // The target's centre; more holds extra name/value pairs written after x and y under the same
    // prefix.
    float x = 0, y = 0;
    Entries more;
};

void AddTargets(Entries& e, const std::vector<TargetState>& targets) {
    // The count is always written, so an empty list still gives "minigame.targets" = 0.
    e.emplace_back("minigame.targets", DumpValue(static_cast<int>(targets.size())));
    for (size_t i = 0; i < targets.size(); i++) {
        std::string key = "minigame.target." + std::to_string(i) + ".";
        e.emplace_back(key + "x", DumpValue(static_cast<int>(std::lround(targets[i].x))));
        e.emplace_back(key + "y", DumpValue(static_cast<int>(std::lround(targets[i].y))));
        // Extra values keep the order they were listed in.
        for (const auto& [name, value] : targets[i].more)
            e.emplace_back(key + name, value);
    }
}

template <typename List> void AddListTargets(Entries& e, const List& list) {
    std::vector<TargetState> targets;
    // Only centres are written for these targets, with no extra values.
    for (const auto& t : list.Items())
        targets.push_back({t->x, t->y, {}});
    AddTargets(e, targets);
}

void AddFrame(Entries& e, const TMiniGame& g) {
    e.emplace_back("minigame.active", g.GameName());
    e.emplace_back("minigame.score", DumpValue(g.score));
    e.emplace_back("minigame.finish", DumpValue(g.finish));
    // Without an intro or outro animation the value is 0; otherwise it is that animation's Active
    // value as it stands.
    e.emplace_back("minigame.intro", DumpValue(g.IntroAnim ? g.IntroAnim->Active : 0));
    e.emplace_back("minigame.outro", DumpValue(g.OutroAnim ? g.OutroAnim->Active : 0));
    e.emplace_back("minigame.fading", DumpValue(g.FadeOut && g.FadeOut->Active ? 1 : 0));
    e.emplace_back("minigame.hint", DumpValue(GameScreen && GameScreen->DialogHints ? 1 : 0));
    e.emplace_back("minigame.inPlay", DumpValue(g.InPlay() ? 1 : 0));
    if (!g.Menu) return;
    g.Menu->ForEach([&](const std::shared_ptr<TButton>& b) {
        std::string key = b->name;
        // Button names are lowercased for the key, so a button named "RELOAD" gives
        // minigame.button.reload.x and .y at its centre.
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
        const auto [x, y] = ButtonCentre(*b);
        e.emplace_back("minigame.button." + key + ".x", DumpValue(x));
        e.emplace_back("minigame.button." + key + ".y", DumpValue(y));
    });
}

void AddGun(Entries& e, const TGunGame& g) {
    // Taken from the clock's seconds when the game has a clock, else from the game's own time
    // field.
    e.emplace_back("minigame.time", DumpValue(g.clock ? g.clock->seconds : g.time));
    e.emplace_back("minigame.bullets", DumpValue(g.bullets));
    e.emplace_back("minigame.reloading", DumpValue(g.reloading));
    e.emplace_back("minigame.reloadShown", DumpValue(g.ReloadButtonShown() ? 1 : 0));
}

void AddCans(Entries& e, const TCanGame& g) {
    std::vector<TargetState> cans;
    // Each can adds its speeds dx and dy, falling (its start field) and its rotation frame.
    for (const auto& can : g.CanList->Items())
        cans.push_back({can->x,
                        can->y,
                        {{"dx", DumpValue(static_cast<double>(can->dx))},
                         {"dy", DumpValue(static_cast<double>(can->dy))},
                         {"falling", DumpValue(can->start)},
                         {"frame", DumpValue(can->RotationFrame())}}});
    AddTargets(e, cans);
    e.emplace_back("minigame.cansLeft", DumpValue(g.CanList->noOfCans));
    e.emplace_back("minigame.keepUp", DumpValue(g.keepUpValue));
}

// The duck shoot's rows, back to front.
std::vector<const TDuckList*> DuckRows(const TDuckGame& g) {
    // Each of the three lists is dereferenced by the callers, so all three must exist while the
    // game runs.
    return {g.DuckList1.get(), g.DuckList2.get(), g.DuckList3.get()};
}

void AddDucks(Entries& e, const TDuckGame& g) {
    std::vector<TargetState> ducks;
    const auto rows = DuckRows(g);
    for (size_t row = 0; row < rows.size(); row++) {
        for (const auto& duck : rows[row]->Items())
            ducks.push_back({duck->x,
                             duck->y,
                             {{"row", DumpValue(static_cast<int>(row + 1))},
                              {"dx", DumpValue(static_cast<double>(duck->dx))}}});
    }
    AddTargets(e, ducks);
}

void AddFigures(Entries& e, const TShootOut& g) {
    std::vector<TargetState> figures;
    // A figure without an image reports an empty image name, next to its horizontal scale and
    // ending flag.
    for (const auto& figure : g.dustrunnerList->Items())
        figures.push_back({figure->x,
                           figure->y,
                           {{"image", figure->image ? figure->image->name : ""},
                            {"scale", DumpValue(static_cast<double>(figure->ScaleX))},
                            {"ending", DumpValue(figure->ending)}}});
    AddTargets(e, figures);
}

void AddBow(Entries& e, const TBowGame& g) {
    // Positions and angles are rounded to whole numbers; flags are written as stored.
    auto round = [](float v) { return DumpValue(static_cast<int>(std::lround(v))); };
    e.emplace_back("minigame.pan", DumpValue(g.showTarget));
    e.emplace_back("minigame.walking", DumpValue(g.showBow));
    e.emplace_back("minigame.canShoot", DumpValue(g.CanShoot() ? 1 : 0));
    e.emplace_back("minigame.bow.x", round(g.bow->x));
    e.emplace_back("minigame.bow.angle", round(g.bow->Rotation));
    e.emplace_back("minigame.arrow.x", round(g.arrow->x));
    e.emplace_back("minigame.arrow.y", round(g.arrow->y));
    e.emplace_back("minigame.arrow.angle", round(g.ArrowAngle()));
    e.emplace_back("minigame.arrow.fired", DumpValue(g.arrowFired));
    e.emplace_back("minigame.arrow.flying", DumpValue(g.shootArrow));
    e.emplace_back("minigame.arrow.hit", DumpValue(g.arrowHit));
    e.emplace_back("minigame.scene.x", round(g.bgx));
    // Target 0 is the target board's centre and target 1 the bullseye's.
    AddTargets(e, {{g.target->x, g.target->y, {}}, {g.bullseye->x, g.bullseye->y, {}}});
}

void AddSquares(Entries& e, const TFindTheBandit& g) {
    e.emplace_back("minigame.bullets", DumpValue(g.bullets));
    e.emplace_back("minigame.canClick", DumpValue(g.canClick));
    e.emplace_back("minigame.wanted", DumpValue(g.banditToFind ? g.banditToFind->face : 0));
    std::vector<TargetState> squares;
    int n = 0;
    // n follows list order, so square.N describes the same square as target.N.
    for (const auto& square : g.banditList->Items()) {
        squares.push_back({square->x, square->y, {}});
        std::string key = "minigame.square." + std::to_string(n++) + ".";
        e.emplace_back(key + "face", DumpValue(square->face));
        e.emplace_back(key + "state", DumpValue(square->showFace));
        e.emplace_back(key + "wanted",
                       DumpValue(g.banditToFind && square->faceImage == g.banditToFind->faceImage ? 1 : 0));
    }
    AddTargets(e, squares);
}

// ---------------------------------------------------------------------------------------------------------
// Aiming

// The first target of a list with its aim point (its centre, or where aimAt puts it) inside the window and
// on the target.
template <typename List, typename AimPoint>
bool AimAtFirst(const List& list, int& x, int& y, AimPoint aimAt) {
    for (const auto& t : list.Items()) {
        // The aim point is truncated to whole pixels before testing, and that same point must lie
        // inside the window and on the target. For example, a centre at (120.7, 80.2) is tested
        // and clicked as (120, 80).
        auto [fx, fy] = aimAt(*t);
        int ax = static_cast<int>(fx), ay = static_cast<int>(fy);
        float px = static_cast<float>(ax), py = static_cast<float>(ay);
        if (!TGunGame::InsideWindow(px, py) || !t->Contains(px, py)) continue;
        x = ax;
        y = ay;
        return true;
    }
    return false;
}
template <typename List> bool AimAtFirst(const List& list, int& x, int& y) {
    // The default aim point is the target's centre.
    return AimAtFirst(list, x, y, [](const auto& t) { return std::pair<float, float>(t.x, t.y); });
}

// The centre of a target of a gun game inside the window; false when none is.
bool AimAtTarget(const TGunGame& game, int& x, int& y) {
    // Only these four game types have targets. Any other gun game returns false, and Aim then
    // shoots at the centre of the window.
    if (auto* g = dynamic_cast<const TMiniGameShootingBags*>(&game)) return AimAtFirst(*g->CashBags, x, y);
    if (auto* g = dynamic_cast<const TCanGame*>(&game)) return AimAtFirst(*g->CanList, x, y);
    if (auto* g = dynamic_cast<const TShootOut*>(&game)) return AimAtFirst(*g->dustrunnerList, x, y);
    if (auto* g = dynamic_cast<const TDuckGame*>(&game)) {
        // The middle of a duck's upper half, the part above the waves.
        auto head = [](const TDuck& duck) { return std::pair<float, float>(duck.x, duck.y - duck.h2 / 2); };
        // Rows are tried in order, and the first row with a duck that passes the window and hit
        // test wins.
        for (const TDuckList* row : DuckRows(*g))
            if (AimAtFirst(*row, x, y, head)) return true;
    }
    return false;
}

// Where an aimed shot goes: a gun game's first target inside the window (its RELOAD button when the gun is
// empty), target practice's SHOOT button once the archer may shoot, find the bandit's first covered square;
// else the window's centre. False while the game wants no click (a reload runs, a square turns).
bool Aim(const TMiniGame& game, int& x, int& y) {
    // Always returns true, so it can end an expression with ||.
    auto centre = [&] {
        x = ScreenWidth / 2;
        y = ScreenHeight / 2;
        return true;
    };
    if (auto* g = dynamic_cast<const TGunGame*>(&game)) {
        // No click at all while reloading, which makes Shoot wait a frame.
        if (g->reloading) return false;
        // The reload button is chosen only once the gun is empty. With bullets left, targets come
        // first and then the window's centre.
        auto reload = g->bullets == 0 && g->Menu ? g->Menu->FindButton("reload") : nullptr;
        if (reload) {
            std::tie(x, y) = ButtonCentre(*reload);
            return true;
        }
        return AimAtTarget(*g, x, y) || centre();
    }
    if (auto* g = dynamic_cast<const TBowGame*>(&game)) {
        auto shoot = g->Menu ? g->Menu->FindButton("shoot") : nullptr;
        if (g->CanShoot() && shoot) {
            std::tie(x, y) = ButtonCentre(*shoot);
            return true;
        }
        return centre();
    }
    if (auto* g = dynamic_cast<const TFindTheBandit*>(&game)) {
        // The bandit game takes no click while canClick is 0, unless its outro runs. With no
        // covered square left, the code falls through to the window's centre.
        if (!g->canClick && !g->OutroAnim->Active) return false;
        for (const auto& square : g->banditList->Items()) {
            if (square->showFace != TBandit::Covered) continue;
            x = static_cast<int>(square->x);
            y = static_cast<int>(square->y);
            return true;
        }
    }
    return centre();
}

// Whether a click now can do what the player means by it. Some games let clicks pass unheard for a moment
// (target practice while the archer walks in, find the bandit while a square turns over); a shot waits then.
bool TakesShot(const TMiniGame& game) {
    // Target practice hears a shot while the target shows or the bow rotates. Find the bandit
    // hears one while canClick is nonzero. Every other game always hears it.
    if (auto* g = dynamic_cast<const TBowGame*>(&game)) return g->showTarget || g->rotateBow;
    if (auto* g = dynamic_cast<const TFindTheBandit*>(&game)) return g->canClick != 0;
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// The command

struct Shot {
    int x = 0, y = 0; // where the shot goes
    ScriptClicker clicker;
    bool fired = false;
    int waited = 0;
    // Set only by "shoot all". It keeps the command running after each release and raises the time
    // limit.
    bool all = false; // "shoot all": aimed shots until the game has gone
};

// Accepts "shoot" (aimed once), "shoot X Y" (once at that point) and "shoot all". Any other
// two-word form, or a count of words other than 1, 2 or 3, fails.
ScriptStep Shoot(ScriptCall& call) {
    static Shot s;
    if (call.frame == 0) {
        s = Shot{};
        s.all = call.words.size() == 2 && call.words[1] == "all";
        if (call.words.size() != 1 && call.words.size() != 3 && !s.all) {
            call.error = "'shoot' takes X and Y, 'all' or nothing";
            return ScriptStep::Fail;
        }
        // Only the three-word form parses coordinates. The other forms leave x and y at 0 until
        // Aim sets them.
        if (call.words.size() == 3 && (!ParseWhole(call.words[1], s.x) || !ParseWhole(call.words[2], s.y))) {
            call.error = "'shoot' needs whole numbers, got '" + call.words[1] + " " + call.words[2] + "'";
            return ScriptStep::Fail;
        }
    }
    // After a single shot, the release frame ends the command. With "all", the command keeps going
    // until the game disappears.
    if (s.clicker.ReleaseIfDown()) return s.fired && !s.all ? ScriptStep::Done : ScriptStep::Wait;
    TMiniGame* game = Running();
    // With "all", a game that has gone ends the run Done, including when none was running on frame
    // 0. A single shot needs a game.
    if (!game && s.all) return ScriptStep::Done;
    if (!game) {
        call.error = "'shoot' needs a mini-game on the screen";
        return ScriptStep::Fail;
    }
    // waited is never reset in Shoot. A single shot must therefore find its moment within
    // kMaxWaitFrames, and "shoot all" must see the whole game finish within kMaxGameFrames.
    if (++s.waited > (s.all ? kMaxGameFrames : kMaxWaitFrames)) {
        call.error = "'shoot' waited too long for the mini-game to come into play";
        return ScriptStep::Fail;
    }
    if (AnswerOpenDialog(s.clicker)) return ScriptStep::Wait;
    // Once its run has ended the game ignores clicks, as it would a player's.
    bool ended = game->OutroAnim && game->OutroAnim->Active;
    // With "all", nothing more is clicked once the outro starts; the command waits until Running()
    // finds no game.
    if (ended && s.all) return ScriptStep::Wait;
    if (!game->InPlay() && !ended) return ScriptStep::Wait;
    // After the run has ended, a single shot skips the InPlay and TakesShot checks and clicks
    // anyway.
    if (!ended && !TakesShot(*game)) return ScriptStep::Wait;
    // Given coordinates are clicked as they stand. Otherwise Aim picks the point, and a false from
    // Aim means wait.
    if (call.words.size() != 3 && !Aim(*game, s.x, s.y)) return ScriptStep::Wait;
    s.clicker.Down(s.x, s.y);
    s.fired = true;
    return ScriptStep::Wait;
}
} // namespace

// With no game running, a fixed set of five keys is written: an empty game name and zeros.
// Per-game keys appear only while a game runs.
void AddMiniGameState(Entries& e) {
    const TMiniGame* game = Running();
    if (!game) {
        e.emplace_back("minigame.active", "");
        e.emplace_back("minigame.score", "0");
        e.emplace_back("minigame.time", "0");
        e.emplace_back("minigame.bullets", "0");
        e.emplace_back("minigame.targets", "0");
        return;
    }
    AddFrame(e, *game);
    // Each cast that matches adds its own keys after the shared frame values.
    if (auto* g = dynamic_cast<const TGunGame*>(game)) AddGun(e, *g);
    if (auto* g = dynamic_cast<const TMiniGameShootingBags*>(game)) AddListTargets(e, *g->CashBags);
    if (auto* g = dynamic_cast<const TCanGame*>(game)) AddCans(e, *g);
    if (auto* g = dynamic_cast<const TDuckGame*>(game)) AddDucks(e, *g);
    if (auto* g = dynamic_cast<const TShootOut*>(game)) AddFigures(e, *g);
    if (auto* g = dynamic_cast<const TBowGame*>(game)) AddBow(e, *g);
    if (auto* g = dynamic_cast<const TFindTheBandit*>(game)) AddSquares(e, *g);
}

// Registered under the same name that RemoveMiniGameCommands removes.
void AddMiniGameCommands() {
    ScriptRunner::AddCommand("shoot", Shoot);
}

void RemoveMiniGameCommands() {
    ScriptRunner::RemoveCommand("shoot");
}
