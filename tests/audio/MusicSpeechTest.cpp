// Music with its fade-in, the music and speech switches, volumes and the start-up driver rule.
#include "AudioFixture.h"

#include "app/Globals.h"
#include "audio/TChannelArray.h"
#include "audio/TGameSound.h"
#include "platform/AudioChannel.h"
#include "platform/AudioSample.h"

#include <gtest/gtest.h>

namespace {

// The silent device serves no driver, so SoundDriver reads "None" and asking for another name
// leaves it unchanged. The three dedicated channels still exist and are distinct, and the pool's
// MaxVol starts at 16.
TEST(GameAudioStart, InitOpensTheDriverAndAllocatesTheDedicatedChannels) {
    AudioWorld w; // silent output: no driver name can be served
    EXPECT_EQ(w.game->SoundDriver, "None");
    EXPECT_TRUE(w.game->MusicChannel && w.game->SpeechChannel && w.game->EscapeChannel);
    EXPECT_NE(w.game->MusicChannel, w.game->SpeechChannel);
    EXPECT_EQ(w.game->Channels->MaxVol, 16.0f);
    w.game->ChangeSoundDriver("OpenAL Generic Software", 0);
    EXPECT_EQ(w.game->SoundDriver, "None");
}

TEST(Music, PlayFadesInOverFiftyMilliseconds) {
    AudioWorld w;
    auto& g = *w.game;
    g.MusicLoad(w.MusicOgg("theme", 2000), 1);
    // MusicLoad only sets MusicRestart and leaves MusicName at "none". MusicPlay takes the track,
    // clears the flag and starts near silence.
    EXPECT_EQ(g.MusicRestart, 1);
    EXPECT_EQ(g.MusicName, "none");
    g.MusicPlay(1);
    EXPECT_EQ(g.MusicRestart, 0);
    EXPECT_EQ(g.MusicName, "theme.ogg");
    EXPECT_TRUE(g.MusicChannel->Playing());
    EXPECT_LT(g.MusicChannel->Volume(), 0.1f);
    // Ticks are 5 ms, so 5 ticks are 25 ms, half of the 50 ms fade, giving about 0.5. Fifteen
    // ticks in total are past the fade, giving exactly 1.
    w.Ticks(5);
    EXPECT_NEAR(g.MusicChannel->Volume(), 0.5f, 0.05f);
    w.Ticks(10);
    EXPECT_FLOAT_EQ(g.MusicChannel->Volume(), 1.0f);
}

// MusicOff pauses rather than stops, so MusicOn continues from the same position. A second MusicOn
// returns 0 because music is already on.
TEST(Music, OffAndOnResumesWhereItPaused) {
    AudioWorld w;
    auto& g = *w.game;
    g.MusicLoad(w.MusicOgg("theme", 3000), 1);
    g.MusicPlay(1);
    w.Ticks(100); // 500 ms
    EXPECT_EQ(g.MusicOff(), 1);
    EXPECT_EQ(g.MusicChannel->StateName(), "paused");
    const double at = g.MusicChannel->PositionMs();
    // 200 ticks, 1000 ms, pass while off, and the position must not move.
    w.Ticks(200);
    EXPECT_EQ(g.MusicOn(), 1);
    EXPECT_TRUE(g.MusicChannel->Playing());
    EXPECT_NEAR(g.MusicChannel->PositionMs(), at, 1.0);
    EXPECT_EQ(g.MusicOn(), 0);
}

// MusicStop while the switch is off sets MusicRestart. MusicOn then starts the track at 0 with a
// new fade instead of resuming.
TEST(Music, OnAfterMusicStopRestartsFromTheBeginningWithTheFadeIn) {
    AudioWorld w;
    auto& g = *w.game;
    g.MusicLoad(w.MusicOgg("theme", 3000), 1);
    g.MusicPlay(1);
    w.Ticks(200);
    g.MusicOff();
    g.MusicStop(); // the screen leaves its music while the switch is off
    EXPECT_EQ(g.MusicRestart, 1);
    g.MusicOn();
    EXPECT_TRUE(g.MusicChannel->Playing());
    EXPECT_NEAR(g.MusicChannel->PositionMs(), 0.0, 1.0);
    EXPECT_GT(g.MusicFadeInCounter, 0.0f);
    EXPECT_LT(g.MusicChannel->Volume(), 0.1f);
}

// A track loaded and played while off is only recorded: MusicName changes and MusicRestart is set.
// The new sample plays only once MusicOn runs.
TEST(Music, LoadedWhileOffStartsWhenSwitchedOn) {
    AudioWorld w;
    auto& g = *w.game;
    g.MusicLoad(w.MusicOgg("first", 1000), 1);
    g.MusicPlay(0);
    g.MusicOff();
    const std::string next = w.MusicOgg("second", 1000);
    g.MusicLoad(next, 0);
    g.MusicPlay(1);
    EXPECT_EQ(g.MusicName, next);
    EXPECT_EQ(g.MusicRestart, 1);
    EXPECT_FALSE(g.MusicChannel->Playing());
    g.MusicOn();
    EXPECT_TRUE(g.MusicChannel->Playing());
    EXPECT_EQ(g.MusicChannel->Sample()->Stem(), "second");
}

// After MusicNone there is no screen track, so switching on sets Music to 1, starts nothing, and
// leaves MusicName at "none".
TEST(Music, OnWithoutScreenMusicPlaysNothing) {
    AudioWorld w;
    auto& g = *w.game;
    g.MusicLoad(w.MusicOgg("theme", 1000), 1);
    g.MusicPlay(0);
    g.MusicOff();
    g.MusicNone();
    g.MusicOn();
    EXPECT_EQ(g.Music, 1);
    EXPECT_FALSE(g.MusicChannel->Playing());
    EXPECT_EQ(g.MusicName, "none");
}

// The 200 ms jingle is loaded with 0 as the second argument and ends within 50 ticks (250 ms),
// setting MusicStopped. Off and on then leave it silent.
TEST(Music, ANonLoopingTrackThatEndedIsNotResumed) {
    AudioWorld w;
    auto& g = *w.game;
    g.MusicLoad(w.MusicOgg("jingle", 200), 0);
    g.MusicPlay(0);
    w.Ticks(50);
    EXPECT_EQ(g.MusicStopped, 1);
    g.MusicOff();
    g.MusicOn();
    EXPECT_FALSE(g.MusicChannel->Playing());
}

// CheckWindow reads SuspendedEvent. With 1 it switches music and speech off and pauses the music;
// with 0 it switches both back on and the music plays.
TEST(Music, FocusLossSwitchesMusicAndSpeechOffAndBack) {
    AudioWorld w;
    auto& g = *w.game;
    g.MusicLoad(w.MusicOgg("theme", 3000), 1);
    g.MusicPlay(0);
    g.SuspendedEvent = 1;
    g.CheckWindow();
    EXPECT_EQ(g.Music, 0);
    EXPECT_EQ(g.Speech, 0);
    EXPECT_EQ(g.MusicChannel->StateName(), "paused");
    g.SuspendedEvent = 0;
    g.CheckWindow();
    EXPECT_EQ(g.Music, 1);
    EXPECT_EQ(g.Speech, 1);
    EXPECT_TRUE(g.MusicChannel->Playing());
}

// Each setter clamps to 0..100, and the music and speech channels take the stored value over 100.
// For example, 37 gives 0.37, and 250 stores 100 and gives 1.0.
TEST(Volumes, AreClampedAndMappedOntoTheChannels) {
    AudioWorld w;
    auto& g = *w.game;
    struct Case {
        int set;
        int stored;
    } cases[] = {{-20, 0}, {0, 0}, {37, 37}, {100, 100}, {250, 100}};
    for (auto c : cases) {
        SCOPED_TRACE(c.set);
        g.MusicSetVolume(c.set, 0);
        g.SpeechSetVolume(c.set, 0);
        g.SoundSetVolume(c.set, 0);
        EXPECT_EQ(g.MusicVolume, c.stored);
        EXPECT_EQ(g.SpeechVolume, c.stored);
        EXPECT_EQ(g.SoundVolume, c.stored);
        EXPECT_FLOAT_EQ(g.MusicChannel->Volume(), c.stored / 100.0f);
        EXPECT_FLOAT_EQ(g.SpeechChannel->Volume(), c.stored / 100.0f);
    }
    // The change calls add a delta with the same clamping: 95 + 10 stops at 100 and 0 - 300 stops
    // at 0.
    g.MusicSetVolume(95, 0);
    g.MusicChangeVolume(10);
    EXPECT_EQ(g.MusicVolume, 100);
    g.SoundChangeVolume(-300);
    EXPECT_EQ(g.SoundVolume, 0);
}

// With interrupt 0, a new speech leaves one that is still playing alone. With 1, the channel
// switches to the new sample from position 0.
TEST(Speech, InterruptZeroLeavesARunningSpeechAlone) {
    AudioWorld w;
    auto& g = *w.game;
    auto first = TGameSound::Create(w.Wav("hello", 1000), 0);
    auto second = TGameSound::Create(w.Wav("goodbye", 1000), 0);
    g.SpeechPlay(first, 0);
    w.Advance(100);
    g.SpeechPlay(second, 0);
    EXPECT_EQ(g.SpeechChannel->Sample()->Stem(), "hello");
    g.SpeechPlay(second, 1);
    EXPECT_EQ(g.SpeechChannel->Sample()->Stem(), "goodbye");
    EXPECT_NEAR(g.SpeechChannel->PositionMs(), 0.0, 1.0);

    // SpeechOff pauses the channel, and SpeechPlay does nothing while speech is off. SpeechOn
    // resumes the paused speech and SpeechStop ends it.
    g.SpeechOff();
    EXPECT_EQ(g.SpeechChannel->StateName(), "paused");
    g.SpeechPlay(first, 1); // switched off: nothing
    EXPECT_EQ(g.SpeechChannel->Sample()->Stem(), "goodbye");
    g.SpeechOn();
    EXPECT_TRUE(g.SpeechChannel->Playing());
    g.SpeechStop();
    EXPECT_FALSE(g.SpeechChannel->Playing());
}

} // namespace
