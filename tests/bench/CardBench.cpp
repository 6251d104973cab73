// Prints what the card game costs on the software renderer: one frame of its busiest moment (a Perfect
// round's fireworks at 1200 sparks over the whole table and HUD), the table in play and at rest, and one
// logic tick of play with the whole table moving. Every scene runs the game's logic each frame as a
// player's session does, so a frame is drawn again only when what it shows changed; the frames the
// display could reuse are counted beside the figures. The figures are measured, not asserted.
#include "../bench/SceneTimes.h"
#include "../cards/CardGameWorld.h"
#include "app/Globals.h"
#include "cards/TCardList.h"
#include "cards/TGameScreen.h"
#include "cards/THand.h"
#include "cards/TPlayer.h"
#include "gfx/TAnimation.h"
#include "gfx/TGameFade.h"
#include "gfx/TParticleList.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/SdlDisplay.h"
#include "screens/GameSetup.h"
#include "ui/TMousePointer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The round's opening dialogs (the welcome hint, the objective) taken as seen: they would hold the table.
void OpenTable(TGameScreen& g) {
    g.IntroAnim->Clear();
    g.shownhints = 1;
    g.shownObjective = 1;
    g.DialogHints.reset();
    g.ObjectiveDialog.reset();
}

void StartTable() {
    // Special cards spin off at once: a mini-game would hold the table for its whole run.
    GameScreen->MiniGames.assign(TGameScreen::kMiniGames, nullptr);
    auto screen = StartRound("Bench", 1, 1);
    GameScreen->Player->SaveData.showHints = 0;
    GameScreen->Player->SaveData.noOfBullets = 5;
    GameScreen->Player->WriteProfile(Game->CurrentProfile.get());
    screen->Load();
    screen->Start();
    Game->GameFade->Finish();
    OpenTable(*GameScreen);
}

// Logic ticks owed for one frame at 60 frames a second (200 ticks a second).
void FrameOfLogic(TGameScreen& g) {
    for (double owed = 200.0 / 60.0; owed > 0; owed -= 1.0) {
        Game->FixedRateLogic.SetDelta(static_cast<float>(owed < 1 ? owed : 1.0));
        g.Logic();
    }
}

// The pointer's place in frame f of a sweep over the table: to and fro across it, down through the
// columns and back, so hovering changes as a player's pointer does.
void SweepPointer(int f) {
    const int across = f % 240 < 120 ? f % 120 : 119 - f % 120;
    Game->Mouse->x = 40 + across * 6;
    Game->Mouse->y = 120 + (f / 7) % 60 * 6;
}

// The frames the display reused so far (software renderer), -1 where it cannot tell.
long Reused() {
    auto* sdl = dynamic_cast<platform::SdlDisplay*>(&platform::Services().display());
    return sdl ? sdl->FramesReused() : -1;
}

void PrintReused(const char* scene, long before, int frames) {
    std::printf("cards-bench: %s: %ld of %d frames showed no change and were reused\n", scene,
                Reused() - before, frames);
}

// Every column card turning over, a column card and a stock card on their way to the pile.
void SetTableMoving(TGameScreen& g) {
    for (auto& h : g.hands)
        for (auto& c : h->cards->Items()) {
            c->isFaceDown = 1;
            c->TurnFaceUpFlag = 1;
            c->SetScaleXY(1, 1);
        }
    if (auto top = g.Cards->GetCardAt(g.deckIndex)) top->moveCard = TCard::TurnedFromStock;
    for (auto& h : g.hands)
        if (auto e = h->ExposedCard()) {
            e->moveCard = TCard::ToPile;
            break;
        }
    g.Player->canClick = 0;
}

void Tick() {
    Game->FixedRateLogic.SetDelta(1.0f);
    GameScreen->Logic();
}

} // namespace

int main(int argc, char** argv) {
    int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 600;
    CardGameWorld world;
    if (!world.Open(DUSTRUNNER_DATA_DIR, true)) {
        std::fprintf(stderr, "cards-bench: no data folder at %s\n", DUSTRUNNER_DATA_DIR);
        return 1;
    }
    platform::Rng().Seed(1);
    // Frames are measured unpaced: what drawing and presenting cost, not the wait for the next one.
    FlipSync = 0;
    StartTable();
    auto& g = *GameScreen;

    // Keeping the round: the table captured and written to its file as one step (flushed to disk).
    std::vector<double> keeps;
    for (int i = 0; i < 200; i++) {
        double t0 = NowMs();
        g.KeepRound();
        keeps.push_back(NowMs() - t0);
    }
    std::sort(keeps.begin(), keeps.end());
    std::printf(
        "cards-bench: keeping the round: median %.3f ms, slowest tenth from %.3f ms (target median at "
        "most 1 ms)\n",
        keeps[keeps.size() / 2], keeps[keeps.size() * 9 / 10]);

    // Ticks of play with the table moving: 40 stretches of 30 ticks, a fresh deal every 10.
    double tickMs = 0;
    long ticks = 0;
    for (int stretch = 0; stretch < 40; stretch++) {
        if (stretch % 10 == 0) {
            g.LevelStart();
            OpenTable(g);
        }
        SetTableMoving(g);
        double t0 = NowMs();
        for (int i = 0; i < 30; i++)
            Tick();
        tickMs += NowMs() - t0;
        ticks += 30;
    }
    std::printf("cards-bench: one tick of play, whole table moving: %.4f ms (target at most 0.05 ms)\n",
                tickMs / ticks);

    // The table and HUD at rest with the pointer still: a static screen.
    g.LevelStart();
    OpenTable(g);
    Game->Mouse->x = 20;
    Game->Mouse->y = 580;
    SceneTimes still;
    long reused = Reused();
    for (int f = 0; f < frames; f++) {
        double t0 = NowMs();
        FrameOfLogic(g);
        Game->ScreenDraw();
        still.Add(NowMs() - t0);
    }
    PrintReused("static-screen", reused, frames);
    still.Print("static-screen");

    // The full table in play: every column card turning, cards on their way to the pile, the pointer
    // sweeping over the table.
    SceneTimes table;
    reused = Reused();
    for (int f = 0; f < frames; f++) {
        if (f % 30 == 0) SetTableMoving(g);
        SweepPointer(f);
        double t0 = NowMs();
        FrameOfLogic(g);
        Game->ScreenDraw();
        table.Add(NowMs() - t0);
    }
    PrintReused("card-table", reused, frames);
    table.Print("card-table");
    g.LevelStart();
    OpenTable(g);

    // A Perfect round: the last card off the table starts the outro and its fireworks, kept at 1200
    // sparks, over the table and HUD.
    for (auto& h : g.hands)
        h->RemoveAllCards();
    g.Player->canClick = 1;
    Tick();
    if (!g.OutroAnim->Active)
        std::printf("cards-bench: the Perfect outro did not start (fade %d, intro %d, perfect %d)\n",
                    Game->GameFade->Active, g.IntroAnim->Active, g.Player->noOfPefects);
    double logicMs = 0, drawMs = 0;
    long sparks = 0;
    SceneTimes fireworks;
    const double ticksPerFrame = 200.0 / 60.0;
    reused = Reused();
    for (int f = 0; f < frames; f++) {
        while (g.FWParticles->Count() < 1200)
            g.FWParticlesMake(static_cast<float>(platform::Rng().Int(200, 600)),
                              static_cast<float>(platform::Rng().Int(100, 400)), g.sparki, g.no_sparks);
        double t0 = NowMs();
        FrameOfLogic(g);
        double t1 = NowMs();
        sparks += static_cast<long>(g.FWParticles->Count());
        Game->ScreenDraw();
        drawMs += NowMs() - t1;
        logicMs += t1 - t0;
        fireworks.Add(NowMs() - t0);
    }
    PrintReused("fireworks", reused, frames);
    std::printf("cards-bench: Perfect fireworks, %.0f sparks a frame over the table, %d frames\n",
                static_cast<double>(sparks) / frames, frames);
    std::printf("  logic (%.2f ticks a frame): %.3f ms per frame\n", ticksPerFrame, logicMs / frames);
    std::printf("  draw and present:           %.3f ms per frame\n", drawMs / frames);
    std::printf("  frame:                      %.3f ms (target at most 4 ms)\n", (logicMs + drawMs) / frames);
    fireworks.Print("fireworks");
    world.Close();
    return 0;
}
