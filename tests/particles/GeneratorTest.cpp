/*
 * Checks TParticleGeneratorList and TParticleGenerator against a stepped logic clock, where each
 * Manage call is one tick. A 100 ms interval spans 20 ticks, so one tick stands for 5 ms. A
 * generator is made by Add or Create with a position, a count of emissions, an interval and an
 * emitter callback that records when or where each emission happens. The tests pin down the tick
 * of every emission and the tick the generator leaves its list. They also check how pausing
 * through Active and a fractional LogicDelta affect it, and what the emitter sees of the
 * generator.
 */
#include "VisualFixture.h"

#include "gfx/TParticleGeneratorList.h"

#include <vector>

namespace {

class Generators : public VisualFixture {};

TEST_F(Generators, EmitAtCreationAndThenAtTheInterval) {
    // Each case gives the quantity and interval passed to Add, whether the generator is still
    // listed right after Add, and the ticks on which the emitter should run; the interval in ticks
    // is intervalMs / 5, so 25 ms gives 5 ticks and emissions at 0, 5, 10, 15.
    const struct {
        int qty;
        float intervalMs;
        bool kept;
        std::vector<int> emissionTicks; // 0: at creation
    } cases[] = {
        {1, 100, false, {0}},
        {0, 100, false, {0}},
        {3, 100, true, {0, 20, 40}},
        {4, 25, true, {0, 5, 10, 15}},
        {2, 7.5f, true, {0, 2}}, // 1.5 ticks: the second emission falls due
                                 // during the second tick
        {3, 0, true, {0, 1, 1}}, // no interval: the rest at the first tick
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "qty " << c.qty << " every " << c.intervalMs << " ms");
        TParticleGeneratorList list;
        std::vector<int> emitted;
        int tick = 0;
        // The emitter captures tick by reference, so it records whichever tick the loop below is
        // on; the emission made inside Add records 0 because tick is still 0 there.
        auto g = list.Add(5, 6, c.qty, c.intervalMs, [&](TParticleGenerator&) { emitted.push_back(tick); });
        // A quantity of 0 or 1 is used up by the emission at creation, so that generator never
        // joins the list; a quantity of 0 still emits once.
        EXPECT_EQ(list.Count(), c.kept ? 1u : 0u);
        for (tick = 1; tick <= 100; tick++)
            list.Manage();
        EXPECT_EQ(emitted, c.emissionTicks);
        EXPECT_EQ(list.Count(), 0u);
    }
}

TEST_F(Generators, AGeneratorLeavesItsListOnTheTickOfItsLastEmission) {
    TParticleGeneratorList list;
    int count = 0;
    // Three emissions 20 ticks apart happen at creation and after ticks 20 and 40, so 39 ticks
    // leave the third one pending.
    auto g = list.Add(0, 0, 3, 100, [&](TParticleGenerator&) { count++; });
    for (int i = 0; i < 39; i++)
        list.Manage();
    EXPECT_EQ(count, 2);
    EXPECT_EQ(list.Count(), 1u);
    // The fortieth tick makes the last emission and removes the generator in the same call.
    list.Manage();
    EXPECT_EQ(count, 3);
    EXPECT_EQ(list.Count(), 0u);
    // Once removed, the generator is inactive and its own Manage returns -1 instead of emitting
    // again.
    EXPECT_EQ(g->Active, 0);
    EXPECT_EQ(g->Manage(), -1);
}

TEST_F(Generators, APausedGeneratorStaysInItsListAndGoesOnWhenSwitchedOnAgain) {
    TParticleGeneratorList list;
    int count = 0;
    auto g = list.Add(0, 0, 3, 100, [&](TParticleGenerator&) { count++; }); // emits at ticks 0, 20, 40
    // A dx of 1 a tick lets the test see whether movement stops during the pause.
    g->dx = 1;
    for (int i = 0; i < 10; i++)
        list.Manage();
    // Pausing after 10 ticks leaves 10 ticks until the emission due at tick 20.
    g->Active = 0;
    for (int i = 0; i < 100; i++)
        list.Manage();
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_EQ(count, 1);
    EXPECT_FLOAT_EQ(g->x, 10); // nor does it move while paused
    // Counting resumes where it stopped: nine ticks do not emit, the tenth does, and 20 more bring
    // the last emission and the removal.
    g->Active = 1;
    for (int i = 0; i < 9; i++)
        list.Manage();
    EXPECT_EQ(count, 1);
    list.Manage();
    EXPECT_EQ(count, 2);
    for (int i = 0; i < 20; i++)
        list.Manage();
    EXPECT_EQ(count, 3);
    EXPECT_EQ(list.Count(), 0u);
}

TEST_F(Generators, APartialTickMovesAGeneratorAndItsIntervalInProportion) {
    TParticleGeneratorList list;
    int count = 0;
    // 50 ms is 10 ticks; with dx 3, a frame of three whole ticks and a third moves x by 3 + 3 + 3
    // + 1 = 10, and the interval counter, starting at 10, drops by 10/3.
    auto g = list.Add(0, 0, 3, 50, [&](TParticleGenerator&) { count++; }); // every 10 ticks
    g->dx = 3;
    for (float d : {1.0f, 1.0f, 1.0f, 1.0f / 3.0f}) {
        LogicDelta = d;
        list.Manage();
    }
    // LogicDelta is shared state, so it goes back to a whole tick before the checks and before
    // later tests run.
    LogicDelta = 1.0f;
    EXPECT_NEAR(g->x, 10, 1e-4);
    EXPECT_NEAR(g->IntervalCounter, 10 - 10.0f / 3.0f, 1e-4);
    EXPECT_EQ(count, 1);
}

TEST_F(Generators, TheEmitterSeesTheGeneratorMoveAndItsData) {
    std::vector<std::pair<float, float>> at;
    // Create is used with no list, so the test drives the generator's own Manage until it returns
    // 1 on the last emission; the trailing 7 and 8 become Data1 and Data2.
    auto g = TParticleGenerator::Create(
        10, 20, 3, 50,
        [&](TParticleGenerator& gen) {
            at.emplace_back(gen.x, gen.y);
            EXPECT_EQ(gen.Data1, 7);
            EXPECT_EQ(gen.Data2, 8);
        },
        7, 8);
    g->dx = 1;
    g->dy = -2;
    int last = 0;
    for (int i = 0; i < 20 && last != 1; i++)
        last = g->Manage();
    ASSERT_EQ(at.size(), 3u);
    // The second emission comes 10 ticks after creation, moving by (1, -2) each tick from (10,
    // 20), so the emitter sees (20, 0); the third, 10 ticks later, sees x 30.
    EXPECT_FLOAT_EQ(at[1].first, 20);
    EXPECT_FLOAT_EQ(at[1].second, 0);
    EXPECT_FLOAT_EQ(at[2].first, 30);
}

} // namespace
