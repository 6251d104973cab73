// The effect pool, sounds during a screen fade, the escape sound, ambient sounds and the harness log.
#include "AudioFixture.h"

#include "app/Globals.h"
#include "audio/TAmbientSounds.h"
#include "audio/TChannelArray.h"
#include "audio/TGameChannel.h"
#include "audio/TGameSound.h"
#include "gfx/TGameFade.h"
#include "harness/AudioProbe.h"
#include "platform/AudioChannel.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

namespace {

// Finds c's slot by comparing shared pointers, giving -1 once c is no longer in the pool.
int IndexOf(TChannelArray& pool, const std::shared_ptr<TGameChannel>& c) {
    for (int i = 0; i < pool.Count(); i++)
        if (pool.ChannelByIndex(i) == c) return i;
    return -1;
}

// Sixteen busy channels fill the pool, so a 17th sound gets nullptr. After 1100 ms the 1000 ms
// sounds have ended and a slot is free again.
TEST(Pool, SixteenPlayingChannelsDropTheSeventeenthSound) {
    AudioWorld w;
    auto& pool = *w.game->Channels;
    auto shot = TGameSound::Create(w.Wav("shot", 1000), 0);
    for (int i = 0; i < 16; i++)
        ASSERT_TRUE(pool.PlayGameSound(shot, nullptr, 1.0f, 0)) << i;
    EXPECT_EQ(pool.CountPlaying(), 16);
    EXPECT_EQ(pool.PlayGameSound(shot, nullptr, 1.0f, 0), nullptr);
    EXPECT_EQ(shot->volume, 1.0f); // the bank's setting survives pool play
    w.Advance(1100);
    EXPECT_EQ(pool.CountPlaying(), 0);
    EXPECT_TRUE(pool.PlayGameSound(shot, nullptr, 1.0f, 0));
}

// With Current at slot 14, the search tries 15 (reserved, skipped) and wraps to 0. It then skips
// slot 1, which is busy, so the picks are 0, 2 and 3.
TEST(Pool, SearchStartsAfterCurrentWrapsAndSkipsReservedAndBusyChannels) {
    AudioWorld w;
    auto& pool = *w.game->Channels;
    auto shot = TGameSound::Create(w.Wav("shot", 1000), 0);
    pool.Current = pool.ChannelByIndex(14);
    pool.ChannelByIndex(15)->Reserved = 1;
    // Cueing and resuming directly on slot 1's channel makes it busy without going through the
    // pool.
    pool.ChannelByIndex(1)->Channel->Cue(shot->sound);
    pool.ChannelByIndex(1)->Channel->Resume();

    struct Step {
        int expected;
    } steps[] = {{0}, {2}, {3}};
    for (auto s : steps) {
        auto c = pool.PlayGameSound(shot, nullptr, 1.0f, 0);
        EXPECT_EQ(IndexOf(pool, c), s.expected);
    }
    // A busy channel may be taken over when it says so.
    for (int i = 0; i < 16; i++)
        if (i != 15 && i != 2) pool.PlayGameSound(shot, pool.ChannelByIndex(i), 1.0f, 0);
    // Every slot but reserved 15 is now playing. Only slot 2 carries PlayWhenFinished 0, so a
    // search from slot 5 wraps round and lands on it.
    pool.ChannelByIndex(2)->PlayWhenFinished = 0;
    pool.Current = pool.ChannelByIndex(5);
    EXPECT_EQ(IndexOf(pool, pool.GetChannel()), 2);
}

// MaxVol is split among the playing channels. With one playing, the requested 1.0 stands; when a
// third starts, each of the three gets 2/3, the first one included.
TEST(Pool, SharesMaxVolAmongPlayingChannels) {
    AudioWorld w;
    auto& pool = *w.game->Channels;
    pool.MaxVol = 2.0f;
    auto shot = TGameSound::Create(w.Wav("shot", 1000), 0);
    auto a = pool.PlayGameSound(shot, nullptr, 1.0f, 0);
    EXPECT_FLOAT_EQ(a->Channel->Volume(), 1.0f);
    pool.PlayGameSound(shot, nullptr, 0.8f, 0);
    auto c = pool.PlayGameSound(shot, nullptr, 1.0f, 0.5f); // three share 2.0
    EXPECT_NEAR(c->Channel->Volume(), 2.0f / 3.0f, 1e-4);
    EXPECT_NEAR(a->Channel->Volume(), 2.0f / 3.0f, 1e-4);
    EXPECT_FLOAT_EQ(c->Channel->Pan(), 0.5f);
    w.Advance(2000);
    // After all sounds have ended, BalanceVolumes(0) returns 1.
    EXPECT_FLOAT_EQ(pool.BalanceVolumes(0), 1.0f);
}

// During an active fade, a pool sound starts at SoundVolume/100 times Ratio, 0.8 × 0.5 = 0.4. The
// bank's pitch becomes the channel rate.
TEST(Fade, SoundsStartedDuringAFadeStartAtItsRatioAndChannelsFollowIt) {
    AudioWorld w;
    auto& g = *w.game;
    auto shot = TGameSound::Create(w.Wav("shot", 3000), 0);
    shot->pitch = 1.25f;
    g.SoundSetVolume(80, 0);
    g.GameFade->Active = 1;
    g.GameFade->Ratio = 0.5f;
    auto pooled = g.Channels->PlayGameSound(shot, nullptr, 1.0f, 0);
    EXPECT_FLOAT_EQ(pooled->Channel->Volume(), 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(pooled->Channel->Rate(), 1.25f);

    g.MusicVolume = 60;
    g.SpeechVolume = 40;
    g.GameFade->Channel = g.MusicChannel;
    g.GameFade->Channel2 = pooled;
    g.GameFade->Ratio = 0.25f;
    // Each channel is scaled by Ratio times its stored volume: music 0.25 × 0.6, speech 0.25 ×
    // 0.4, and the pooled Channel2 0.25 × 0.8.
    g.FadeChannelVolumes(*g.GameFade);
    EXPECT_FLOAT_EQ(g.MusicChannel->Volume(), 0.25f * 0.6f);
    EXPECT_FLOAT_EQ(g.SpeechChannel->Volume(), 0.25f * 0.4f);
    EXPECT_FLOAT_EQ(pooled->Channel->Volume(), 0.25f * 0.8f);

    // The faded channel is stopped and leaves the pool, while the count stays 16 and Current moves
    // to slot 15.
    g.StopFadeChannel2(*g.GameFade);
    EXPECT_FALSE(pooled->Channel->Playing());
    EXPECT_EQ(g.Channels->Count(), 16);
    EXPECT_EQ(IndexOf(*g.Channels, pooled), -1);
    EXPECT_EQ(g.Channels->Current, g.Channels->ChannelByIndex(15));
    // Clears the fade flag set above so the fade is inactive when the test ends.
    g.GameFade->Active = 0;
}

// The escape sound plays centred on its own channel. After SoundOff, neither EscapeSoundPlay nor
// SoundPlay starts anything, and no device channel stays live.
TEST(EscapeSound, PlaysCentredOnItsOwnChannelAndSoundOffSilencesEffects) {
    AudioWorld w;
    auto& g = *w.game;
    w.Wav("escape", 500);
    g.SetEscapeSound("escape");
    g.EscapeSoundPlay();
    EXPECT_TRUE(g.EscapeChannel->Playing());
    EXPECT_EQ(g.EscapeChannel->Pan(), 0.0f);
    g.EscapeChannel->Stop();
    g.SoundOff();
    g.EscapeSoundPlay();
    g.SoundPlay(g.EscapeSound->sound);
    EXPECT_FALSE(g.EscapeChannel->Playing());
    EXPECT_EQ(w.platform->audio().LiveChannels(), 0);
}

TEST(Ambient, PlaysThroughThePoolAtItsIntervalByChance) {
    AudioWorld w;
    // A fixed seed makes the chance rolls repeatable.
    platform::Rng().Seed(7);
    TAmbientSounds ambient;
    for (int i = 0; i < 3; i++)
        w.Wav("cricket" + std::to_string(i), 50);
    ambient.Fill((w.dir / "sound" / "cricket").string(), 3, ".wav");
    EXPECT_EQ(ambient.TotalSounds, 3);
    for (int i = 0; i < 30; i++)
        ambient.AddSound(ambient.Sounds[0]);
    // Adding past the limit is ignored, so 3 filled sounds plus 30 adds stop at MAX_SOUNDS.
    EXPECT_EQ(ambient.TotalSounds, TAmbientSounds::MAX_SOUNDS);

    struct Case {
        int chance;
        int expectedStarts;
    } cases[] = {{100, 4}, {0, 0}};
    for (auto c : cases) {
        SCOPED_TRACE(c.chance);
        // Init(100, chance) sets SoundCounterMax to 20. Eighty ticks hold four intervals, so
        // chance 100 starts 4 sounds and chance 0 starts none.
        ambient.Init(100, c.chance); // every 20 ticks
        EXPECT_EQ(ambient.SoundCounterMax, 20);
        w.platform->audio().TakeStarts();
        for (int tick = 0; tick < 80; tick++)
            ambient.Manage();
        EXPECT_EQ(static_cast<int>(w.platform->audio().TakeStarts().size()), c.expectedStarts);
    }
    // Kill empties the list.
    ambient.Kill();
    EXPECT_EQ(ambient.TotalSounds, 0);
}

// TakeSoundsStarted gives one line per start: the channel (pool slot or speech), the stem, volume,
// pan and a further value. The call then clears the log. AddAudioState reports the pool's playing
// count, the speech state and the driver.
TEST(Harness, ListsStartedSoundsWithTheirChannel) {
    AudioWorld w;
    auto& g = *w.game;
    TakeSoundsStarted();
    auto click = TGameSound::Create(w.Wav("click", 100), 0);
    g.Channels->PlayGameSound(click, nullptr, 0.5f, -0.5f);
    g.SpeechPlay(click, 0);
    EXPECT_EQ(TakeSoundsStarted(), "pool0 click 0.500 -0.500 1.000\nspeech click 1.000 0.000 1.000\n");
    EXPECT_EQ(TakeSoundsStarted(), "");

    StateDump::Entries e;
    AddAudioState(e);
    EXPECT_EQ(StateDump::Lookup(e, "audio.pool.playing"), "1");
    EXPECT_EQ(StateDump::Lookup(e, "audio.speech.state"), "playing");
    EXPECT_EQ(StateDump::Lookup(e, "audio.SoundDriver"), "None");
}

} // namespace
