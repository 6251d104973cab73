/*
 * Drives the game's timers, movers and lists tick by tick on the recording fixture and checks the
 * numbers they reach. Each Manage or Move call is one logic tick scaled by the global LogicDelta,
 * which the fixture sets to 1. At that rate the expected values below take one tick per 5 ms of
 * length, so 500 ms ends on tick 100 and 50 ms on tick 10. Drawing checks read the fixture's
 * recorded calls, so a test clears them before the draw it inspects.
 */
#include "GfxFixture.h"

#include "app/TList.h"
#include "gfx/TAnimation.h"
#include "gfx/TBox.h"
#include "gfx/TColor.h"
#include "gfx/TCounterList.h"
#include "gfx/TExplosionList.h"
#include "gfx/TGameImage.h"
#include "gfx/TGameObjectList.h"
#include "gfx/TVector.h"

#include <functional>
#include <vector>

using Animation = GfxFixture;

TEST_F(Animation, ForwardAnimationRunsItsLengthAndStops) {
    // Counting down from its full length with no flags set, the animation's ratio starts at 1.
    auto a = TAnimation::Create(500, 0, 0, 0);
    a->Start();
    EXPECT_FLOAT_EQ(a->GetRatio(), 1.0f);
    EXPECT_NEAR(a->GetRatioInvSine180(), 0.0f, 1e-6);
    int endedAt = 0;
    for (int tick = 1; tick <= 120 && !endedAt; tick++) {
        // The check comes before this tick's Manage, so 49 of the 100 ticks have passed, close to
        // halfway.
        if (tick == 50) {
            EXPECT_NEAR(a->GetRatioInvSine180(), 0.5f, 0.02f);
        }
        if (a->Manage() == 1) endedAt = tick;
    }
    // Manage reports 1 once, on the tick the 100-tick length runs out, and the loop stops there.
    EXPECT_EQ(endedAt, 100);
    EXPECT_EQ(a->Active, 0);
    EXPECT_EQ(a->Finished, 1);
}

TEST_F(Animation, PhasesCycleAndLeaveActive) {
    // Two phases of 10 and 20 ticks; the ticks on which Manage reported the end of a phase.
    const struct {
        // The three flags given to Create, then what the loop must leave behind: the end ticks,
        // Finished, Active, Counter and CurrentPhase.
        int leaveActive, reverse, cycle;
        std::vector<int> endTicks;
        int finished, active;
        float counter;
        int phase;
    } rows[] = {
        {0, 0, 0, {10, 30}, 1, 0, 0, 0},
        {1, 0, 0, {10, 30}, 1, 1, 0, 1},
        {0, 1, 0, {11, 32}, 1, 0, 0, 0}, // counting up, a phase ends once the counter exceeds its length
        {1, 1, 0, {11, 32}, 1, 1, 20, 1},
        {0, 0, 1, {10, 30, 40}, 0, 1, 20, 1}, // cycling: the end at tick 40 is that of the first phase
        {0, 1, 1, {11, 32}, 0, 1, 8, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.leaveActive) + std::to_string(r.reverse) + std::to_string(r.cycle));
        // The first phase is 50 ms (10 ticks) and AddPhase appends one of 100 ms (20 ticks), so
        // counting down the phases end on ticks 10 and 10 + 20 = 30.
        auto a = TAnimation::Create(50, r.leaveActive, r.reverse, r.cycle);
        a->AddPhase(100);
        a->Start();
        std::vector<int> ends;
        for (int tick = 1; tick <= 40; tick++) {
            if (a->Manage() == 1) ends.push_back(tick);
            // A cycling animation never finishes, so its rows run all 40 ticks; the others stop at
            // their end.
            if (!r.cycle && a->Finished) break;
        }
        EXPECT_EQ(ends, r.endTicks);
        EXPECT_EQ(a->Finished, r.finished);
        EXPECT_EQ(a->Active, r.active);
        EXPECT_FLOAT_EQ(a->Counter, r.counter);
        EXPECT_EQ(a->CurrentPhase, r.phase);
    }
    // One 10-tick phase held at its end: after 20 ticks the ratio stays at 0 and its inverse at 1.
    auto held = TAnimation::Create(50, 1, 0, 0);
    held->Start();
    for (int i = 0; i < 20; i++)
        held->Manage();
    EXPECT_EQ(held->GetRatio(), 0.0f);
    EXPECT_EQ(held->GetRatioInv(), 1.0f);
}

TEST_F(Animation, FramesStayWithinTheStripUpToTheEndOfAPhase) {
    // 10 ticks a phase, 4 frames: the frame after each tick, counting down and counting up.
    const struct {
        int ms, reverse;
        std::vector<int> frames;
    } rows[] = {
        {50, 0, {0, 0, 1, 1, 2, 2, 2, 3, 3}},
        {50, 1, {0, 0, 1, 1, 2, 2, 2, 3, 3, 3}}, // a counter at the full length is the last frame
        {52, 1, {0, 0, 1, 1, 2, 2, 2, 3, 3, 3}}, // 10.4 ticks, cut to 10
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.ms << " ms, reverse " << r.reverse);
        // With 10 ticks and 4 frames each frame covers 2.5 ticks, so the index rises about every
        // two or three ticks and never reaches 4.
        auto a = TAnimation::Create(r.ms, 0, r.reverse, 0);
        a->Start();
        std::vector<int> frames;
        for (int i = 0; i < 10; i++)
            if (a->Manage() == 0) frames.push_back(a->GetAnimFrame(4));
        EXPECT_EQ(frames, r.frames);
    }
}

TEST_F(Animation, APartialTickAdvancesTimersAndObjectsInProportion) {
    // A frame of three whole ticks and a third of a tick.
    auto frame = [](const std::function<void()>& tick) {
        for (float d : {1.0f, 1.0f, 1.0f, 1.0f / 3.0f}) {
            LogicDelta = d;
            tick();
        }
        // Restored so that later steps and tests tick in whole units again.
        LogicDelta = 1.0f;
    };
    const float n = 10.0f / 3.0f;
    auto down = TAnimation::Create(500, 0, 0, 0);
    down->Start();
    frame([&] { down->Manage(); });
    // Each timer and mover must advance by exactly n ticks' worth: 100 - 10/3 ≈ 96.667 counting
    // down, 10/3 counting up.
    EXPECT_NEAR(down->Counter, 100 - n, 1e-4);
    auto up = TAnimation::Create(500, 0, 1, 0);
    up->Start();
    frame([&] { up->Manage(); });
    EXPECT_NEAR(up->Counter, n, 1e-4);
    auto counter = TCounter::Create(500);
    frame([&] { counter->Manage(); });
    EXPECT_NEAR(counter->Counter, 100 - n, 1e-4);

    auto img = std::make_shared<TGameImage>();
    img->image = platform::Image::FromPixmap(Solid(10, 10, 0, 0, 0), 10, 10, 0, 1, -1);
    img->GetSize();
    img->MidHandle(1);
    TGameObjectList objects;
    auto o = objects.AddNew(100, 100, img);
    o->dx = 3;
    o->ygravity = 0.6f;
    frame([&] { objects.Move(); });
    // Per tick x grows by dx (3), dy by the 0.6 gravity, and the explosion's Rotation by the 3
    // given to SetupRotation.
    EXPECT_NEAR(o->x, 100 + 3 * n, 1e-4);
    EXPECT_NEAR(o->dy, 0.6f * n, 1e-4);
    TExplosionList explosions;
    auto e = explosions.AddNew(100, 100, img);
    e->StartAnim(500, 4);
    e->ygravity = 0.6f;
    e->SetupRotation(3, 1000);
    frame([&] { explosions.Manage(); });
    EXPECT_NEAR(e->AnimCounter, 100 - n, 1e-4);
    EXPECT_NEAR(e->dy, 0.6f * n, 1e-4);
    EXPECT_NEAR(e->Rotation, 3 * n, 1e-4);
}

TEST_F(Animation, CounterCountsOnce) {
    // 1000 ms is 200 ticks: Manage returns 1 on tick 200 and not again through tick 300.
    auto c = TCounter::Create(1000);
    int fired = 0, at = 0;
    for (int tick = 1; tick <= 300; tick++)
        if (c->Manage() == 1) {
            fired++;
            at = tick;
        }
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(at, 200);
    TCounterList list;
    list.AddNew(5);
    list.AddNew(10);
    // The 5 ms counter (1 tick) ends on the first Manage and leaves the list; the 10 ms one (2
    // ticks) ends on the second.
    list.Manage(1);
    EXPECT_EQ(list.Count(), 1u);
    list.Manage(1);
    EXPECT_EQ(list.Count(), 0u);
}

TEST_F(Animation, VectorsAndBoxes) {
    auto v = TVector::Create(1, 1);
    // Rebounding (1,1) off the direction (1,0) flips its part across that direction: (1,-1).
    v->Rebound(*TVector::Create(1, 0));
    EXPECT_NEAR(v->x, 1, 1e-9);
    EXPECT_NEAR(v->y, -1, 1e-9);
    // (4,6) minus (1,2) is (3,4), of length 5; rotating it 90 degrees gives (-4,3).
    auto d = TVector::CreateFromVectorsSubtracted(*TVector::Create(1, 2), *TVector::Create(4, 6));
    EXPECT_EQ(d->CalcLength(), 5);
    d->Rotate(90);
    EXPECT_NEAR(d->x, -4, 1e-9);
    EXPECT_NEAR(d->y, 3, 1e-9);
    auto box = TBox::Create(1, 2, 3, 4, nullptr);
    // Drops what earlier steps recorded. A box with no colour draws nothing; with one, it sets
    // colour and alpha, draws, then puts both back to white and 1.
    rec.calls.clear();
    box->Draw();
    EXPECT_TRUE(rec.calls.empty());
    box->Color = TColor::Create(9, 8, 7, 0.5f);
    box->Draw();
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"color 9,8,7", "alpha 0.5", "rect 1,2,3,4",
                                                   "color 255,255,255", "alpha 1"}));
}

TEST_F(Animation, ListsTolerateRemovalDuringAWalk) {
    TList<int> list;
    std::vector<std::shared_ptr<int>> items;
    for (int i = 0; i < 6; i++) {
        items.push_back(std::make_shared<int>(i));
        list.AddLast(items.back());
    }
    std::vector<int> seen;
    // The walk removes the current item, removes one not yet reached (3) and appends 9: 3 is never
    // visited, and 9 is not visited in this pass but is in the list afterwards.
    list.ForEach([&](const std::shared_ptr<int>& v) {
        seen.push_back(*v);
        if (*v == 1) list.Remove(v);        // itself
        if (*v == 2) list.Remove(items[3]); // one not yet visited
        if (*v == 4) list.AddLast(std::make_shared<int>(9));
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 4, 5}));
    std::vector<int> after;
    for (auto& v : list.Items())
        after.push_back(*v);
    EXPECT_EQ(after, (std::vector<int>{0, 2, 4, 5, 9}));

    // Objects that leave the screen remove themselves during the list's own pass.
    auto img = std::make_shared<TGameImage>();
    img->image = platform::Image::FromPixmap(Solid(10, 10, 0, 0, 0), 10, 10, 0, 1, -1);
    img->GetSize();
    img->MidHandle(1);
    TGameObjectList objects;
    for (int i = 0; i < 4; i++) {
        // Four objects near the right edge with speeds 0, 10, 20 and 30: one Move carries two of
        // them far enough that they remove themselves.
        auto o = objects.AddNew(790.7f, 100, img);
        o->dx = static_cast<float>(i * 10);
    }
    objects.Move();
    EXPECT_EQ(objects.Count(), 2u);
    TExplosionList explosions;
    // 10 ms is 2 ticks and 20 ms is 4, so the first explosion ends after two Manage calls and the
    // second after four.
    explosions.AddNew(0, 0, img)->StartAnim(10, 2);
    explosions.AddNew(0, 0, img)->StartAnim(20, 2);
    for (int i = 0; i < 2; i++)
        explosions.Manage();
    EXPECT_EQ(explosions.Count(), 1u);
    for (int i = 0; i < 2; i++)
        explosions.Manage();
    EXPECT_EQ(explosions.Count(), 0u);
}
