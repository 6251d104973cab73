/*
 * Checks the countdown clock against the fixture's simulated time. Make builds a clock on the
 * watch image at (722, 101). Each test moves the fake time with Advance and then calls manage,
 * which moves seconds by one for each real second that has passed. RunDown drives a clock down to
 * a target value and pairs each shown value with the one sound started in that step, so the tests
 * can check which tick sample and rate each second uses. The warning zone is checked both counting
 * down towards zero and counting up towards maxtime.
 */
#include "MiniGameFixture.h"

#include "audio/TGameSound.h"
#include "gfx/TImageBank.h"
#include "minigames/TClock.h"

namespace {

class ClockTest : public MiniGameFixture {
protected:
    // Arguments go straight to CreateClock: the start value, the motion (-1 counts down and 1
    // counts up, as the cases below use), the end value when counting up, and the size of the
    // warning zone.
    std::shared_ptr<TClock> Make(int seconds, int motion, int maxtime, int warn) {
        return TClock::CreateClock(ImageBank->Find("watch"), 722, 101, seconds, motion, maxtime, warn);
    }
    // Steps the clock one real second at a time until it shows `until`; the tick heard at each value.
    std::vector<std::pair<int, Started>> RunDown(TClock& clock, int until) {
        std::vector<std::pair<int, Started>> heard;
        // The loop runs on the shown value, so a clock that never reaches `until` would loop
        // forever. Each pass expects exactly one started sound, and only the last one is kept if
        // there are more.
        while (clock.seconds > until) {
            Advance(1000);
            clock.manage();
            auto sounds = Sounds();
            EXPECT_EQ(sounds.size(), 1u) << "one tick per second";
            if (!sounds.empty()) heard.emplace_back(clock.seconds, sounds.back());
        }
        return heard;
    }
};

TEST_F(ClockTest, StepsOnRealSecondsNotOnTicks) {
    auto clock = Make(30, -1, 0, 10);
    // 500 steps of 1.9 ms add up to 950 ms, which is short of a second, so the value must not
    // change however many times manage runs.
    for (int i = 0; i < 500; i++) { // far more ticks than a second holds, no time passing
        Advance(1.9);
        clock->manage();
    }
    EXPECT_EQ(clock->seconds, 30) << "950 ms have passed";
    // The extra 50 ms brings the total to exactly 1000 ms, which is enough for one step.
    Advance(50);
    clock->manage();
    EXPECT_EQ(clock->seconds, 29);
    clock->manage();
    EXPECT_EQ(clock->seconds, 29) << "the next step is a second later";
}

TEST_F(ClockTest, CountingDownFrom30TicksFastThenSoundsTheAlarmTicks) {
    auto clock = Make(30, -1, 0, 10);
    for (const auto& [shown, tick] : RunDown(*clock, 0)) {
        SCOPED_TRACE("seconds " + std::to_string(shown));
        // Values of 11 and above play the plain tick at double rate. From 10 down, inside the zone
        // of 10, the alarm tick plays at rate 1.0, and from 5 to 0 it plays at 1.5.
        if (shown >= 11) {
            EXPECT_EQ(tick.stem, "tick");
            EXPECT_FLOAT_EQ(tick.rate, 2.0f);
        } else {
            EXPECT_EQ(tick.stem, "timelowtick");
            EXPECT_FLOAT_EQ(tick.rate, shown <= 5 ? 1.5f : 1.0f);
        }
    }
    EXPECT_EQ(clock->seconds, 0);
    // The rate travels with each started sound, and the clock's own sound objects stay at pitch 1.
    EXPECT_FLOAT_EQ(clock->tickSound->pitch, 1.0f) << "the shared sounds keep their own rate";
    EXPECT_FLOAT_EQ(clock->tickAlarmSound->pitch, 1.0f);
}

TEST_F(ClockTest, ShortClockWithAFiveSecondWarningZone) {
    auto clock = Make(10, -1, 0, 5);
    std::vector<std::string> expected = {"tick",        "tick",        "tick",        "tick",
                                         "timelowtick", "timelowtick", "timelowtick", "timelowtick",
                                         "timelowtick", "timelowtick"};
    // Heard values run from 9 down to 0. Values 9 to 6 are outside the 5-second zone, 5 to 3 play
    // the alarm tick at rate 1, and 2 to 0 play it at 1.5.
    std::vector<float> rates = {2, 2, 2, 2, 1, 1, 1, 1.5f, 1.5f, 1.5f};
    auto heard = RunDown(*clock, 0);
    ASSERT_EQ(heard.size(), expected.size());
    for (size_t i = 0; i < heard.size(); i++) {
        SCOPED_TRACE("seconds " + std::to_string(heard[i].first));
        EXPECT_EQ(heard[i].second.stem, expected[i]);
        EXPECT_FLOAT_EQ(heard[i].second.rate, rates[i]);
    }
}

TEST_F(ClockTest, WarningZoneOfBothDirections) {
    struct Case {
        int seconds, motion, maxtime, warn;
        bool warning;
    } cases[] = {
        {11, -1, 0, 10, false}, {10, -1, 0, 10, true}, {0, -1, 0, 10, true},
        {19, 1, 30, 10, false}, {20, 1, 30, 10, true}, {30, 1, 30, 10, true},
    };
    // Counting down, the zone is every value at or below warn (10 is in, 11 is out). Counting up,
    // it is every value at or above maxtime minus warn (20 is in, 19 is out, with 30 - 10 = 20).
    for (const auto& c : cases) {
        auto clock = Make(c.seconds, c.motion, c.maxtime, c.warn);
        EXPECT_EQ(clock->InWarningZone(), c.warning)
            << c.seconds << " s, motion " << c.motion << ", end " << c.maxtime << ", zone " << c.warn;
    }
}

TEST_F(ClockTest, InitStartsFromNothingASecondLater) {
    auto clock = Make(30, 1, 60, 10);
    Advance(5000);
    // Time that passed before Init must not count. Init resets the value to 0 and restarts the
    // second timer, so 999 ms later nothing changes, and the 1000th ms steps the value to 1.
    clock->Init();
    EXPECT_EQ(clock->seconds, 0);
    Advance(999);
    clock->manage();
    EXPECT_EQ(clock->seconds, 0);
    Advance(1);
    clock->manage();
    EXPECT_EQ(clock->seconds, 1);
    // At 1 the clock is far from the zone that starts at 50 when counting up to 60, so the plain
    // tick plays.
    EXPECT_EQ(SoundsStarted(), std::vector<std::string>{"tick"});
}

} // namespace
