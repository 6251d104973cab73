/*
 * Checks the fixed-rate logic clock and the debug meters against a settable clock. Frame(ms)
 * advances time by ms and runs one game frame, and the TTestScreen records the delta of each logic
 * tick it gets, so a test can read both how many ticks a frame got and their sizes. The
 * expectations show a 5 ms tick: whole ticks of 1 come first, then one partial tick for the
 * remainder. With jitter correction, the tick count comes from the average of a frame-time history
 * that skips the first five frames after Init and then fills a ring of fifty.
 */
#include "GameFixture.h"

#include "RecordingDisplay.h"
#include "platform/ImageFont.h"

#include "app/TDebugVar.h"
#include "app/TFPSCounter.h"

namespace {

class FrameTiming : public GameFixture {
protected:
    std::shared_ptr<TTestScreen> screen = std::make_shared<TTestScreen>("timing", false);
    void SetUp() override {
        GameFixture::SetUp();
        // The deltas are cleared after the screen starts so that each test counts only its own
        // ticks.
        StartScreen(screen);
        screen->deltas.clear();
    }
};

struct TickCase {
    double ms;
    std::vector<float> deltas;
};

class TicksOwed : public FrameTiming, public ::testing::WithParamInterface<TickCase> {};

// 12 ms is 2.4 ticks of 5 ms, so two whole ticks and one of 0.4; 10 ms gives exactly two with no
// empty partial tick; 200 ms is capped at 50 ms, which is ten ticks.
TEST_P(TicksOwed, WholeTicksThenOnePartialTick) {
    Frame(GetParam().ms);
    ASSERT_EQ(screen->deltas.size(), GetParam().deltas.size());
    for (size_t i = 0; i < screen->deltas.size(); i++)
        EXPECT_NEAR(screen->deltas[i], GetParam().deltas[i], 1e-4);
}

// The clock counts whole milliseconds.
INSTANTIATE_TEST_SUITE_P(FrameTimes, TicksOwed,
                         ::testing::Values(TickCase{12.0, {1, 1, 0.4f}}, TickCase{10.0, {1, 1}},
                                           TickCase{2.0, {0.4f}}, TickCase{0.0, {}},
                                           // A frame never owes more than 50 ms.
                                           TickCase{200.0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}),
                         [](const auto& info) {
                             // Names carry tenths of a millisecond so that they stay valid
                             // identifiers: 12.0 becomes ms120.
                             return "ms" + std::to_string(static_cast<int>(info.param.ms * 10));
                         });

// Steady frames at common refresh rates (60 Hz, 144 Hz, and 1.5 ms frames without vsync) are credited
// the game time that really passed: no fraction of a millisecond is lost from frame to frame.
TEST_F(FrameTiming, SteadyFramesAreCreditedTheTimeThatPassed) {
    // None of these is a whole number of milliseconds, so the fraction that the whole-millisecond
    // clock drops must carry over to the next frame.
    for (double ms : {1000.0 / 60.0, 6.94, 1.5}) {
        SCOPED_TRACE(ms);
        Game->FixedRateLogic.Init();
        Game->FixedRateLogic.HistoryClear();
        screen->deltas.clear();
        const double creditedBefore = Game->TicksCredited;
        for (int i = 0; i < 300; i++)
            Frame(ms);
        double sum = 0;
        for (float d : screen->deltas)
            sum += d;
        // At 60 Hz, 300 frames of 16.67 ms make 5000 ms, or 1000 ticks, with one tick of slack.
        EXPECT_NEAR(sum, 300 * ms / 5.0, 1.0);
        EXPECT_NEAR(Game->TicksCredited - creditedBefore, sum, 1e-3) << "the dump's logic.time";
    }
}

TEST_F(FrameTiming, FirstFiveFramesAfterInitAreRawAndNotRecorded) {
    auto& clock = Game->FixedRateLogic;
    clock.HistoryClear();
    for (int i = 0; i < 5; i++)
        Frame(20);
    EXPECT_EQ(clock.HistorySize, 1);
    EXPECT_EQ(clock.History[0], 0);
    Frame(10);
    // The sixth frame is the first one recorded, and it overwrites slot 0.
    EXPECT_EQ(clock.History[0], 10);
    EXPECT_EQ(clock.HistorySize, 2);
    // The average now covers the recorded frames only.
    Frame(30);
    // Two recorded frames of 10 and 30 ms average 20 ms, which is four ticks.
    EXPECT_DOUBLE_EQ(clock.NumTicks, (10.0 + 30.0) / 2 / 5.0);
}

TEST_F(FrameTiming, HistoryBecomesARingOfFiftyFrames) {
    auto& clock = Game->FixedRateLogic;
    clock.HistoryClear();
    for (int i = 0; i < 5; i++)
        Frame(16);
    for (int i = 0; i < 60; i++)
        Frame(i < 50 ? 10 : 20);
    EXPECT_EQ(clock.HistorySize, 50);
    // Sixty frames into a ring of fifty leave the write position wrapped to 60 - 50 = 10.
    EXPECT_EQ(clock.HistoryCounter, 10);
    // The ten newest 20 ms frames replaced the oldest ten, giving a 12 ms average, or 2.4 ticks.
    EXPECT_DOUBLE_EQ(clock.NumTicks, (40 * 10.0 + 10 * 20.0) / 50 / 5.0);
}

TEST_F(FrameTiming, WithoutJitterCorrectionEachFrameUsesItsOwnTime) {
    Game->FixedRateLogic.JitterCorrection = 0;
    for (int i = 0; i < 8; i++)
        Frame(10);
    Frame(25);
    // 25 ms over 5 ms ticks gives 5, unaffected by the eight 10 ms frames before it.
    EXPECT_DOUBLE_EQ(Game->FixedRateLogic.NumTicks, 5.0);
}

TEST_F(FrameTiming, ClockGoingBackwardsRepeatsThePreviousTickCount) {
    Frame(15);
    double before = Game->FixedRateLogic.NumTicks;
    clock_->Set(clock_->Millis() - 100);
    screen->deltas.clear();
    // The three ticks of the earlier 15 ms frame are reused.
    Frame(0);
    EXPECT_DOUBLE_EQ(Game->FixedRateLogic.NumTicks, before);
    EXPECT_EQ(screen->deltas.size(), 3u);
}

TEST_F(FrameTiming, FastModeRunsExactlyOneWholeTickPerFrame) {
    Game->FastOn();
    EXPECT_EQ(FlipSync, 0);
    Frame(40);
    Frame(0.1);
    // The 40 ms frame and the 0.1 ms frame each get one full tick.
    EXPECT_EQ(screen->deltas, (std::vector<float>{1.0f, 1.0f}));
    Game->FastOff();
    EXPECT_EQ(FlipSync, 1);
}

TEST_F(FrameTiming, SlowMotionKeepsAnimationLengthsInTicks) {
    EXPECT_FLOAT_EQ(Game->CalcAnimLength(500), 100.0f);
    Game->SlowMotionOn();
    EXPECT_FLOAT_EQ(Game->FixedRateLogic.MS, 20.0f);
    // 500 ms is 100 ticks at 5 ms, and it stays 100 ticks while ticks last 20 ms.
    EXPECT_FLOAT_EQ(Game->CalcAnimLength(500), 100.0f);
    screen->deltas.clear();
    Frame(40); // two ticks of 20 ms
    EXPECT_EQ(screen->deltas.size(), 2u);
    Game->SlowMotionOff();
    EXPECT_FLOAT_EQ(Game->FixedRateLogic.MS, 5.0f);
}

TEST_F(FrameTiming, FixedTickCountReplacesMeasuredTime) {
    Game->NoTiming = 1;
    Game->NoTimingTicks = 4;
    Frame(1);
    // One real millisecond still yields the four fixed ticks.
    EXPECT_EQ(screen->deltas.size(), 4u);
}

TEST_F(FrameTiming, MetersPadAndCapTheirValues) {
    TDebugVar v;
    v.Label = "Logic   ";
    v.Start();
    clock_->Advance(4);
    v.Calc();
    // Current and maximum are padded to three digits.
    EXPECT_EQ(v.GetDisplay(), "Logic   004/004");
    v.Start();
    clock_->Advance(5000);
    v.Calc();
    EXPECT_EQ(v.maximum, 999);
    // The maximum is capped at 999, while the current value is shown as measured.
    EXPECT_EQ(v.GetDisplay(), "Logic   5000/999");
}

// The meters draw with the current font; the display's own panel font only stands in while none is set.
TEST_F(FrameTiming, MetersDrawWithTheCurrentFont) {
    RecordingDisplay rec(platform_->display());
    platform_->OverrideDisplay(&rec);
    TDebugVar v;
    v.Label = "Draw    ";
    auto font = platform::ImageFont::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 19, true);
    ASSERT_TRUE(font);
    platform::ImageFont::SetCurrent(font);
    // With a current font set, the meter draws glyph textures and makes no panel-text call; with
    // none set, it makes exactly one panel-text call holding its display string.
    v.Display(5, 5);
    EXPECT_TRUE(rec.Of("text").empty()) << "not the panel font";
    EXPECT_FALSE(rec.Of("texture").empty()) << "the glyphs of the current font";
    platform::ImageFont::SetCurrent(nullptr);
    rec.calls.clear();
    v.Display(5, 5);
    ASSERT_EQ(rec.Of("text").size(), 1u);
    EXPECT_EQ(rec.Of("text")[0].text, v.GetDisplay());
    platform_->OverrideDisplay(nullptr);
}

TEST_F(FrameTiming, FrameCounterReportsOnlyAfterMoreThan1001Ms) {
    TFPSCounter fps;
    fps.Init();
    for (int i = 0; i < 60; i++) {
        clock_->Advance(1001.0 / 60);
        fps.Calc();
    }
    // Sixty frames of 1001/60 ms add up to exactly 1001 ms, which is not more than 1001, so
    // nothing is reported yet.
    EXPECT_EQ(fps.current, 0);
    clock_->Advance(1);
    fps.Calc();
    // One more millisecond passes the limit, and the count of 61 frames is reported.
    EXPECT_EQ(fps.current, 61);
    EXPECT_EQ(fps.GetDisplay(), "061/061");
}

TEST_F(FrameTiming, NoDrawSkipsExactlyOneFrame) {
    long before = platform_->display().Presents();
    Game->NoDraw = 1;
    Frame();
    // Only this frame's present is skipped, and the next frame presents again.
    EXPECT_EQ(platform_->display().Presents(), before);
    Frame();
    EXPECT_EQ(platform_->display().Presents(), before + 1);
}

} // namespace
