/*
 * Exercises the duck-shooting mini game through OneMiniGameTest. Three rows of ducks, each a
 * TDuckList, swim across a window, wrap round at its edges and are shot by clicks through Shoot.
 * The helpers clear the rows and place ducks at rest, so hit tests depend only on position, and
 * DucksLeft adds up the three rows. The tests cover the start layout, the hit area of a duck, the
 * prize and sounds on a hit, wrapping, the ten-second clock, and the waves hiding each row's body.
 */
#include "MiniGameFixture.h"

#include "cards/TGameScreen.h"
#include "gfx/TAnimation.h"
#include "gfx/TImageBank.h"
#include "gfx/TParticleList.h"
#include "minigames/TClock.h"
#include "minigames/TDuckGame.h"
#include "ui/TDialogOK.h"
#include "ui/TLabel.h"

#include <cstring>

namespace {

class DuckShootTest : public OneMiniGameTest<TDuckGame> {
protected:
    // One duck at rest at (x, y) in the given row, and no other duck anywhere.
    std::shared_ptr<TDuck> OnlyDuck(float x, float y, TDuckList* row = nullptr) {
        // Each row is emptied before the single duck is added, so counts and scores come only from
        // that duck.
        for (auto* list : {game->DuckList1.get(), game->DuckList2.get(), game->DuckList3.get()})
            list->Kill();
        return ExtraDuck(x, y, row ? row : game->DuckList1.get());
    }
    std::shared_ptr<TDuck> ExtraDuck(float x, float y, TDuckList* row) {
        auto duck = row->AddNew(x, y, ImageBank->Find("Duck"));
        // A dx of 0 keeps the duck from moving between placement and the shot.
        duck->dx = 0;
        return duck;
    }
    size_t DucksLeft() const {
        return game->DuckList1->Count() + game->DuckList2->Count() + game->DuckList3->Count();
    }
};

TEST_F(DuckShootTest, ARunStartsWithThreeRowsOfFiveDucks) {
    // Show(1) fills the rows. Each row has five ducks 117 apart starting at x 78, with its own
    // height, speed and image. The middle row swims left and uses the left-facing image.
    game->Show(1);
    struct Row {
        TDuckList* list;
        float y, dx;
        const char* image;
    } rows[] = {{game->DuckList1.get(), 261, 0.4f, "DUCK"},
                {game->DuckList2.get(), 305, -0.2f, "DUCKL"},
                {game->DuckList3.get(), 345, 0.2f, "DUCK"}};
    for (const auto& row : rows) {
        auto ducks = row.list->Items();
        ASSERT_EQ(ducks.size(), 5u);
        for (size_t i = 0; i < ducks.size(); i++) {
            EXPECT_FLOAT_EQ(ducks[i]->x, 78 + 117.0f * i);
            EXPECT_FLOAT_EQ(ducks[i]->y, row.y);
            EXPECT_FLOAT_EQ(ducks[i]->dx, row.dx);
            EXPECT_EQ(ducks[i]->image->name, row.image);
            EXPECT_EQ(ducks[i]->ScoreValue, 10);
        }
    }
    // A second run starts afresh, whatever the first left.
    game->DuckList2->Kill();
    game->Show(1);
    // Show refills every row, back to 15 ducks, after one row was emptied.
    EXPECT_EQ(DucksLeft(), 15u);
}

TEST_F(DuckShootTest, ADuckIsHitOnlyInItsUpperHalf) {
    StartPlay();
    // A duck of 90 x 70 at (300, 261): hit at 255..345 across, 226..261 down (the upper half, edges in).
    struct Case {
        int x, y;
        bool hit;
    } cases[] = {
        {300, 226, true}, {300, 225, false}, {300, 261, true}, {300, 262, false}, {300, 290, false},
        {255, 240, true}, {254, 240, false}, {345, 240, true}, {346, 240, false},
    };
    for (const auto& c : cases) {
        // The duck is placed afresh for each case, because a hit removes it.
        OnlyDuck(300, 261);
        // Bullets are reset each case so the run of cases never runs out.
        game->bullets = 6;
        int before = game->score;
        Shoot(c.x, c.y);
        EXPECT_EQ(game->score - before, c.hit ? 10 : 0) << "shot at " << c.x << "," << c.y;
        EXPECT_EQ(DucksLeft(), c.hit ? 0u : 1u) << "shot at " << c.x << "," << c.y;
        // SoundsStarted hands back what was heard since the last call, so each case counts only
        // its own quack.
        auto heard = SoundsStarted();
        EXPECT_EQ(Count(heard, "quack"), c.hit ? 1 : 0) << "shot at " << c.x << "," << c.y;
    }
}

TEST_F(DuckShootTest, AShotDuckQuacksAndItsPrizeRisesFromItsHead) {
    StartPlay();
    auto duck = OnlyDuck(300, 261);
    Shoot(300, 240);
    ASSERT_EQ(PrizeParticles->Count(), 1u);
    auto prize = PrizeParticles->First();
    EXPECT_EQ(prize->image->name, "10DOLLARS");
    EXPECT_NEAR(prize->x, 300, 1);
    // The prize starts at the duck's top, which is y minus half of its 70 height, plus 23: 261 -
    // 35 + 23 = 249.
    EXPECT_NEAR(prize->y, 261 - 35 + 23, 1) << "above the waves, not at the duck's middle";
    EXPECT_GT(SparkParticles->Count(), 0u);
}

TEST_F(DuckShootTest, OneShotTakesEveryDuckUnderThePointInEveryRow) {
    StartPlay();
    OnlyDuck(300, 261, game->DuckList1.get());
    ExtraDuck(310, 270, game->DuckList2.get());
    ExtraDuck(290, 265, game->DuckList3.get());
    auto apart = ExtraDuck(500, 265, game->DuckList3.get());
    // The point (300, 250) lies in the upper half of the three ducks near x 300, one in each row,
    // but not of the duck at 500. Three hits of 10 give 30, and only the far duck is left.
    Shoot(300, 250);
    EXPECT_EQ(game->score, 30);
    EXPECT_EQ(DucksLeft(), 1u);
    EXPECT_EQ(game->DuckList3->First(), apart);
}

TEST_F(DuckShootTest, DucksLeavingTheWindowComeBackOnTheOtherSide) {
    // A duck is 90 wide: swimming right it comes back at 78 once beyond 723; swimming left at 727 once
    // below 82.
    struct Case {
        float x, dx, after;
    } cases[] = {
        {723.0f, 0.4f, 78.0f},  {722.5f, 0.4f, 722.9f}, {723.0f, 0.0f, 723.0f},
        {82.1f, -0.2f, 727.0f}, {82.3f, -0.2f, 82.1f},  {60.0f, 0.2f, 60.2f},
    };
    // Each case runs one Manage. A duck that stays inside just adds dx (722.5 + 0.4 = 722.9).
    // Passing 723 going right (723.4) jumps it to 78, and dropping below 82 going left (81.9)
    // jumps it to 727. A dx of 0 never wraps, even at 723, and a duck left of 82 moving right is
    // not wrapped (60 becomes 60.2).
    for (const auto& c : cases) {
        auto duck = TDuck::Create(ImageBank->Find("Duck"), c.x, 261);
        duck->dx = c.dx;
        duck->Manage();
        EXPECT_NEAR(duck->x, c.after, 0.001) << "from " << c.x << " at " << c.dx;
    }
    // A whole run: the rows swim on and round, none of the fifteen ducks is lost or leaves the loop.
    StartPlay();
    for (int i = 0; i < 1800; i++) {
        Tick();
        // Positions are checked every 100th tick, allowing one pixel beyond each wrap point.
        if (i % 100) continue;
        for (auto* list : {game->DuckList1.get(), game->DuckList2.get(), game->DuckList3.get()})
            for (const auto& duck : list->Items()) {
                ASSERT_GE(duck->x, 78 - 1);
                ASSERT_LE(duck->x, 727 + 1);
            }
    }
    EXPECT_EQ(DucksLeft(), 15u);
}

TEST_F(DuckShootTest, TenSecondsWithTheAlarmTicksFromFiveLeftAndNoEndWhenEveryDuckIsShot) {
    const std::string hint = HintOf(*game);
    EXPECT_EQ(hint.rfind("10 seconds is all you have to shoot all the ducks.", 0), 0u) << hint;
    // Ticks until the intro ends and play starts, bounded so that a stuck intro fails instead of
    // hanging.
    for (int i = 0; i < 1000 && !game->InPlay(); i++)
        Tick();
    EXPECT_EQ(game->clock->seconds, 10);
    EXPECT_EQ(game->clock->warnTime, 5);
    // Emptying the water must not end the run; the clock has to do that.
    for (auto* list : {game->DuckList1.get(), game->DuckList2.get(), game->DuckList3.get()})
        list->Kill();
    std::vector<std::string> heard;
    std::vector<int> plainTickAt;
    // Runs up to 12 seconds at 200 ticks a second and stops as soon as the outro starts.
    for (int i = 0; i < 12 * 200 && !game->OutroAnim->Active; i++) {
        Tick();
        for (auto& s : SoundsStarted()) {
            heard.push_back(s);
            // Plain ticks are logged with the value shown after the step, giving 9 down to 6. From
            // 5 the alarm tick plays six times down to 0, and then the alarm clock plays once.
            if (s == "tick") plainTickAt.push_back(game->clock->seconds);
        }
    }
    ASSERT_TRUE(game->OutroAnim->Active) << "the clock ends the run, not the empty water";
    EXPECT_EQ(game->clock->seconds, 0);
    EXPECT_EQ(plainTickAt, (std::vector<int>{9, 8, 7, 6}));
    EXPECT_EQ(Count(heard, "timelowtick"), 6) << "alarm ticks from 5 to 0";
    EXPECT_EQ(Count(heard, "alarmclock"), 1);
}

TEST_F(DuckShootTest, EachRowSwimsBehindItsWave) {
    StartPlay();
    auto& d = platform::Services().display();
    // The scene drawn with and without one duck of the back row at (400, 261): its head shows above the
    // wave, its body is hidden by it.
    auto frame = [&](bool withDuck) {
        // The fresh duck is made visible so it is drawn in this frame. The frame without it places
        // the duck and then empties the row again, so both frames go through the same steps.
        OnlyDuck(400, 261, game->DuckList1.get())->visible = 1;
        if (!withDuck) game->DuckList1->Kill();
        d.Cls();
        game->Draw();
        platform::Pixmap screen;
        EXPECT_TRUE(d.ReadPixels(screen));
        return screen;
    };
    auto with = frame(true), without = frame(false);
    // Compares the first three bytes, the colour bytes, of the same pixel in the two frames.
    auto differs = [&](int x, int y) { return std::memcmp(with.At(x, y), without.At(x, y), 3) != 0; };
    int head = 0, body = 0;
    // Columns 355 to 445 span the 90-wide duck. Rows 226 to 255 are its head above the wave, and
    // rows 290 to 295 fall inside its body, where the wave covers it.
    for (int x = 355; x <= 445; x++) {
        for (int y = 226; y < 256; y++)
            head += differs(x, y);
        for (int y = 290; y < 296; y++)
            body += differs(x, y);
    }
    EXPECT_GT(head, 10) << "the head shows";
    EXPECT_EQ(body, 0) << "the body is behind the wave";
    // Drawing must leave the display's alpha at 1.
    EXPECT_FLOAT_EQ(d.GetAlpha(), 1.0f);
}

} // namespace
