#pragma once

#include "GameFixture.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "gfx/TGameImage.h"
#include "platform/Random.h"
#include "ui/TMenu.h"
#include "ui/TMousePointer.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Whether the data folder the tests read has been built.
bool DataFolderBuilt();

// A game without the entry sequence, working in the built data folder: the pictures and sounds the
// mini-games find in the banks, the fonts, the shared particle lists and the effect pool. Logic runs in
// whole ticks; the test clock gives the millisecond clock.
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
    // The sounds started since the last call, in order.
    std::vector<Started> Sounds();
    // Their stems.
    std::vector<std::string> SoundsStarted();
    // How many of them are this one.
    static int Count(const std::vector<std::string>& sounds, const std::string& stem);

private:
    std::string oldCwd_;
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
        Tick(); // the first tick of play: the clock's first step, the pointer's gunsight
        SoundsStarted();
    }
    // A click at (x, y) read in the next tick.
    void Shoot(int x, int y) {
        Pointer(x, y, true);
        Tick();
        Pointer(x, y, false);
    }
    std::string PointerImage() const { return Game->Mouse->Image ? Game->Mouse->Image->name : ""; }
    // The centre of a menu button.
    std::pair<int, int> ButtonCentre(const std::string& name) const {
        auto b = game->Menu->FindButton(name);
        return {static_cast<int>(b->x + b->w / 2), static_cast<int>(b->y + b->h / 2)};
    }

    std::shared_ptr<G> game;
};

// A round of the real game, headless through the script harness, on the built data folder: the profile
// NAME plays stage and round with the seed given. The script's dumps are read back with Value and Number.
class MiniGameHarnessFixture : public HarnessFixture {
protected:
    void SetUp() override;
    void StartRound(const std::string& profile, int stage, int round, unsigned seed);
    // The script's start: the moves of the round until the special card has started the mini-game NAME
    // (checked), the state then in start.json, and the hint dialog that a new profile sees over it.
    static std::vector<std::string> UntilMiniGame(const std::string& name);
    // One value of a state dump the script wrote ("<missing>" when it is not there).
    std::string Value(const std::string& dump, const std::string& key) const;
    int Number(const std::string& dump, const std::string& key) const;
};
