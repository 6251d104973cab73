/*
 * Tests the spark and prize particle helpers against the shared fixture's particle lists. It
 * checks that burst sizes scale with the game's Particles percentage, that single sparks keep
 * their speed, scale and spin ranges, that a bonus particle drifts left, and what a cash bag
 * leaves behind when it dies. Each test reads the global SparkParticles and PrizeParticles lists,
 * so a list is cleared before any step whose count must cover only its own particles.
 */
#include "MiniGameFixture.h"

#include "gfx/SparkHelpers.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "gfx/TParticleList.h"
#include "minigames/TCashBags.h"
#include "platform/Random.h"

namespace {

using SparkTest = MiniGameFixture;

TEST_F(SparkTest, BurstsFollowTheParticleSetting) {
    struct Case {
        int percent, n, expected;
    } cases[] = {{100, 5, 5}, {80, 5, 4}, {50, 5, 2}, {10, 5, 0}, {0, 5, 0}, {50, 300, 150}};
    auto image = ImageBank->Find("particle1");
    for (const auto& c : cases) {
        Game->Particles = c.percent;
        // The list is cleared before each helper, so each count covers a single burst and the two
        // helpers are held to the same rule.
        SparkParticles->Clear();
        SpinSparkBurst(100, 100, image, c.n);
        EXPECT_EQ(SparkParticles->Count(), static_cast<size_t>(c.expected)) << c.percent << "% of " << c.n;
        SparkParticles->Clear();
        SparkBurst(100, 100, image, c.n);
        EXPECT_EQ(SparkParticles->Count(), static_cast<size_t>(c.expected)) << c.percent << "% of " << c.n;
    }
}

TEST_F(SparkTest, SparksFlyUpAndOutWithinTheirRanges) {
    // Seeding the shared generator makes the 200 draws repeat from run to run, so the check at the
    // end that both spin directions occur does not depend on chance.
    platform::Rng().Seed(7);
    auto image = ImageBank->Find("particle1");
    bool turnedLeft = false, turnedRight = false;
    for (int i = 0; i < 200; i++) {
        MakeSpinSpark(100.7f, 200.2f, image);
        MakeSpark(100.7f, 200.2f, image);
    }
    int index = 0;
    for (const auto& p : SparkParticles->Items()) {
        // The loop above adds a spinning spark and then a plain one, so the test relies on the
        // list keeping that order, with spinning sparks at the even positions.
        bool spinning = index++ % 2 == 0;
        // The spawn point of 100.7, 200.2 is expected to be cut down to whole pixels, 100 and 200.
        EXPECT_EQ(p->x, 100.0f) << "whole pixels";
        EXPECT_EQ(p->y, 200.0f);
        EXPECT_GE(p->dx, -2.0f);
        EXPECT_LE(p->dx, 2.0f);
        EXPECT_GE(p->dy, -1.5f);
        EXPECT_LE(p->dy, 0.0f);
        EXPECT_FLOAT_EQ(p->ygravity, 0.01f);
        EXPECT_EQ(p->DoLightBlend, 1);
        if (spinning) {
            EXPECT_NE(p->DoRotate, 0);
            turnedLeft |= p->DoRotate < 0;
            turnedRight |= p->DoRotate > 0;
            EXPECT_GE(p->RotationSpeed, 0.5f);
            EXPECT_LE(p->RotationSpeed, 3.0f);
            EXPECT_GE(p->ScaleX, 0.3f);
            EXPECT_LE(p->ScaleX, 1.0f);
        } else {
            EXPECT_EQ(p->DoRotate, 0);
            EXPECT_GE(p->ScaleX, 0.8f);
            EXPECT_LE(p->ScaleX, 1.2f);
        }
    }
    EXPECT_TRUE(turnedLeft && turnedRight) << "both directions occur";
}

TEST_F(SparkTest, BonusDriftFliesLeftWithALimitedLife) {
    MakeBonusDrift(800, 46, ImageBank->Find("particle2"));
    ASSERT_EQ(SparkParticles->Count(), 1u);
    auto p = SparkParticles->First();
    EXPECT_FLOAT_EQ(p->dx, -5.0f);
    EXPECT_FLOAT_EQ(p->dy, 0.0f);
    EXPECT_EQ(p->DoLightBlend, 0);
    EXPECT_FLOAT_EQ(p->LifeCounter, 600.0f) << "3000 ms of 5 ms ticks";
    for (int tick = 0; tick < 10; tick++)
        SparkParticles->Move();
    // Ten Move calls at dx -5 take the particle from x 800 to 750.
    EXPECT_FLOAT_EQ(p->x, 750.0f);
}

TEST_F(SparkTest, AShotBagChinksBurstsAndLeavesItsPrize) {
    // At 100% the bursts are not thinned, so the counts of five below are exact.
    Game->Particles = 100;
    TCashBags bags;
    auto bag = bags.AddNew(300, 200, ImageBank->Find("smallMoneyBag"));
    // A bag scale of 2 makes the ring's expected scale of 1.0 tell half the bag's scale apart from
    // a fixed value.
    bag->ScaleX = 2.0f;
    bag->Die();
    // Die is expected to take the bag out of its list and clear its Targets, while the bag object
    // stays readable through the returned pointer.
    EXPECT_TRUE(bags.IsEmpty());
    EXPECT_EQ(bag->Targets, nullptr);
    // Five spinning sparks, five plain ones and the ring.
    int ones = 0, twos = 0, rings = 0;
    for (const auto& p : SparkParticles->Items()) {
        if (p->image->name == "PARTICLE1") ones++;
        if (p->image->name == "PARTICLE2") twos++;
        if (p->image->name == "PARTICLERING") {
            rings++;
            EXPECT_FLOAT_EQ(p->ScaleX, 1.0f) << "half the bag's scale";
            EXPECT_FLOAT_EQ(p->ScaleXSpeed, 0.04f);
        }
    }
    EXPECT_EQ(ones, 5);
    EXPECT_EQ(twos, 5);
    EXPECT_EQ(rings, 1);
    ASSERT_EQ(PrizeParticles->Count(), 1u);
    auto prize = PrizeParticles->First();
    EXPECT_EQ(prize->image->name, "5DOLLARS");
    EXPECT_FLOAT_EQ(prize->dy, -0.2f);
    EXPECT_EQ(prize->DoLightBlend, 0);
    EXPECT_EQ(SoundsStarted(), std::vector<std::string>{"coins"});
}

} // namespace
