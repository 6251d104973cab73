// What the duck shoot, the tin can range and the shoot out share with every gun game: their clocks (which
// the spurs do not lengthen: those are for the shooting gallery), the six-shot gun and the reload, which
// the hand gun makes faster.
#include "MiniGameFixture.h"

#include "audio/TSoundBank.h"
#include "cards/TSaveData.h"
#include "gfx/TAnimation.h"
#include "gfx/TCounter.h"
#include "minigames/TCanGame.h"
#include "minigames/TClock.h"
#include "minigames/TDuckGame.h"
#include "minigames/TMiniGameShootingBags.h"
#include "minigames/TShootOut.h"
#include "ui/TMenu.h"

#include <type_traits>

namespace {

template <typename G> class GunGamesTest : public OneMiniGameTest<G> {};

struct Expected {
    const char* name;
    int seconds, warn;
};
template <typename G> Expected ExpectedOf();
template <> Expected ExpectedOf<TMiniGameShootingBags>() {
    return {"shootinggallery", 30, 10};
}
template <> Expected ExpectedOf<TDuckGame>() {
    return {"duckshoot", 10, 5};
}
template <> Expected ExpectedOf<TCanGame>() {
    return {"tincan", 30, 10};
}
template <> Expected ExpectedOf<TShootOut>() {
    return {"shootout", 15, 10};
}

using Games = ::testing::Types<TDuckGame, TCanGame, TShootOut>;
TYPED_TEST_SUITE(GunGamesTest, Games);

TYPED_TEST(GunGamesTest, TheClockIsTheGamesOwnWithOrWithoutSpurs) {
    const Expected want = ExpectedOf<TypeParam>();
    EXPECT_EQ(this->game->GameName(), want.name);
    for (bool spurs : {false, true}) {
        this->SetItemOwned(TSaveData::Spurs, spurs);
        this->game->Show(1);
        EXPECT_EQ(this->game->time, want.seconds) << (spurs ? "spurs" : "no spurs");
        EXPECT_EQ(this->game->clock->seconds, want.seconds);
        EXPECT_EQ(this->game->clock->motion, -1);
        EXPECT_EQ(this->game->clock->maxtime, 0);
        EXPECT_EQ(this->game->clock->warnTime, want.warn);
    }
}

TYPED_TEST(GunGamesTest, SixShotsThenAReloadOfSixStepsTheHandGunMakingThemShorter) {
    for (int stepMs : {250, 125}) {
        SCOPED_TRACE("reload step " + std::to_string(stepMs) + " ms");
        this->SetReloadMs(stepMs);
        this->StartPlay();
        for (int shot = 0; shot < 6; shot++) {
            EXPECT_FALSE(this->game->ReloadButtonShown());
            this->Shoot(400, 120); // above the window: no target is hit
        }
        EXPECT_EQ(this->game->bullets, 0);
        EXPECT_EQ(this->game->score, 0);
        EXPECT_TRUE(this->game->ReloadButtonShown());
        auto [bx, by] = this->ButtonCentre("reload");
        this->Shoot(bx, by);
        ASSERT_EQ(this->game->reloading, 1);
        int ms = 5;
        while (this->game->reloading && ms < 6 * stepMs + 100) {
            this->Tick();
            ms += 5;
        }
        EXPECT_EQ(this->game->bullets, 6);
        EXPECT_NEAR(ms, 6 * stepMs, 10);
    }
}

TYPED_TEST(GunGamesTest, DrawingLeavesTheDrawingStateAsItFoundIt) {
    this->DrawThroughARun();
}

// What every gun game shares, the shooting gallery included: the clock starts with play, and the RELOAD
// button is inert while it is hidden.
template <typename G> class EveryGunGameTest : public OneMiniGameTest<G> {
protected:
    // Keeps the tin cans waiting in the air, so that no run ends before its clock.
    void HoldTargets() {
        if constexpr (std::is_same_v<G, TCanGame>) {
            for (const auto& can : this->game->CanList->Items())
                can->introTimer->Activate();
        }
    }
    // Milliseconds from the first tick of play to the tick in which the clock ends the run.
    int PlayedMs() {
        this->game->Show(1);
        for (int i = 0; i < 1000 && !this->game->InPlay(); i++)
            this->Tick();
        int ms = 0;
        for (int i = 0; i < 20000 && !this->game->OutroAnim->Active; i++) {
            HoldTargets();
            this->Tick();
            if (i > 0) ms += 5;
        }
        EXPECT_EQ(this->game->clock->seconds, 0) << "the clock ended the run";
        return ms;
    }
};

using EveryGunGame = ::testing::Types<TMiniGameShootingBags, TDuckGame, TCanGame, TShootOut>;
TYPED_TEST_SUITE(EveryGunGameTest, EveryGunGame);

TYPED_TEST(EveryGunGameTest, PlayLastsTheWholeTimeOnTheClockFromItsFirstTick) {
    const bool gallery = std::is_same_v<TypeParam, TMiniGameShootingBags>;
    const int seconds = ExpectedOf<TypeParam>().seconds;
    struct Case {
        bool spurs;
        int seconds;
    };
    for (const Case c : {Case{false, seconds}, Case{true, gallery ? 40 : seconds}}) {
        SCOPED_TRACE(c.spurs ? "spurs" : "no spurs");
        this->SetItemOwned(TSaveData::Spurs, c.spurs);
        EXPECT_EQ(this->PlayedMs(), c.seconds * 1000);
        this->Ticks(1000); // the outro and the fade-out
    }
}

TYPED_TEST(EveryGunGameTest, TheReloadButtonAnswersOnlyWhileItShows) {
    // The menu takes its sounds from the bank when the game is loaded.
    SoundBank->Load("buttonMO.wav");
    SoundBank->Load("buttonclick.wav");
    this->game->Kill();
    this->game->Load();
    auto [bx, by] = this->ButtonCentre("reload");
    auto button = this->game->Menu->FindButton("reload");
    enum Moment { Shown, Reloading, Outro };
    for (Moment moment : {Shown, Reloading, Outro, Shown}) {
        SCOPED_TRACE(moment == Shown ? "shown" : moment == Reloading ? "reloading" : "outro");
        this->StartPlay();
        this->Pointer(400, 120); // away from the button
        this->game->bullets = 0;
        if (moment == Reloading) this->game->reloading = 1;
        if (moment == Outro) this->game->EndMiniGame();
        this->Tick();
        this->SoundsStarted();
        const bool shown = moment == Shown;
        EXPECT_EQ(this->game->ReloadButtonShown(), shown);
        this->Pointer(bx, by);
        this->Tick();
        EXPECT_EQ(button->MouseOver, shown ? 1 : 0);
        this->Shoot(bx, by);
        auto heard = this->SoundsStarted();
        EXPECT_EQ(this->Count(heard, "buttonMO"), shown ? 1 : 0);
        EXPECT_EQ(this->Count(heard, "buttonclick"), shown ? 1 : 0);
        EXPECT_EQ(this->game->reloading, moment == Outro ? 0 : 1) << "a click on the shown button reloads";
        this->Ticks(1000);
    }
}

} // namespace
