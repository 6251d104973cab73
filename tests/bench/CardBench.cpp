// Prints what the card game costs on the software renderer: one frame of its busiest moment (a Perfect
// round's fireworks at 1200 sparks over the whole table and HUD) and one logic tick of play with the
// whole table moving. The figures are measured, not asserted.
#include "../cards/CardGameWorld.h"
#include "app/Globals.h"
#include "cards/TCardList.h"
#include "cards/TGameScreen.h"
#include "cards/THand.h"
#include "cards/TPlayer.h"
#include "gfx/TAnimation.h"
#include "gfx/TGameFade.h"
#include "gfx/TParticleList.h"
#include "platform/Random.h"
#include "screens/GameSetup.h"
#include "../bench/SceneTimes.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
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
    GameScreen->IntroAnim->Clear();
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

    // Ticks of play with the table moving: 40 stretches of 30 ticks, a fresh deal every 10.
    double tickMs = 0;
    long ticks = 0;
    for (int stretch = 0; stretch < 40; stretch++) {
        if (stretch % 10 == 0) {
            g.LevelStart();
            g.IntroAnim->Clear();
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

    // The table and HUD at rest: a static screen, drawn again and again without a change.
    SceneTimes still;
    for (int f = 0; f < frames; f++) {
        double t0 = NowMs();
        Game->ScreenDraw();
        still.Add(NowMs() - t0);
    }
    still.Print("static-screen");

    // The full table in play: every column card turning, cards on their way to the pile.
    SceneTimes table;
    for (int f = 0; f < frames; f++) {
        if (f % 30 == 0) SetTableMoving(g);
        double t0 = NowMs();
        for (double owed = 200.0 / 60.0; owed > 0; owed -= 1.0) {
            Game->FixedRateLogic.SetDelta(static_cast<float>(owed < 1 ? owed : 1.0));
            g.Logic();
        }
        Game->ScreenDraw();
        table.Add(NowMs() - t0);
    }
    table.Print("card-table");
    g.LevelStart();
    g.IntroAnim->Clear();

    // A Perfect round's outro with the fireworks kept at 1200 sparks.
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
    for (int f = 0; f < frames; f++) {
        while (g.FWParticles->Count() < 1200)
            g.FWParticlesMake(static_cast<float>(platform::Rng().Int(200, 600)),
                              static_cast<float>(platform::Rng().Int(100, 400)), g.sparki, g.no_sparks);
        double t0 = NowMs();
        for (double owed = ticksPerFrame; owed > 0; owed -= 1.0) {
            Game->FixedRateLogic.SetDelta(static_cast<float>(owed < 1 ? owed : 1.0));
            g.Logic();
        }
        double t1 = NowMs();
        sparks += static_cast<long>(g.FWParticles->Count());
        Game->ScreenDraw();
        drawMs += NowMs() - t1;
        logicMs += t1 - t0;
        fireworks.Add(NowMs() - t0);
    }
    std::printf("cards-bench: Perfect fireworks, %.0f sparks a frame over the table, %d frames\n",
                static_cast<double>(sparks) / frames, frames);
    std::printf("  logic (%.2f ticks a frame): %.3f ms per frame\n", ticksPerFrame, logicMs / frames);
    std::printf("  draw and present:           %.3f ms per frame\n", drawMs / frames);
    std::printf("  frame:                      %.3f ms (target at most 4 ms)\n", (logicMs + drawMs) / frames);
    fireworks.Print("fireworks");
    world.Close();
    return 0;
}
