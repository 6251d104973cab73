// The platform channel contract, on the silent device and on OpenAL Soft's null output.
#include "AudioFixture.h"

#include "platform/AudioChannel.h"
#include "platform/AudioSample.h"
#include "platform/OpenALAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Walks one silent channel through cue, play, pause, a rate change and a natural end on a 1000 ms
// sample, then through a looping one. Every position and state check follows from the milliseconds
// passed to w.Advance just before it.
TEST(SilentChannel, PlaysForTheSampleLengthScaledByRateAndHoldsWhilePaused) {
    AudioWorld w;
    auto& audio = w.platform->audio();
    auto sample = audio.LoadSample(w.Wav("tone", 1000), 0);
    ASSERT_TRUE(sample);
    auto ch = audio.CreateChannel();

    // Cue attaches the sample but leaves the channel paused, so nothing is heard until Resume.
    ch->Cue(sample);
    EXPECT_FALSE(ch->Playing());
    EXPECT_EQ(ch->StateName(), "paused");
    ch->Resume();
    w.Advance(400);
    EXPECT_TRUE(ch->Playing());
    ch->Pause();
    // Five seconds pass while paused, and the position must stay at the 400 ms where the pause
    // began.
    w.Advance(5000);
    EXPECT_EQ(ch->StateName(), "paused");
    EXPECT_NEAR(ch->PositionMs(), 400, 1);
    ch->Resume();
    ch->SetRate(2.0f); // the remaining 600 ms of sample take 300 ms
    // At rate 2, 290 ms of time covers 580 ms of sample, which is short of the 600 ms left. The
    // next 20 ms brings the total to 620 ms and passes the end.
    w.Advance(290);
    EXPECT_TRUE(ch->Playing());
    w.Advance(20);
    EXPECT_FALSE(ch->Playing());
    EXPECT_EQ(ch->StateName(), "stopped");
    ch->Resume(); // an ended sound stays ended
    EXPECT_FALSE(ch->Playing());

    // kSoundLoop makes playback wrap, so 1050 ms on a 100 ms sample lands at 1050 mod 100 = 50 ms.
    auto loop = audio.LoadSample(w.Wav("loop", 100), platform::kSoundLoop);
    ch->SetRate(1.0f);
    ch->Cue(loop);
    ch->Resume();
    w.Advance(1050);
    EXPECT_TRUE(ch->Playing());
    EXPECT_NEAR(ch->PositionMs(), 50, 1);
    // Stop leaves the channel neither playing nor paused, unlike Pause.
    ch->Stop();
    EXPECT_FALSE(ch->Playing());
    EXPECT_FALSE(ch->Paused());
}

// Out-of-range settings are clamped: volume to 1 and pan to -1. A negative rate only has to become
// positive; its exact value is not checked.
TEST(SilentChannel, ClampsVolumePanAndRate) {
    AudioWorld w;
    auto ch = w.platform->audio().CreateChannel();
    ch->SetVolume(3.0f);
    ch->SetPan(-7.0f);
    ch->SetRate(-1.0f);
    EXPECT_EQ(ch->Volume(), 1.0f);
    EXPECT_EQ(ch->Pan(), -1.0f);
    EXPECT_GT(ch->Rate(), 0.0f);
}

// Dropping the last handle to a started channel does not cut the sound. The device keeps the
// channel alive until the sound ends, and each start is recorded for TakeStarts.
TEST(SilentChannel, ADroppedChannelPlaysOnAndStartsAreLogged) {
    AudioWorld w;
    auto& audio = w.platform->audio();
    // Empties earlier start records, so the later size check counts only this sound.
    audio.TakeStarts();
    auto sample = audio.LoadSample(w.Wav("bang", 200), 0);
    // The weak_ptr watches the channel without keeping it alive, so expired() shows when the
    // device lets it go.
    std::weak_ptr<platform::AudioChannel> weak;
    {
        auto ch = audio.CreateChannel();
        ch->Cue(sample);
        ch->SetVolume(0.5f);
        ch->SetPan(0.25f);
        ch->Resume();
        weak = ch;
    }
    // After the handle is gone, the channel must still exist and play through this Pump.
    audio.Pump();
    ASSERT_FALSE(weak.expired());
    EXPECT_TRUE(weak.lock()->Playing());
    // 250 ms passes the end of the 200 ms sample, so the next Pump releases the finished channel.
    w.Advance(250);
    audio.Pump();
    EXPECT_TRUE(weak.expired());
    // The record carries the sample stem and the volume and pan that were set before Resume.
    auto starts = audio.TakeStarts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].sound, "bang");
    EXPECT_FLOAT_EQ(starts[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(starts[0].pan, 0.25f);
    // TakeStarts drains the log, so a second call returns nothing.
    EXPECT_TRUE(audio.TakeStarts().empty());
}

// OpenAL Soft mixing into nothing: the same contract with real sources and streamed buffers.
class OpenALChannel : public ::testing::Test {
protected:
    void SetUp() override {
        // The variable is set before the world is built, so OpenAL Soft sees it when the device
        // opens.
        setenv("ALSOFT_DRIVERS", "null", 1);
        world = std::make_unique<AudioWorld>("openal");
        // When Kind is not OpenAL, that output did not open, and the tests are skipped instead of
        // failed.
        if (world->platform->audio().Kind() != "OpenAL")
            GTEST_SKIP() << "OpenAL Soft has no null output here";
    }
    std::unique_ptr<AudioWorld> world;
};

TEST_F(OpenALChannel, WholeAndStreamedSamplesPlayPauseAndStop) {
    auto& audio = world->platform->audio();
    // The OpenAL driver name is accepted and an unknown name is refused. Selecting OpenAL again
    // after the refusal still succeeds.
    EXPECT_TRUE(audio.SelectDriver(platform::OpenALAudioDevice::kDriverName));
    EXPECT_FALSE(audio.SelectDriver("DirectSound"));
    EXPECT_TRUE(audio.SelectDriver(platform::OpenALAudioDevice::kDriverName));

    auto effect = audio.LoadSample(world->Wav("fx", 300), 0);
    // MusicOgg yields a name under the music folder, so the full path is built here for the
    // streamed, looping sample.
    auto music = audio.LoadSample((world->dir / "music" / world->MusicOgg("m", 3000)).string(),
                                  platform::kSoundStream | platform::kSoundLoop);
    ASSERT_TRUE(effect && music);
    // The same sequence runs for the whole effect and for the streamed track, and SCOPED_TRACE
    // names whichever fails.
    for (auto& sample : {effect, music}) {
        SCOPED_TRACE(sample->Path());
        auto ch = audio.CreateChannel();
        ch->Cue(sample);
        EXPECT_EQ(ch->StateName(), "paused");
        ch->Resume();
        EXPECT_TRUE(ch->Playing());
        // Pump runs while playing, giving the streamed sample a refill pass before the pause.
        audio.Pump();
        ch->Pause();
        EXPECT_EQ(ch->StateName(), "paused");
        ch->Resume();
        EXPECT_TRUE(ch->Playing());
        ch->Stop();
        EXPECT_EQ(ch->StateName(), "stopped");
    }
}

} // namespace
