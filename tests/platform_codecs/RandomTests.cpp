#include "platform/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace {

// What a seed draws, fixed here so that a change of standard library, compiler or arithmetic that moves a
// seeded deal shows as a failure. The whole-int range takes the raw word; the ranges over INT_MIN..0 hold
// just over half the words, so about half their draws are thrown back and drawn again.
struct Golden {
    unsigned seed;
    std::array<int, 8> ints;
    std::array<double, 2> reals;
};

const Golden kGolden[] = {
    {1u,
     {44, 6, 2, 1857819720, 7, -1872338492, -1498229403, -1832327769},
     {0.092338595594300188, -6.2747957725237091}},
    {5u,
     {24, 0, 3, 1423042237, 7, -174781752, -1034189489, -1510109437},
     {0.18772122636223698, -8.3851746199266906}},
    {2024u,
     {62, 5, 1, 1025411712, 7, -869483758, -1707208812, -1919715360},
     {0.72724013846305979, 3.5880103837499444}},
};

} // namespace

TEST(Random, ASeedDrawsTheGoldenValuesOnEveryLibrary) {
    for (const auto& g : kGolden) {
        SCOPED_TRACE(g.seed);
        platform::Random r(g.seed);
        std::array<int, 8> ints{};
        ints[0] = r.Int(1, 104);
        ints[1] = r.Int(0, 6);
        ints[2] = r.Int(3, -3);
        ints[3] = r.Int(INT_MIN, INT_MAX);
        ints[4] = r.Int(7, 7);
        for (int i = 5; i < 8; i++)
            ints[i] = r.Int(INT_MIN, 0);
        EXPECT_EQ(ints, g.ints);
        const double a = r.Real(0, 1);
        const double b = r.Real(10, -10);
        EXPECT_DOUBLE_EQ(a, g.reals[0]);
        EXPECT_DOUBLE_EQ(b, g.reals[1]);
    }
}

TEST(Random, DrawsStayInTheirRangeAndReachBothEnds) {
    platform::Random r(77);
    std::array<int, 5> seen{};
    for (int i = 0; i < 2000; i++) {
        const int v = r.Int(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        seen[v + 2]++;
        const double d = r.Real(1.5, 2.5);
        ASSERT_GE(d, 1.5);
        ASSERT_LT(d, 2.5);
    }
    for (int n : seen)
        EXPECT_GT(n, 300); // about 400 each
    EXPECT_EQ(r.Real(3, 3), 3);
}
