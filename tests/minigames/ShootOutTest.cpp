/*
 * Tests the shoot out's figures: one at a time steps out at a random place inside the window,
 * opens, stands for its counter, closes, and is replaced in the same tick. A hit pays $5 and
 * brings the next figure at once, and a closing figure cannot be hit. Figure checks that exactly
 * one figure is on show, and StandingFigure pins it to a known picture, place and width for the
 * hit tests.
 */
#include "MiniGameFixture.h"

#include "cards/TGameScreen.h"
#include "gfx/TAnimation.h"
#include "gfx/TCounter.h"
#include "gfx/TImageBank.h"
#include "gfx/TParticleList.h"
#include "minigames/TClock.h"
#include "minigames/TShootOut.h"
#include "ui/TDialogOK.h"
#include "ui/TLabel.h"

#include <set>

namespace {

class ShootOutTest : public OneMiniGameTest<TShootOut> {
protected:
    std::shared_ptr<Tdustrunner> Figure() const {
        EXPECT_EQ(game->dustrunnerList->Count(), 1u) << "exactly one figure on show";
        return game->dustrunnerList->First();
    }
    // The figure on show, moved to (x, y) and standing fully open.
    std::shared_ptr<Tdustrunner> StandingFigure(float x, float y) {
        // dru1 is 110 by 240, so at (400, 312) its picture spans x 345 to 455 and y 192 to 432.
        auto f = Figure();
        f->SetImage(ImageBank->Find("dru1")); // 110 x 240
        f->x = x;
        f->y = y;
        f->ScaleX = 1;
        return f;
    }
};

TEST_F(ShootOutTest, FiguresStepOutInsideTheWindowWithTheirFeetOnOneLine) {
    game->Show(1);
    std::set<std::string> seen;
    // 400 fresh deals cover the random choices; every one of the four pictures must turn up.
    for (int i = 0; i < 400; i++) {
        game->dustrunnerList->Kill();
        game->creatDustrunner();
        auto f = Figure();
        seen.insert(f->image->name);
        // The bounds use the half width, so the whole picture stays inside x 175 to 625.
        EXPECT_GE(f->x, 175 + f->w2);
        EXPECT_LE(f->x, 625 - f->w2);
        EXPECT_EQ(f->x, static_cast<int>(f->x));
        // For dru1 (h = 240) the feet are at 432 when y is 312.
        EXPECT_NEAR(f->y + f->h / 2.0f, 312 + 120, 1) << f->image->name << ": the feet of the first picture";
        EXPECT_EQ(f->ScaleX, 0) << "it opens from nothing";
        ASSERT_TRUE(f->timeAlive);
        // The counter's length is in 5 ms ticks: 100 is 500 ms and 400 is 2000 ms.
        EXPECT_GE(f->timeAlive->CounterLength, 100) << "half a second at least";
        EXPECT_LE(f->timeAlive->CounterLength, 400) << "two seconds at most";
    }
    EXPECT_EQ(seen, (std::set<std::string>{"DRU1", "DRU2", "DRU3", "DRU4"}));
}

TEST_F(ShootOutTest, AHitPaysAndReplacesTheFigureAtOnce) {
    StartPlay();
    auto shot = StandingFigure(400, 312);
    Shoot(400, 312);
    EXPECT_EQ(game->score, 5);
    auto next = Figure();
    EXPECT_NE(next, shot);
    EXPECT_LT(next->ScaleX, 0.05f) << "the new figure has only begun to open";
    EXPECT_EQ(Count(SoundsStarted(), "coins"), 1);
    ASSERT_EQ(PrizeParticles->Count(), 1u);
    EXPECT_EQ(PrizeParticles->First()->image->name, "5DOLLARS");
}

TEST_F(ShootOutTest, AClosingFigureCannotBeShot) {
    StartPlay();
    // The figure's whole picture counts, whatever its width now; a closing one counts not at all.
    struct Case {
        float scale;
        int ending;
        int x, y;
        bool hit;
    } cases[] = {
        {1, 0, 400, 312, true},  {0.1f, 0, 450, 312, true},  {1, 0, 455, 312, true},
        {1, 0, 456, 312, false}, {1, 0, 400, 192, true},     {1, 0, 400, 191, false},
        {1, 1, 400, 312, false}, {0.5f, 1, 400, 312, false},
    };
    for (const auto& c : cases) {
        auto f = StandingFigure(400, 312);
        f->ScaleX = c.scale;
        f->ending = c.ending;
        // Refilled each case so that eight shots never empty the six-shot gun.
        game->bullets = 6;
        int before = game->score;
        Shoot(c.x, c.y);
        EXPECT_EQ(game->score - before, c.hit ? 5 : 0)
            << "scale " << c.scale << " ending " << c.ending << " shot at " << c.x << "," << c.y;
        // Only a hit replaces the figure.
        EXPECT_EQ(Figure() != f, c.hit);
    }
}

TEST_F(ShootOutTest, AFigureNeverShotOpensStandsForItsTimeThenClosesAndTheNextComes) {
    StartPlay();
    for (int standMs : {500, 1250, 2000}) {
        SCOPED_TRACE(std::to_string(standMs) + " ms");
        game->dustrunnerList->Kill();
        game->creatDustrunner();
        auto f = Figure();
        // Counted from the figure's creation, so the opening is part of its stand: at 1250 ms it
        // starts closing at tick 250, each tick being 5 ms.
        f->timeAlive = TCounter::Create(standMs);
        int ticks = 0, openAt = -1, closingAt = -1;
        while (Figure() == f && ticks < 1000) {
            Tick();
            ticks++;
            if (openAt < 0 && f->ScaleX >= 1) openAt = ticks;
            if (closingAt < 0 && f->ending) closingAt = ticks;
            if (openAt >= 0 && !f->ending) {
                EXPECT_EQ(f->ScaleX, 1) << "held fully open";
            }
        }
        // 51 ticks is about 255 ms.
        EXPECT_NEAR(openAt, 51, 1) << "opens in a quarter of a second";
        EXPECT_EQ(closingAt, standMs / 5);
        EXPECT_NEAR(ticks - closingAt, 51, 1) << "closes in a quarter of a second";
        // The loop ends on the tick the figure is replaced, and its successor is already in the
        // list.
        EXPECT_EQ(game->dustrunnerList->Count(), 1u) << "the next figure is there in the same tick";
    }
}

TEST_F(ShootOutTest, TheFirstFigureOpensDuringTheIntroAndStandsItsWholeTimeInPlay) {
    for (int standMs : {500, 2000}) {
        SCOPED_TRACE(std::to_string(standMs) + " ms");
        game->Show(1);
        auto f = Figure();
        f->timeAlive = TCounter::Create(standMs);
        // The loop stops at the first InPlay, so the next Tick counted below is play's first.
        for (int i = 0; i < 1000 && !game->InPlay(); i++)
            Tick();
        ASSERT_EQ(Figure(), f) << "the first figure is still there when play begins";
        EXPECT_EQ(f->ending, 0);
        EXPECT_EQ(f->ScaleX, 1) << "it opened during the intro";
        int ticks = 0;
        while (!f->ending && ticks < 1000) {
            Tick();
            ticks++;
        }
        // The intro does not eat into the stand: for 2000 ms, 400 ticks of play pass before ending
        // is set.
        EXPECT_EQ(ticks, standMs / 5) << "it stands its whole time from the first tick of play";
        // 20 s of ticks, past the 15-second clock, before the next pass shows the game again.
        Ticks(4000);
    }
}

TEST_F(ShootOutTest, FifteenSecondsOnTheClockAndTheHintSaysSo) {
    EXPECT_EQ(
        HintOf(*game),
        "You have 15 seconds to shoot as many dustrunners as you can. The more dustrunners you get, the "
        "more money you earn! Remember to reload your gun after six shots, by clicking on the RELOAD "
        "button!");
    // HintOf has shown the game, so its clock is set: 15 seconds, with the warning from 10.
    EXPECT_EQ(game->clock->seconds, 15);
    EXPECT_EQ(game->clock->warnTime, 10);
}

} // namespace
