/*
 * Fills the harness's state dump with the card table, the player record, the saved progress, the
 * stage map and the open stage dialogs, and adds four script commands that drive the game through
 * real clicks and keys. Each command is called once per frame with a ScriptCall: on frame 0 it
 * resets its function-local static state and checks its words, and on later frames it returns
 * Wait, Done, or Fail with call.error set. A click is a Down on one frame and its release, through
 * ReleaseIfDown, at the start of the next call, before any other check. Because the state is
 * static, a call on frame 0 wipes whatever an earlier call of the same command left.
 * AddCardGameCommands and RemoveCardGameCommands add and remove all four names together.
 */
#include "harness/CardsProbe.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "cards/StageDialogs.h"
#include "cards/TBulletList.h"
#include "cards/TCardList.h"
#include "cards/TDialogBonus.h"
#include "cards/TDialogObjective.h"
#include "cards/TGameScreen.h"
#include "cards/THand.h"
#include "cards/TKeptRound.h"
#include "cards/TLevelCompleteScreen.h"
#include "cards/TLevelSelectScreen.h"
#include "cards/TPile.h"
#include "cards/TPlayer.h"
#include "cards/TRoundKeys.h"
#include "gfx/TAnimation.h"
#include "gfx/TGameFade.h"
#include "harness/ProbeHelpers.h"
#include "harness/ScriptClicker.h"
#include "harness/ScriptRunner.h"
#include "harness/TableOnShow.h"
#include "ui/TDialogOK.h"
#include "ui/TLabel.h"
#include "ui/TMenu.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

namespace {
using Entries = StateDump::Entries;

// Joins value, suit, face-down flag and move state with '/', so each card in a column's list reads
// as four slash-separated fields.
std::string CardText(const TCard& c) {
    return std::to_string(c.value) + "/" + c.suit + "/" + std::to_string(c.isFaceDown) + "/" +
           std::to_string(c.moveCard);
}

void AddPoint(Entries& e, const std::string& prefix, float x, float y) {
    e.emplace_back(prefix + "x", DumpValue(static_cast<int>(std::lround(x))));
    e.emplace_back(prefix + "y", DumpValue(static_cast<int>(std::lround(y))));
}

// Writes the game.* keys in a fixed order. Missing objects give fixed values rather than skipped
// keys: a highlight of -1 without RoundKeys, a stock top at (0,0) when deckIndex holds no card,
// and a pile top of value -1 with an empty suit when there is no discard card.
void AddTable(Entries& e, TGameScreen& g) {
    e.emplace_back("game.deckIndex", DumpValue(g.deckIndex));
    e.emplace_back("game.NoCardsLeft", DumpValue(g.NoCardsLeft));
    e.emplace_back("game.highlight", DumpValue(g.RoundKeys ? g.RoundKeys->Shown() : -1));
    e.emplace_back("game.specialValue", DumpValue(g.SpecialValue()));
    e.emplace_back("game.intro", DumpValue(g.IntroAnim && g.IntroAnim->Active ? 1 : 0));
    e.emplace_back("game.outro", DumpValue(g.OutroAnim && g.OutroAnim->Active ? 1 : 0));
    e.emplace_back("game.miniGameActive", DumpValue(g.MiniGameActive()));
    e.emplace_back("game.resumed", DumpValue(g.resumed));
    e.emplace_back("game.objectiveCash", DumpValue(g.objectiveCash));
    e.emplace_back("game.objectivePerfect", DumpValue(g.objectivePerfect));
    e.emplace_back("game.objectiveTriggerHappy", DumpValue(g.objectiveTriggerHappy));
    e.emplace_back("game.stock.count", DumpValue(g.Cards->getNumberOfCards()));
    // GetCardAt is asked for the card at deckIndex. When it returns null (for instance when
    // deckIndex is -1), the point is written as 0,0.
    auto top = g.Cards->GetCardAt(g.deckIndex);
    AddPoint(e, "game.stock.top.", top ? top->x : 0, top ? top->y : 0);
    e.emplace_back("game.pile.count", DumpValue(g.DiscardPile->getNumberOfCardsOnPile()));
    auto pile = g.DiscardPile->findCurrentDiscardCard();
    e.emplace_back("game.pile.top.value", DumpValue(pile ? pile->value : -1));
    e.emplace_back("game.pile.top.suit", pile ? pile->suit : std::string());
    for (int j = 0; j < TGameScreen::kColumns; j++) {
        const std::string p = "game.column." + std::to_string(j) + ".";
        auto& hand = g.hands[j];
        // A column with no hand counts as empty: count 0, point (0,0) and an empty card list.
        auto cards = hand ? hand->cards->Items() : std::vector<std::shared_ptr<TCard>>();
        e.emplace_back(p + "count", DumpValue(static_cast<int>(cards.size())));
        // The exposed card is taken to be the last item of the column's list. Its position is what
        // NextMove clicks for that column.
        auto exposed = cards.empty() ? nullptr : cards.back();
        AddPoint(e, p, exposed ? exposed->x : 0, exposed ? exposed->y : 0);
        std::string list;
        for (auto& c : cards)
            list += (list.empty() ? "" : " ") + CardText(*c);
        e.emplace_back(p + "cards", list);
    }
    // 1 when the cards on show lie as the rules' table says (always, once the table has settled).
    e.emplace_back("game.table.agrees", DumpValue(TableOnShow(g) == g.Rules.table ? 1 : 0));
    // Stays empty unless a hints dialog with a caption exists, so the key is always present.
    std::string hint;
    if (g.DialogHints && g.DialogHints->Caption) hint = g.DialogHints->Caption->Text;
    e.emplace_back("game.hint", hint);
    // The round as the game would keep it now (TKeptRound's file, in hexadecimal), while it is on show.
    if (Game && Game->CurrentTScreen == GameScreen) {
        TKeptRound kept;
        g.CaptureRound(kept);
        static const char digits[] = "0123456789abcdef";
        std::string hex;
        for (unsigned char b : kept.Encode()) {
            hex += digits[b >> 4];
            hex += digits[b & 15];
        }
        e.emplace_back("game.kept", hex);
    }
}

// Writes the integer counters under "player.", then bonus formatted with one decimal (1 gives
// "1.0"), then TimeTaken as a double. Each bullet on show follows with its rounded position, its
// value and whether it rests.
void AddPlayer(Entries& e, TPlayer& p) {
    const std::pair<const char*, int> ints[] = {
        {"Level", p.Level},
        {"Unlocked", p.Unlocked},
        {"Score", p.Score},
        {"RoundScore", p.RoundScore},
        {"runTotal", p.runTotal},
        {"bestRunTotal", p.bestRunTotal},
        {"canClick", p.canClick},
        {"noOfRoundBullets", p.noOfRoundBullets},
        {"noOfPefects", p.noOfPefects},
        {"noOfMisfiresRound", p.noOfMisfiresRound},
        {"noOfBulletsFiredRound", p.noOfBulletsFiredRound},
    };
    for (const auto& [name, value] : ints)
        e.emplace_back(std::string("player.") + name, DumpValue(value));
    // Holds one decimal of the bonus. %.1f of an ordinary bonus value fits well within 16
    // characters, and snprintf truncates rather than overruns.
    char bonus[16];
    std::snprintf(bonus, sizeof bonus, "%.1f", static_cast<double>(p.bonus));
    e.emplace_back("player.bonus", bonus);
    e.emplace_back("player.TimeTaken", DumpValue(static_cast<double>(p.TimeTaken)));
    auto bullets = p.bulletList->Items();
    e.emplace_back("player.bullets.count", DumpValue(static_cast<int>(bullets.size())));
    for (size_t i = 0; i < bullets.size(); i++) {
        const std::string prefix = "player.bullet." + std::to_string(i) + ".";
        AddPoint(e, prefix, bullets[i]->x, bullets[i]->y);
        e.emplace_back(prefix + "value", DumpValue(bullets[i]->value));
        // A bullet counts as resting when its vertical speed is exactly 0. Fire uses the same test
        // to pick the bullet it clicks.
        e.emplace_back(prefix + "resting", DumpValue(bullets[i]->dy == 0 ? 1 : 0));
    }
}

// Copies the saved counters under "save.", then one locked flag and one bought flag per shop slot,
// indexed 0 to TSaveData::ShopItems - 1.
void AddSave(Entries& e, const TSaveData& s) {
    const std::pair<const char*, int> ints[] = {
        {"noOfBullets", s.noOfBullets},
        {"noOfShopItems", s.noOfShopItems},
        {"round", s.round},
        {"showHints", s.showHints},
        {"reloadTimer", s.reloadTimer},
        {"triggerHappyHint", s.triggerHappyHint},
        {"bulletCardHint", s.bulletCardHint},
        {"StageStartScore", s.StageStartScore},
        {"bestTriggerHappy", s.bestTriggerHappy},
        {"roundsPlayed", s.roundsPlayed},
        {"totalTime", s.totalTime},
        {"fastestRound", s.fastestRound},
        {"noOfPerfects", s.noOfPerfects},
        {"bulletsFired", s.bulletsFired},
        {"highestRoundCash", s.highestRoundCash},
        {"noOfMisfires", s.noOfMisfires},
    };
    for (const auto& [name, value] : ints)
        e.emplace_back(std::string("save.") + name, DumpValue(value));
    // The keys are save.shopItemLocked.i and save.shopItemBought.i for every slot, bought or not.
    for (int i = 0; i < TSaveData::ShopItems; i++) {
        e.emplace_back("save.shopItemLocked." + std::to_string(i), DumpValue(s.shopItemLocked[i]));
        e.emplace_back("save.shopItemBought." + std::to_string(i), DumpValue(s.shopItemBought[i]));
    }
}

// ---------------------------------------------------------------------------------------------------------
// Commands

bool RoundIsCurrent() {
    // Requires the game screen to be the current one and to hold an IntroAnim object. Whether that
    // animation is running is not checked here.
    return GameScreen && Game && Game->CurrentTScreen == GameScreen && GameScreen->IntroAnim;
}

// The round counts as over while its outro animation runs. A missing OutroAnim means not over.
bool RoundOver(TGameScreen& g) {
    return g.OutroAnim && g.OutroAnim->Active;
}

// Where the next move clicks: a playable exposed card, the top stock card or the finish button.
bool NextMove(TGameScreen& g, int& x, int& y) {
    // The order of the search below sets what "play" does. First comes the first column, left to
    // right, whose exposed card rests and is playable on the pile top. Then the stock card at
    // deckIndex. Last comes the finish button, but only when NoCardsLeft is set and deckIndex is
    // -1. Without a pile top, no column card qualifies.
    auto pile = g.DiscardPile->findCurrentDiscardCard();
    for (auto& hand : g.hands) {
        auto card = hand ? hand->ExposedCard() : nullptr;
        if (card && pile && card->moveCard == TCard::Resting && IsPlayable(*card, *pile)) {
            // Positions are truncated, not rounded, so a card at 120.7 is clicked at 120.
            x = static_cast<int>(card->x);
            y = static_cast<int>(card->y);
            return true;
        }
    }
    if (auto top = g.Cards->GetCardAt(g.deckIndex)) {
        x = static_cast<int>(top->x);
        y = static_cast<int>(top->y);
        return true;
    }
    auto button = g.Menu ? g.Menu->FindButton("FinishLevelButton") : nullptr;
    if (g.NoCardsLeft && g.deckIndex == -1 && button) {
        std::tie(x, y) = ButtonCentre(*button);
        return true;
    }
    return false;
}

// Shared by play, fire and answer. movesLeft counts moves still to make; answer uses it only as a
// flag that a dialog was answered. waited counts frames since the last move and is compared
// against kMaxWaitFrames.
struct MoveState {
    ScriptClicker clicker;
    int movesLeft = 0;
    int waited = 0;
};

// The next move from the keyboard, one key per call: the highlight is shown and moved to the first
// column with a playable card, which Up plays; else Down turns the stock, else F presses the finish
// button. True when the key made the move (not only moved the highlight); false with nothing pressed
// when no move is left.
bool NextMoveByKey(TGameScreen& g, ScriptClicker& clicker, bool& moved) {
    // moved is cleared first, so a return of false, or a Right press that only walks the
    // highlight, leaves it false.
    moved = false;
    auto pile = g.DiscardPile->findCurrentDiscardCard();
    for (int column = 0; column < TGameScreen::kColumns; column++) {
        auto card = g.hands[column] ? g.hands[column]->ExposedCard() : nullptr;
        if (!card || !pile || card->moveCard != TCard::Resting || !IsPlayable(*card, *pile)) continue;
        // Shown() is the highlighted column index. It must equal this column before Up plays it;
        // otherwise Right is pressed and the next call looks again.
        const int shown = g.RoundKeys->Shown();
        if (shown == column) {
            clicker.Press(TRoundKeys::kUp);
            moved = true;
        } else {
            // The first Right shows the highlight; the next ones walk it round to the column.
            clicker.Press(TRoundKeys::kRight);
        }
        return true;
    }
    // Down is chosen only when no column has a playable resting card, matching the click order of
    // NextMove.
    if (g.Cards->GetCardAt(g.deckIndex)) {
        clicker.Press(TRoundKeys::kDown);
        moved = true;
        return true;
    }
    if (g.NoCardsLeft && g.deckIndex == -1 && g.Menu && g.Menu->FindButton("FinishLevelButton")) {
        clicker.Press(TRoundKeys::kF);
        moved = true;
        return true;
    }
    return false;
}

// Accepts "play", "play N" and "play N keys". Each frame runs its checks in a set order: release a
// held click, then stop when the round is gone, over or in a mini-game, then time out, then wait
// for dialogs and a settled table, and only then make the next move. For example, "play 3" makes
// three moves, each followed by a release frame and by waiting for TableWaits.
ScriptStep Play(ScriptCall& call) {
    static MoveState s;
    if (call.frame == 0) {
        s = MoveState{};
        s.movesLeft = 1;
        // movesLeft starts at 1 for a bare "play". A negative or non-numeric N fails. "play 0" is
        // accepted and ends Done once the table first settles, with no move made.
        if (call.words.size() > 1 && (!ParseWhole(call.words[1], s.movesLeft) || s.movesLeft < 0)) {
            call.error = "'play' needs a whole number of moves, got '" + call.words[1] + "'";
            return ScriptStep::Fail;
        }
        if (call.words.size() > 2) {
            if (call.words[2] != "keys" || call.words.size() > 3) {
                call.error = "'play N keys' is the only form with more than a number of moves";
                return ScriptStep::Fail;
            }
            s.clicker.keys = true;
        }
        if (!RoundIsCurrent()) {
            call.error = "'play' needs a round of the card game on the screen";
            return ScriptStep::Fail;
        }
    }
    // Comes before every other check, so the release of a click always happens on the frame after
    // its Down, even if the round ends in between.
    if (s.clicker.ReleaseIfDown()) return ScriptStep::Wait;
    if (!RoundIsCurrent()) return ScriptStep::Done;
    auto& g = *GameScreen;
    if (RoundOver(g)) return ScriptStep::Done;
    // A special card has landed: its mini-game is for the script to play (shoot).
    if (g.MiniGameActive()) return ScriptStep::Done;
    // waited resets only after a move is made. The limit therefore bounds the frames spent on
    // dialogs and settling between two moves, counting the dialog-answering frames too.
    if (++s.waited > kMaxWaitFrames) {
        call.error = "'play' waited too long for the table to settle";
        return ScriptStep::Fail;
    }
    // An open dialog is answered before the table is looked at. Either one makes this frame a
    // Wait.
    if (AnswerOpenDialog(s.clicker) || !TableWaits(g)) return ScriptStep::Wait;
    if (s.movesLeft <= 0) return ScriptStep::Done;
    if (s.clicker.keys) {
        bool moved = false;
        if (!NextMoveByKey(g, s.clicker, moved)) return ScriptStep::Done;
        // Only a key that made a move uses one up. A Right press that merely moved the highlight
        // still resets the wait, so walking the highlight cannot time out.
        if (moved) s.movesLeft--;
        s.waited = 0;
        return ScriptStep::Wait;
    }
    int x = 0, y = 0;
    if (!NextMove(g, x, y)) return ScriptStep::Done;
    // Only the press happens here. ReleaseIfDown lifts the button on the next frame, and the move
    // is counted now.
    s.clicker.Down(x, y);
    s.movesLeft--;
    s.waited = 0;
    return ScriptStep::Wait;
}

// Makes exactly one shot. movesLeft is 1 until the bullet is clicked and 0 afterwards. After the
// click, the following frames release the button, answer dialogs and wait for the table to settle
// before ending Done.
ScriptStep Fire(ScriptCall& call) {
    static MoveState s;
    if (call.frame == 0) {
        s = MoveState{};
        s.movesLeft = 1;
        if (!RoundIsCurrent()) {
            call.error = "'fire' needs a round of the card game on the screen";
            return ScriptStep::Fail;
        }
    }
    if (s.clicker.ReleaseIfDown()) return ScriptStep::Wait;
    if (!RoundIsCurrent()) return ScriptStep::Done;
    auto& g = *GameScreen;
    if (++s.waited > kMaxWaitFrames) {
        call.error = "'fire' waited too long for the table to settle";
        return ScriptStep::Fail;
    }
    if (AnswerOpenDialog(s.clicker) || !TableWaits(g)) return ScriptStep::Wait;
    if (s.movesLeft <= 0) return ScriptStep::Done;
    // Checked only while the shot is still to be made. A round that ends because of the shot
    // therefore ends Done, while a round already over before it fails.
    if (RoundOver(g)) {
        call.error = "'fire' after the round has ended";
        return ScriptStep::Fail;
    }
    // Clicks the first bullet in list order whose dy is 0, at its truncated position. Moving
    // bullets are skipped.
    for (auto& b : g.Player->bulletList->Items()) {
        if (b->dy != 0) continue;
        s.clicker.Down(static_cast<int>(b->x), static_cast<int>(b->y));
        s.movesLeft = 0;
        s.waited = 0;
        return ScriptStep::Wait;
    }
    call.error = "'fire' found no bullet to fire";
    return ScriptStep::Fail;
}
// Answers the open dialogs one after another, each once it has come in, until none is left. Waits a few
// frames for one to open (a click that opens dialogs is taken in the next tick).
ScriptStep Answer(ScriptCall& call) {
    // movesLeft is 0 until the first dialog is answered and 1 after. waited is never reset, so the
    // whole run, however many dialogs come, must finish within kMaxWaitFrames.
    static MoveState s;
    constexpr int kGraceFrames = 10;
    if (call.frame == 0) s = MoveState{};
    if (s.clicker.ReleaseIfDown()) return ScriptStep::Wait;
    if (++s.waited > kMaxWaitFrames) {
        call.error = "'answer' waited too long for the dialogs to close";
        return ScriptStep::Fail;
    }
    if (AnswerOpenDialog(s.clicker)) {
        s.movesLeft = 1;
        return ScriptStep::Wait;
    }
    // The grace period applies only while no dialog has been answered yet. If none ever opens,
    // frames 0 to 9 return Wait and frame 10 returns Done. Once one has been answered, the first
    // frame with none open ends the command.
    if (s.movesLeft == 0 && call.frame < kGraceFrames) return ScriptStep::Wait;
    return ScriptStep::Done;
}

// ---------------------------------------------------------------------------------------------------------
// The stage map

// Markers inside this part of the screen are clicked; the map scrolls while the pointer is within 80 pixels
// of an edge, and the buttons sit along the bottom.
constexpr int kLeft = 100, kTop = 100, kRight = 700, kBottom = 480;

// Chooses stage N on the map as a player does: the pointer held at an edge scrolls the map until the marker
// shows, then a click on it.
ScriptStep StageCommand(ScriptCall& call) {
    // The static stage, waited and clicked survive between frames and are reset on frame 0.
    // clicked is an int used as a flag.
    static ScriptClicker clicker;
    static int stage = 0, waited = 0, clicked = 0;
    if (call.frame == 0) {
        clicker = ScriptClicker{};
        waited = clicked = 0;
        // Exactly one word after "stage", a whole number from 1 to 10; anything else fails before
        // the screen is checked.
        if (call.words.size() != 2 || !ParseWhole(call.words[1], stage) || stage < 1 || stage > 10) {
            call.error = "'stage' needs a stage from 1 to 10";
            return ScriptStep::Fail;
        }
        if (!LevelSelectScreen || Game->CurrentTScreen != LevelSelectScreen) {
            call.error = "'stage' needs the stage map on the screen";
            return ScriptStep::Fail;
        }
    }
    // After the marker is clicked, one frame releases the button and the next returns Done.
    if (clicker.ReleaseIfDown()) return ScriptStep::Wait;
    if (clicked) return ScriptStep::Done;
    // waited is never reset here, so the whole scroll plus the click must fit in kMaxWaitFrames.
    if (++waited > kMaxWaitFrames) {
        call.error = "'stage' could not reach the marker of stage " + call.words[1];
        return ScriptStep::Fail;
    }
    auto& map = *LevelSelectScreen;
    // Does nothing while a screen fade or the map's zoom runs. The marker is not yet at its final
    // place then.
    if (Game->GameFade->Active || (map.Zoom && map.Zoom->Active)) return ScriptStep::Wait;
    float x = 0, y = 0;
    map.MarkerScreenPosition(stage, x, y);
    // The marker's screen position is rounded to whole pixels before being tested against the
    // click rectangle, whose bounds are inclusive.
    const int mx = static_cast<int>(std::lround(x)), my = static_cast<int>(std::lround(y));
    if (mx >= kLeft && mx <= kRight && my >= kTop && my <= kBottom) {
        clicker.Down(mx, my);
        clicked = 1;
        return ScriptStep::Wait;
    }
    // Held at the edge towards the marker, the pointer scrolls the map.
    const int px = mx < kLeft ? 10 : mx > kRight ? 790 : 400;
    // Each axis is handled on its own. For example, a marker at (850, 300) lies right of kRight
    // but within the vertical bounds, so the pointer goes to (790, 300). A marker at (50, 520)
    // sends it to (10, 590). The pointer only moves, with no button pressed, and the next frame
    // measures the marker again.
    const int py = my < kTop ? 10 : my > kBottom ? 590 : 300;
    ScriptMouseMove(px, py);
    return ScriptStep::Wait;
}

// ---------------------------------------------------------------------------------------------------------
// The stages

struct OpenDialog {
    // A raw pointer taken from a shared_ptr that the screen objects keep. It is used only within
    // AddStageState, to find the dialog's OK button.
    const TDialog* dialog;
    std::string title, text;
};

template <typename Dialog>
void AddIfOpen(std::vector<OpenDialog>& list, const std::shared_ptr<Dialog>& dialog, const std::string& title,
               const std::string& text) {
    // Only a dialog that exists and is active is listed, so list order is the order of the calls
    // that add to it.
    if (dialog && dialog->Active) list.push_back({dialog.get(), title, text});
}

void AddBonus(std::vector<OpenDialog>& list, const std::shared_ptr<TDialogBonus>& dialog) {
    // Bonus dialogs supply their own title and text. A null one is skipped before its fields are
    // read.
    if (dialog) AddIfOpen(list, dialog, dialog->title, dialog->text);
}
} // namespace

// Adds nothing without a game screen. With one, the table, the player and the player's saved data
// follow in that order.
void AddCardGameState(Entries& e) {
    if (!GameScreen) return;
    AddTable(e, *GameScreen);
    AddPlayer(e, *GameScreen->Player);
    AddSave(e, GameScreen->Player->SaveData);
}

// Adds nothing without the map. Markers run from stage 1 to Coords.size(), each with its rounded
// centre, state text, lit flag and two rectangles.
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
        e.emplace_back(p + "lit", DumpValue(s.MarkerLit(stage) ? 1 : 0));
        // The marker's and the label's rectangles on the screen.
        for (auto [name, r] :
             {std::pair{"marker", s.MarkerScreenRect(stage)}, {"label", s.LabelScreenRect(stage)}}) {
            const std::string q = "stage." + std::string(name) + "." + std::to_string(stage) + ".";
            e.emplace_back(q + "left", DumpValue(static_cast<double>(r.x)));
            e.emplace_back(q + "top", DumpValue(static_cast<double>(r.y)));
            e.emplace_back(q + "w", DumpValue(static_cast<double>(r.w)));
            e.emplace_back(q + "h", DumpValue(static_cast<double>(r.h)));
        }
    }
}

void AddStageState(Entries& e) {
    if (!GameScreen) return;
    auto& g = *GameScreen;
    auto add = [&e](const std::string& key, int value) { e.emplace_back("stage." + key, DumpValue(value)); };
    add("objectiveCash", g.objectiveCash);
    add("objectivePerfect", g.objectivePerfect);
    add("objectiveTriggerHappy", g.objectiveTriggerHappy);
    e.emplace_back("stage.objective",
                   ObjectiveText(g.objectiveCash, g.objectivePerfect, g.objectiveTriggerHappy));
    add("StageStartScore", g.Player->SaveData.StageStartScore);

    std::vector<OpenDialog> open;
    if (g.ObjectiveDialog) AddIfOpen(open, g.ObjectiveDialog, "STAGE OBJECTIVE", g.ObjectiveDialog->text);
    for (auto* d : {&g.stageCompleteDialog, &g.BonusDialog, &g.itemDialog})
        AddBonus(open, *d);
    // The level complete values and its dialogs are added only when that screen object exists,
    // whether or not it is showing.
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
        // Formatted like player.bonus, one decimal, so a bonus of 1 gives "1.0".
        char bonus[16];
        std::snprintf(bonus, sizeof bonus, "%.1f", static_cast<double>(lc->bonus));
        e.emplace_back("stage.bonus", bonus);
        for (auto* d : {&lc->stageCompleteDialog, &lc->BonusDialog, &lc->itemDialog})
            AddBonus(open, *d);
    }
    add("dialogs", static_cast<int>(open.size()));
    for (size_t i = 0; i < open.size(); i++) {
        const std::string p = "stage.dialog." + std::to_string(i) + ".";
        e.emplace_back(p + "title", open[i].title);
        e.emplace_back(p + "text", open[i].text);
        auto ok = open[i].dialog->Menu ? open[i].dialog->Menu->FindButton("OK") : nullptr;
        // A dialog without a menu or an "OK" button reports its OK centre as 0,0.
        const auto [x, y] = ok ? ButtonCentre(*ok) : std::pair<int, int>(0, 0);
        e.emplace_back(p + "ok.x", DumpValue(x));
        e.emplace_back(p + "ok.y", DumpValue(y));
    }
}

// The names here must match those removed in RemoveCardGameCommands.
void AddCardGameCommands() {
    ScriptRunner::AddCommand("play", Play);
    ScriptRunner::AddCommand("fire", Fire);
    ScriptRunner::AddCommand("answer", Answer);
    ScriptRunner::AddCommand("stage", StageCommand);
}

void RemoveCardGameCommands() {
    for (const char* name : {"play", "fire", "answer", "stage"})
        ScriptRunner::RemoveCommand(name);
}
