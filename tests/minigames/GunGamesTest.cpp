// What the duck shoot, the tin can range and the shoot out share with every gun game: their clocks (which
// the spurs do not lengthen: those are for the shooting gallery), the six-shot gun and the reload, which
// the hand gun makes faster.
#include "MiniGameFixture.h"

#include "cards/TSaveData.h"
#include "minigames/TCanGame.h"
#include "minigames/TClock.h"
#include "minigames/TDuckGame.h"
#include "minigames/TShootOut.h"

namespace {

template <typename G> class GunGamesTest : public OneMiniGameTest<G> {};

struct Expected {
    const char* name;
    int seconds, warn;
};
template <typename G> Expected ExpectedOf();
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

} // namespace
