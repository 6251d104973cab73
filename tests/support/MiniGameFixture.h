#pragma once

#include "CardGameWorld.h"
#include "GameFixture.h"
#include "GameHarnessFixture.h"

#include "cards/TOverlayGame.h"

#include "app/DrawHelpers.h"
#include "app/Globals.h"
#include "app/TGame.h"
#include "gfx/TGameImage.h"
#include "platform/Display.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "ui/TMenu.h"
#include "ui/TMousePointer.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The game on the built data folder as the program starts it (CardGameWorld), without a screen or a main
// loop: the mini-games find every shared picture and sound in the banks. Logic runs in whole ticks; the
// test clock gives the millisecond clock.
class MiniGameFixture : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The pointer at (x, y); click adds one left click to be read this tick.
    void Pointer(int x, int y, bool click = false);
    // Advances the millisecond clock without running the main loop.
    void Advance(double ms);
    // The player's record as the mini-games read it.
    void SetHints(bool on);
    void SetReloadMs(int ms);
    void SetItemOwned(int index, bool owned);

    struct Started {
        std::string stem;
        float rate = 1.0f;
    };
    // Shows the game with hints on and returns the text of the hint dialog it opens (empty when none),
    // then closes the dialog and turns hints off again.
    std::string HintOf(TOverlayGame& game);
    // The sounds started since the last call, in order.
    std::vector<Started> Sounds();
    // Their stems.
    std::vector<std::string> SoundsStarted();
    // How many of them are this one.
    static int Count(const std::vector<std::string>& sounds, const std::string& stem);

    CardGameWorld world_;
};

// One mini-game of type G, loaded for each test and released after it.
template <typename G> class OneMiniGameTest : public MiniGameFixture {
protected:
    void SetUp() override {
        MiniGameFixture::SetUp();
        if (IsSkipped()) return;
        platform::Rng().Seed(12);
        game = std::make_shared<G>();
        game->Load();
    }
    void TearDown() override {
        if (game) game->Kill();
        game.reset();
        MiniGameFixture::TearDown();
    }

    // One logic tick of 5 ms.
    int Tick() {
        Advance(5);
        return game->Logic();
    }
    void Ticks(int n) {
        for (int i = 0; i < n; i++)
            Tick();
    }
    // Shows the game and runs it until the intro has ended.
    void StartPlay() {
        game->Show(1);
        for (int i = 0; i < 1000 && !game->InPlay(); i++)
            Tick();
        ASSERT_TRUE(game->InPlay());
        Tick(); // the first tick of play: the clock's first second starts, the pointer's gunsight
        SoundsStarted();
    }
    // A click at (x, y) read in the next tick.
    void Shoot(int x, int y) {
        Pointer(x, y, true);
        Tick();
        Pointer(x, y, false);
    }
    std::string PointerImage() const { return Game->Mouse->Image ? Game->Mouse->Image->name : ""; }
    // Ticks until the outro has started (at most maxTicks); returns the sounds started meanwhile.
    std::vector<std::string> RunUntilOutro(int maxTicks) {
        std::vector<std::string> heard;
        for (int i = 0; i < maxTicks && !game->OutroAnim->Active; i++) {
            Tick();
            for (auto& s : SoundsStarted())
                heard.push_back(s);
        }
        return heard;
    }
    // The centre of a menu button.
    std::pair<int, int> ButtonCentre(const std::string& name) const {
        auto b = game->Menu->FindButton(name);
        return {static_cast<int>(b->x + b->w / 2), static_cast<int>(b->y + b->h / 2)};
    }

    // A whole run, the gun emptied on the way and the outro started early, drawn every seventh tick: each
    // drawing leaves the drawing state as it found it (alpha 1, text alpha 1, no rotation, scale 1, white).
    void DrawThroughARun() {
        auto& d = platform::Services().display();
        game->Show(1);
        for (int i = 0; i < 40000 && game->Active; i++) {
            if (i == 400) game->bullets = 0;
            if (i == 500) game->EndMiniGame();
            Tick();
            if (i % 7) continue;
            game->Draw();
            float sx = 0, sy = 0;
            d.GetScale(sx, sy);
            int r = 0, g = 0, b = 0;
            d.GetColor(r, g, b);
            ASSERT_FLOAT_EQ(d.GetAlpha(), 1.0f) << "tick " << i;
            ASSERT_FLOAT_EQ(TextAlpha, 1.0f) << "tick " << i;
            ASSERT_EQ(d.GetRotation(), 0.0f) << "tick " << i;
            ASSERT_TRUE(sx == 1.0f && sy == 1.0f) << "tick " << i;
            ASSERT_TRUE(r == 255 && g == 255 && b == 255) << "tick " << i;
        }
        EXPECT_EQ(game->Active, 0);
    }

    std::shared_ptr<G> game;
};
