/*
 * Tests TParticleList and TParticle on the same stepped clock, where each Manage call is one tick
 * of 5 ms at a LogicDelta of 1. AddNew takes a position, an image and a long run of positional
 * settings. The list's Manage then moves each particle and runs its timers: fade in, hold and out,
 * life, delay, phase scripts, scaling, rotation and animation. A particle is removed when one of
 * these ends it or when it leaves the screen. The tests fix the tick of each ending, how a
 * fractional LogicDelta scales every timer, and that particles may kill or add others during the
 * walk. They also check the list-wide scaling, collision and drawing helpers.
 */
#include "VisualFixture.h"

#include "gfx/TParticleList.h"
#include "gfx/TParticlePhase.h"
#include "platform/CollisionLayer.h"

#include <cmath>
#include <vector>

namespace {

class Particles : public VisualFixture {
protected:
    void SetUp() override {
        VisualFixture::SetUp();
        // Every particle here uses a 16-pixel square, so it counts as off screen only once it is
        // more than 8 pixels past an edge.
        img_ = Square(16);
    }
    // A still particle in the middle of the screen.
    std::shared_ptr<TParticle> Still(TParticleList& list, float fadeMs = 0, float lifeMs = 0) {
        // The fade length is the seventh argument and the life the thirteenth; with scale 1 and
        // every speed 0 the particle stays where it is.
        return list.AddNew(400, 300, img_, 0, 0, 0, fadeMs, 0, 0, 0, 1.0f, 0, lifeMs, 0);
    }
    std::shared_ptr<TGameImage> img_;
};

// In, sustain and out are milliseconds passed to SetFade, 20 ticks to each 100 ms.
struct FadeCase {
    float in, sustain, out;
    int killOnFade;
    int deathTick;                             // 0: never dies by fading
    std::vector<std::pair<int, float>> alphas; // alpha drawn after that many ticks
};

TEST_F(Particles, FadesInHoldsAndFadesOutThenDies) {
    // In the first case, 500 ms in is 100 ticks rising from 0, the 1000 ms hold is 200 ticks at 1,
    // and 500 ms out falls over 100 ticks, so alpha is 0.5 at ticks 50 and 350 and death comes at
    // 100 + 200 + 100 = 400.
    const FadeCase cases[] = {
        {500, 1000, 500, 1, 400, {{0, 0.0f}, {50, 0.5f}, {100, 1.0f}, {200, 1.0f}, {300, 1.0f}, {350, 0.5f}}},
        {0, 0, 1000, 1, 200, {{0, 1.0f}, {100, 0.5f}, {150, 0.25f}}},
        {0, 500, 500, 1, 200, {{50, 1.0f}, {150, 0.5f}}},
        {500, 0, 500, 1, 200, {{25, 0.25f}, {150, 0.5f}}},
        {0, 0, 1000, 0, 0, {{100, 0.5f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.in << "/" << c.sustain << "/" << c.out << " kill " << c.killOnFade);
        TParticleList list;
        auto p = Still(list);
        p->KillOnFade = c.killOnFade;
        p->SetFade(c.in, c.sustain, c.out);
        int tick = 0;
        for (const auto& [at, alpha] : c.alphas) {
            for (; tick < at; tick++)
                list.Manage();
            // Draw runs before Alpha is read, so the value checked is the one the particle is
            // drawn with.
            p->Draw();
            EXPECT_NEAR(p->Alpha, alpha, 1e-4) << "after " << at << " ticks";
        }
        // A case that never dies runs to tick 600, past its 200-tick fade, and must still be
        // listed and active.
        int limit = c.deathTick ? c.deathTick : 600;
        for (; tick < limit - 1; tick++)
            list.Manage();
        EXPECT_EQ(list.Count(), 1u) << "alive one tick before";
        list.Manage();
        EXPECT_EQ(list.Count(), c.deathTick ? 0u : 1u);
        EXPECT_EQ(p->active, c.deathTick ? 0 : 1);
    }
}

TEST_F(Particles, WithoutFadeOrLifeItLivesUntilItLeavesTheScreen) {
    TParticleList list;
    // With no fade and no life only leaving the screen ends it: dx 10 a tick takes x from 400 to
    // 800 in 40 ticks.
    auto p = list.AddNew(400, 300, img_, 10, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    for (int i = 0; i < 40; i++)
        list.Manage();
    EXPECT_EQ(list.Count(), 1u); // x = 800: the 16-pixel image still shows
    list.Manage();
    EXPECT_EQ(list.Count(), 0u); // x = 810 > 800 + 8
    // Removal clears the particle's link back to its list.
    EXPECT_EQ(p->Particles, nullptr);

    auto q = list.AddNew(400, 300, img_, 10, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    // NoOutOfBounds keeps it listed however far it travels.
    q->NoOutOfBounds = 1;
    for (int i = 0; i < 200; i++)
        list.Manage();
    EXPECT_EQ(list.Count(), 1u);
}

TEST_F(Particles, ScalingDownDiesOnTheTickTheScaleReachesZero) {
    // The particle dies on the tick its scale reaches zero or below: 1 by -0.25 hits 0 on tick 4,
    // 1 by -0.3 goes 0.7, 0.4, 0.1 and then -0.2 on tick 4, and 0.1 by -1 is below zero on tick 1.
    const struct {
        float scale, speed;
        int deathTick;
    } cases[] = {{1.0f, -0.25f, 4}, {0.5f, -0.125f, 4}, {1.0f, -0.3f, 4}, {2.0f, -0.5f, 4}, {0.1f, -1.0f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " by " << c.speed);
        TParticleList list;
        auto p = list.AddNew(400, 300, img_, 0, 0, 0, 0, 0, 0, 0, c.scale, c.speed, 0, 0);
        // A nonzero scale speed passed to AddNew turns scaling on.
        EXPECT_EQ(p->DoScale, 1);
        for (int i = 0; i < c.deathTick - 1; i++)
            list.Manage();
        EXPECT_EQ(list.Count(), 1u);
        list.Manage();
        EXPECT_EQ(list.Count(), 0u);
    }
}

TEST_F(Particles, ADelayHidesAndHoldsTheParticleThenStartsItsPhases) {
    TParticleList list;
    // The particle's own dx of 1 never shows: the delay holds x at 100, and when it ends the first
    // phase's dx of 2 takes over.
    auto p = list.AddNew(100, 100, img_, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    p->SetDelay(100); // 20 ticks
    int ended = 0;
    auto a = p->AddPhase(50); // 10 ticks
    a->dx = 2;
    // Each phase's UserFunction counts its end; the checks below expect one call per phase.
    a->UserFunction = [&](TParticle&) { ended++; };
    auto b = p->AddPhase(50);
    b->dx = -1;
    b->SetAngle = 1;
    b->Angle = 90;
    b->UserFunction = [&](TParticle&) { ended++; };

    const struct {
        int ticks;
        float x;
        int hidden;
        float rotation;
    } steps[] = {
        {1, 100, 1, 0},   {19, 100, 1, 0}, // the delay holds it in place, hidden
        {20, 102, 0, 0},                   // the delay ends: the first phase moves it at once
        {28, 118, 0, 0},                   // nine ticks at 2
        {29, 117, 0, 90},                  // the second phase begins on the tick the first ends
        {38, 108, 0, 90},
    };
    int tick = 0;
    for (const auto& s : steps) {
        for (; tick < s.ticks; tick++)
            list.Manage();
        SCOPED_TRACE(testing::Message() << "after " << s.ticks << " ticks");
        EXPECT_FLOAT_EQ(p->x, s.x);
        EXPECT_EQ(p->Hidden, s.hidden);
        EXPECT_FLOAT_EQ(p->Rotation, s.rotation);
        p->Draw();
        // Drawn follows Hidden: 0 while the delay hides the particle, 1 once it is shown.
        EXPECT_EQ(p->Drawn(), s.hidden ? 0 : 1);
    }
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(list.Count(), 1u);
    list.Manage(); // tick 39: the last phase ends
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(list.Count(), 0u);
    // Once removed, a Draw puts nothing on screen.
    p->Draw();
    EXPECT_EQ(p->Drawn(), 0);
}

TEST_F(Particles, APhaseAppliesEverythingItSets) {
    TParticleList list;
    auto p = Still(list);
    p->Alpha = 0.7f;
    auto ph = p->AddPhase(1000);
    ph->Hidden = 1;
    ph->SetCoords = 1;
    ph->SetX = 10;
    ph->SetY = 20;
    ph->dy = 3;
    ph->ygravity = 0.5f;
    ph->DoRotate = -1;
    ph->RotationSpeed = 2;
    ph->DoScale = 1;
    ph->ScaleSpeed = 0.5f;
    ph->Scale = 3;
    // StartPhases applies the first phase at once, replacing the particle's visibility,
    // coordinates, scale, scale speed and rotation direction with the phase's.
    p->StartPhases();
    EXPECT_EQ(p->Hidden, 1);
    EXPECT_FLOAT_EQ(p->x, 10);
    EXPECT_FLOAT_EQ(p->y, 20);
    EXPECT_FLOAT_EQ(p->ScaleX, 3);
    EXPECT_FLOAT_EQ(p->ScaleYSpeed, 0.5f);
    EXPECT_FLOAT_EQ(p->Alpha, 0.7f); // Alpha -1 keeps it
    EXPECT_EQ(p->DoRotate, -1);
    // KillPhases drops both the phase list and the current phase.
    p->KillPhases();
    EXPECT_EQ(p->PhaseList, nullptr);
    EXPECT_EQ(p->CurrentPhase, nullptr);
}

TEST_F(Particles, RotationStaysWithinAFullTurnInBothDirections) {
    const struct {
        int dir;
        float speed, start;
    } cases[] = {{1, 1, 0},  {1, 45, 350}, {1, 359.5f, 0},  {1, 720, 10},  {1, 1000, 0},
                 {-1, 1, 0}, {-1, 45, 10}, {-1, 359.5f, 0}, {-1, 720, 10}, {-1, 1000, 359}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dir << " at " << c.speed);
        TParticleList list;
        auto p = list.AddNew(400, 300, img_, 0, 0, 0, 0, 0, c.dir, c.speed, 1, 0, 0, 0);
        p->Rotation = c.start;
        double expected = c.start;
        for (int i = 0; i < 50; i++) {
            list.Manage();
            // The large multiple of 360 keeps the sum positive so fmod never yields a negative
            // angle; 0 turned by -1 gives 359.
            expected = std::fmod(expected + c.dir * c.speed + 3600000.0, 360.0);
            // Every tick, not only the last, must keep the angle in [0, 360), even at 720 or 1000
            // degrees a tick; the 0.05 tolerance allows float rounding over 50 ticks.
            ASSERT_GE(p->Rotation, 0.0f);
            ASSERT_LT(p->Rotation, 360.0f);
            ASSERT_NEAR(p->Rotation, expected, 0.05) << "tick " << i + 1;
        }
    }
}

TEST_F(Particles, StepsFiveToEightStillRunOnTheTickAParticleLeftTheScreen) {
    TParticleList list;
    // From 795, dx 20 carries it to 815, past 800 + 8, on the first tick, so it leaves the list;
    // that same tick must still count down fade and life, turn it by 5 and grow its scale by 0.25.
    auto p = list.AddNew(795, 300, img_, 20, 0, 0, 1000, 0, 1, 5, 1, 0.25f, 2000, 0);
    float fade = p->FadeCounter, life = p->LifeCounter;
    list.Manage();
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_FLOAT_EQ(p->FadeCounter, fade - 1);
    EXPECT_FLOAT_EQ(p->Rotation, 5);
    EXPECT_FLOAT_EQ(p->ScaleX, 1.25f);
    EXPECT_FLOAT_EQ(p->LifeCounter, life - 1);
}

TEST_F(Particles, LifeEndsOnTime) {
    TParticleList list;
    auto p = Still(list, 0, 100); // 20 ticks
    for (int i = 0; i < 19; i++)
        list.Manage();
    EXPECT_EQ(list.Count(), 1u);
    list.Manage();
    EXPECT_EQ(list.Count(), 0u);
}

TEST_F(Particles, AnAnimationPassEndsAParticleThatAsksForIt) {
    TParticleList list;
    auto p = Still(list);
    p->SetupAnim(4, 50, 1, 0, 0); // 10 ticks a pass
    p->KillAfterAnim = 1;
    for (int i = 0; i < 9; i++)
        list.Manage();
    EXPECT_EQ(list.Count(), 1u);
    // With KillAfterAnim set, the end of the first pass on tick 10 removes the particle.
    list.Manage();
    EXPECT_EQ(list.Count(), 0u);
}

TEST_F(Particles, AnimationFramesStayWithinTheStrip) {
    TParticleList list;
    auto p = Still(list);
    p->SetImage(ImageOf(Filled(64, 16, 255, 255, 255), 1, 4));
    p->SetupAnim(4, 50, 1, 1, 0); // 10 ticks a pass, the counter falling from the full length
    std::vector<int> frames;
    // The expected frames equal the falling counter scaled to four frames and rounded down, e.g. 7
    // left of 10 gives 7 × 4 / 10 = 2.8, frame 2.
    for (int i = 0; i < 10; i++) {
        list.Manage();
        frames.push_back(p->frame);
    }
    // On the tenth tick the counter wraps back to the full length: the last frame, not one past it.
    EXPECT_EQ(frames, (std::vector<int>{3, 3, 2, 2, 2, 1, 1, 0, 0, 3}));
}

TEST_F(Particles, APartialTickMovesAndAgesAParticleInProportion) {
    auto frame = [](TParticleList& list) {
        for (float d : {1.0f, 1.0f, 1.0f, 1.0f / 3.0f}) {
            LogicDelta = d;
            list.Manage();
        }
        LogicDelta = 1.0f;
    };
    const float n = 10.0f / 3.0f; // ticks in a frame of three whole ticks and a third
    TParticleList list;
    // Moving, falling, fading out, turning, growing, living 1000 ms and animating.
    auto p = list.AddNew(400, 300, img_, 3, 0, 0.6f, 1000, 0, 1, 3, 1, 0.03f, 1000, 0);
    p->SetupAnim(4, 1000, 1, 0, 0);
    // Waiting to start; fading in; holding after a fade-in; running a phase script.
    auto delayed = Still(list);
    delayed->SetDelay(100);
    auto fadingIn = Still(list);
    fadingIn->SetFade(1000, 0, 1000);
    auto holding = Still(list);
    holding->SetFade(0, 1000, 1000);
    auto phased = Still(list);
    phased->AddPhase(1000)->dy = 3;
    phased->StartPhases();
    frame(list);
    EXPECT_EQ(list.Count(), 5u);
    EXPECT_NEAR(p->x, 400 + 3 * n, 1e-3);
    // Gravity adds 0.6 × delta to dy after y has moved by the old dy, so y gains 0, 0.6, 1.2 and
    // then 1.8 / 3 = 0.6, and dy ends at 0.6 × 10 / 3 = 2.
    EXPECT_NEAR(p->dy, 0.6f * n, 1e-4);
    EXPECT_NEAR(p->y, 300 + 0.6f + 1.2f + 0.6f, 1e-3); // the speed before each tick's gravity
    // 1000 ms is 200 ticks, so each counter that counts down from a length ends at 200 - n, while
    // the animation and fade-in counters, counting up, reach n.
    EXPECT_NEAR(p->FadeCounter, 200 - n, 1e-3);
    EXPECT_NEAR(p->Rotation, 3 * n, 1e-3);
    EXPECT_NEAR(p->ScaleX, 1 + 0.03f * n, 1e-4);
    EXPECT_NEAR(p->LifeCounter, 200 - n, 1e-3);
    EXPECT_NEAR(p->AnimCounter, n, 1e-4);
    // A 100 ms delay is 20 ticks.
    EXPECT_NEAR(delayed->DelayCounter, 20 - n, 1e-4);
    EXPECT_NEAR(fadingIn->FadeCounter, n, 1e-4);
    EXPECT_NEAR(holding->FadeSustainCounter, 200 - n, 1e-3);
    EXPECT_NEAR(phased->PhaseCounter, n, 1e-4);
    EXPECT_NEAR(phased->y, 300 + 3 * n, 1e-3);
}

TEST_F(Particles, EveryParticleDyingOnTheSameTickLeavesNothingBehind) {
    TParticleList list;
    std::vector<std::weak_ptr<TParticle>> made;
    // All 500 particles live 100 ms, so they all reach the end of their life on tick 20.
    for (int i = 0; i < 500; i++)
        made.push_back(Still(list, 0, 100));
    // Some particles also kill others, further on and earlier in the list, and add new ones meanwhile.
    auto items = list.Items();
    for (std::size_t i = 0; i < items.size(); i += 7) {
        // Every seventh particle kills a victim at index (i × 13 + 5) mod 500, before or after it
        // in the list; the weak_ptr keeps the lambda from holding the victim alive.
        std::weak_ptr<TParticle> victim = items[(i * 13 + 5) % items.size()];
        items[i]->UserMove = [victim, &list, this](TParticle& self) {
            if (auto v = victim.lock()) v->Kill();
            // Near the end of its own life it also adds a particle at (1, 1), at the front of the
            // list, with a 5 ms life.
            if (self.LifeCounter <= 1.5f) list.AddNew(1, 1, img_, 0, 0, 0, 0, 0, 0, 0, 1, 0, 5, 1);
        };
    }
    // Dropping the test's own strong references lets expired() below show whether the list
    // released every particle.
    items.clear();
    for (int i = 0; i < 20; i++)
        list.Manage();
    for (const auto& w : made)
        EXPECT_TRUE(w.expired());
    // Only the particles added during the last walk remain; they lived through no tick of their own yet.
    for (const auto& p : list.Items())
        EXPECT_EQ(p->x, 1);
    // The added particles live 5 ms, a single tick, so one more Manage ends them all.
    list.Manage();
    EXPECT_EQ(list.Count(), 0u);
}

TEST_F(Particles, AParticleCanEmptyItsWholeListDuringTheWalk) {
    TParticleList list;
    for (int i = 0; i < 50; i++)
        Still(list);
    // A particle in the middle of the walk kills the whole list; the walk must end with nothing
    // left.
    list.ValueAtIndex(10)->UserMove = [&list](TParticle&) { list.Kill(); };
    list.Manage();
    EXPECT_EQ(list.Count(), 0u);
    auto p = Still(list);
    // Clear called from the first particle must likewise empty the list and unlink its particles.
    list.ValueAtIndex(0)->UserMove = [&list](TParticle&) { list.Clear(); };
    list.Manage();
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(p->Particles, nullptr);
}

TEST_F(Particles, AddNewTruncatesThePositionAndCanAddFirst) {
    TParticleList list;
    // AddNew truncates toward zero: 10.7 becomes 10 and -3.9 becomes -3, not -4.
    auto a = list.AddNew(10.7f, -3.9f, img_, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    // A last argument of 1 puts the new particle at the front of the list.
    auto b = list.AddNew(5, 5, img_, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1);
    EXPECT_FLOAT_EQ(a->x, 10);
    EXPECT_FLOAT_EQ(a->y, -3);
    EXPECT_EQ(list.First(), b);
    EXPECT_EQ(a->Particles, &list);
    EXPECT_EQ(a->active, 1);
}

TEST_F(Particles, AWholeEffectScalesAboutAPoint) {
    TParticleList list;
    auto p = list.AddNew(100, 50, img_, 2, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    // With original coordinates enabled, Manage moves the stored ox and leaves x for the scaling
    // calls to derive.
    list.EnableUpdateOriginalCoords();
    list.Manage(); // moves the stored coordinates only
    EXPECT_FLOAT_EQ(p->ox, 102);
    EXPECT_FLOAT_EQ(p->x, 100);
    // ProcessScale multiplies the stored point by (2, 3) and adds (10, 20): x = 102 × 2 + 10 =
    // 214, y = 50 × 3 + 20 = 170.
    list.ProcessScale(2, 3, 10, 20);
    EXPECT_FLOAT_EQ(p->x, 214);
    EXPECT_FLOAT_EQ(p->y, 170);
    EXPECT_FLOAT_EQ(p->BaseScaleY, 3);
    // ScaleCoords works from the stored x as well: 102 × 0.5 = 51.
    list.SetBaseScale(0.5f, 0.5f);
    list.ScaleCoords();
    EXPECT_FLOAT_EQ(p->x, 51);
    // AddOffsets shifts the current x by 1.
    list.AddOffsets(1, -1);
    EXPECT_FLOAT_EQ(p->x, 52);
    // FadeAll of 500 ms starts a 100-tick fade on each particle, setting both its counter and its
    // length.
    list.FadeAll(500);
    EXPECT_FLOAT_EQ(p->FadeCounter, 100);
    EXPECT_FLOAT_EQ(p->FadeLength, 100);
}

TEST_F(Particles, CollideRegistersEachParticleAsTheObjectAQueryReports) {
    TParticleList list;
    auto a = list.AddNew(100, 100, img_, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    auto b = list.AddNew(300, 100, img_, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    auto& layer = platform::CollisionLayer::Layer(1);
    layer.Clear();
    // Collide registers each particle in collision layer 1, with the particle itself as the object
    // a hit returns.
    list.Collide();
    EXPECT_EQ(layer.Count(), 2u);
    auto probe = Square(4);
    // At x 309 the probe touches b only; at x 200, between the two particles, it touches neither.
    auto hits = layer.QueryImage(probe->image, 0, 309, 100);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].get(), static_cast<void*>(b.get()));
    EXPECT_TRUE(layer.QueryImage(probe->image, 0, 200, 100).empty());
    // The layer is shared, so it is cleared again for later tests.
    layer.Clear();
}

TEST_F(Particles, LightBlendDrawingAddsAndRestoresTheAlphaBlend) {
    auto& d = platform::Services().display();
    d.SetClsColor(100, 0, 0);
    d.Cls();
    TParticleList list;
    // The eighth argument turns on light blending: the image's red 100 adds to the cleared red 100
    // to give 200, green 50 over 0 gives 50, and pixels away from the particle keep the clear
    // colour.
    auto p = list.AddNew(400, 300, ImageOf(Filled(16, 16, 100, 50, 0), 1), 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0);
    list.Draw();
    // After light-blended particles, Draw must leave the display in alpha blending.
    EXPECT_EQ(d.GetBlend(), platform::Blend::Alpha);
    auto f = Frame();
    EXPECT_EQ(f.At(400, 300)[0], 200);
    EXPECT_EQ(f.At(400, 300)[1], 50);
    EXPECT_EQ(f.At(100, 100)[0], 100);
}

} // namespace
