// The audio operations of the application object: music with its fade-in, sound effects, speech, the
// escape sound, volumes, the driver choice and the full-screen fade's share of the channels.
#include "app/TGame.h"

#include "app/Globals.h"
#include "audio/TChannelArray.h"
#include "audio/TGameChannel.h"
#include "audio/TGameSound.h"
#include "gfx/TGameFade.h"
#include "platform/AudioChannel.h"
#include "platform/AudioDevice.h"
#include "platform/AudioSample.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cctype>

namespace {
// Every channel allocation and driver choice in this file goes through the platform services'
// audio device.
platform::AudioDevice& Audio() {
    return platform::Services().audio();
}

// Cues the sample on the channel, allocating one when the reference is empty.
void CueOn(TGame::Channel& channel, const std::shared_ptr<platform::AudioSample>& sample) {
    // The channel is taken by reference, so a channel allocated here stays in the caller's
    // variable and later calls reuse it.
    if (!channel) channel = Audio().CreateChannel();
    channel->Cue(sample);
}

bool IsPlaying(const TGame::Channel& channel) {
    return channel && channel->Playing();
}

// A sound about to replace a playing one on the same channel first turns the old one down.
void DuckIfPlaying(const TGame::Channel& channel) {
    // Only a channel that is still playing is turned down to 0.1 before the new sample is cued on
    // it. An empty or idle channel is left alone.
    if (IsPlaying(channel)) channel->SetVolume(0.1f);
}

// The test ignores case, so "", "none", "None" and "NONE" all mean a screen without music.
bool NamesNoMusic(const std::string& file) {
    std::string f = file;
    for (char& c : f)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return f.empty() || f == "none";
}
} // namespace

// The old channel is stopped before the reference is pointed at a fresh one. Any other holder of
// the old shared_ptr keeps a stopped channel.
void TGame::ReplaceChannel(Channel& channel) {
    if (channel) channel->Stop();
    channel = Audio().CreateChannel();
}

void TGame::OpenSoundDriver(const std::string& name) {
    // If the device rejects the name, SoundDriver becomes "None" rather than keeping the rejected
    // name.
    SoundDriver = Audio().SelectDriver(name) ? name : "None";
}

// ---------------------------------------------------------------------------------------------------------
// Music

void TGame::MusicLoad(const std::string& file, int looped) {
    // With music off nothing is loaded. The file name and loop flag below are still recorded, so
    // MusicOn can load them later through the MusicRestart path.
    if (Music == 1) {
        MusicStop();
        // "none" names a screen without music: there is nothing to load.
        if (NamesNoMusic(file))
            MusicSample.reset();
        else
            MusicSample = TGameSound::Create(MusicPath + file,
                                             (looped ? platform::kSoundLoop : 0) | platform::kSoundStream);
    }
    MusicLooped = looped;
    MusicRestart = 1;
    MusicFileName = file;
}

void TGame::MusicStop() {
    // The channel is replaced only while something plays on it. MusicRestart is set either way, so
    // the next MusicOn reloads the track.
    if (Music == 1 && IsPlaying(MusicChannel)) ReplaceChannel(MusicChannel);
    MusicRestart = 1;
}

void TGame::MusicPlay(int fadeIn) {
    if (Music == 1 && MusicChannel && MusicSample && MusicSample->sound) {
        // The counter starts from the length of MusicFadeIn - 1, while MusicFadeInCalc divides by
        // the length of MusicFadeIn. A fadeIn of 0 leaves the counter at 0, which gives full
        // volume at once.
        MusicFadeInCounter = fadeIn != 0 ? CalcAnimLength(static_cast<int>(MusicFadeIn - 1)) : 0.0f;
        MusicChannel->Cue(MusicSample->sound);
        // The fade volume is set before Resume, so the track never starts at full volume.
        MusicFadeInApply();
        MusicChannel->Resume();
        MusicRestart = 0;
        MusicStopped = 0;
    } else if (Music == 0) {
        MusicRestart = 1;
    }
    // MusicName is copied even when nothing played. MusicOn reads it to decide whether to play
    // after a reload.
    MusicName = MusicFileName;
}

void TGame::MusicNone() {
    MusicFileName = "none";
    MusicName = "none";
    MusicRestart = 1;
}

float TGame::MusicFadeInCalc() {
    const float length = CalcAnimLength(static_cast<int>(MusicFadeIn));
    if (length <= 0) return 1.0f;
    // Worked example: a length of 50 with the counter at 49 gives (50 - 49) / 50 = 0.02. At a
    // counter of 0 the factor is 1. A length of 0 or less returns 1 and avoids dividing by zero.
    return std::clamp((length - MusicFadeInCounter) / length, 0.0f, 1.0f);
}

void TGame::MusicFadeInApply() {
    // A MusicFadeIn of 0 or less means no fade, so the volume is MusicVolume alone.
    const float factor = MusicFadeIn > 0 ? MusicFadeInCalc() : 1.0f;
    if (MusicChannel) MusicChannel->SetVolume(factor * MusicVolume / 100.0f);
}

void TGame::MusicFadeInManage() {
    if (MusicFadeInCounter > 0) {
        // The counter is clamped at 0, so the last call applies a factor of exactly 1 and later
        // calls do nothing.
        MusicFadeInCounter = std::max(0.0f, MusicFadeInCounter - LogicDelta);
        MusicFadeInApply();
    }
}

void TGame::MusicSetVolume(int volume, int save) {
    MusicVolume = std::clamp(volume, 0, 100);
    // The volume is set without the fade factor, so a fade-in in progress is overridden until its
    // next MusicFadeInApply.
    if (MusicChannel) MusicChannel->SetVolume(MusicVolume / 100.0f);
    if (save == 1) {
        IniUpdate(1);
        // Each settings write in this file is followed by FixedRateLogic.Init.
        FixedRateLogic.Init();
    }
}

void TGame::MusicChangeVolume(int delta) {
    MusicSetVolume(std::clamp(MusicVolume + delta, 0, 100), 1);
}

void TGame::ToggleMusic() {
    // While paused, the toggle neither changes music nor writes settings.
    if (Paused == 1) return;
    if (Music == 1)
        MusicOff();
    else
        MusicOn();
    IniUpdate(1);
    FixedRateLogic.Init();
}

int TGame::MusicOff() {
    // When a restart is pending, the music cannot be switched off: the call returns 0 and Music
    // stays 1. ToggleMusic still writes the settings afterwards.
    if (MusicRestart == 1) return 0;
    Music = 0;
    if (MusicChannel) MusicChannel->Pause();
    if (SpecialChannel) SpecialChannel->Pause();
    // Clearing MusicRestart lets MusicOn resume the paused channels instead of reloading the
    // track.
    MusicRestart = 0;
    return 1;
}

int TGame::MusicOn() {
    if (Music == 1) return 0;
    Music = 1;
    // The track is reloaded when a restart is pending or no music channel exists yet.
    if (MusicRestart == 1 || !MusicChannel) {
        MusicLoad(MusicFileName, MusicLooped);
        if (MusicName != "none") MusicPlay(1);
    } else {
        // A non-looped track that has stopped (MusicStopped nonzero) is not resumed.
        if (MusicChannel && (MusicLooped == 1 || MusicStopped == 0)) MusicChannel->Resume();
        if (SpecialChannel) SpecialChannel->Resume();
    }
    return 1;
}

float TGame::PauseFadeCalc() {
    const float length = CalcAnimLength(static_cast<int>(PauseFadeLength));
    float factor = length > 0 ? std::clamp((length - PauseFadeCounter) / length, 0.0f, 1.0f) : 1.0f;
    // Worked example: a length of 100 with the counter at 75 gives 0.25. Direction 0 inverts this
    // to 0.75, so the volume falls as the counter runs down, while any other direction makes it
    // rise.
    if (PauseFadeDirection == 0) factor = 1.0f - factor;
    return factor;
}

void TGame::PauseFadeApply() {
    const float factor = PauseFadeLength > 0 ? PauseFadeCalc() : 1.0f;
    if (MusicChannel) MusicChannel->SetVolume(factor * MusicVolume / 100.0f);
}

void TGame::PauseFadeManage() {
    if (PauseFadeCounter > 0) {
        PauseFadeCounter = std::max(0.0f, PauseFadeCounter - LogicDelta);
        PauseFadeApply();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Sound effects and the driver

void TGame::ChannelsCreate(int count) {
    Channels = TChannelArray::Create(count);
    // MaxVol is the channel count as a float; for example, 8 channels give 8.0.
    Channels->MaxVol = static_cast<float>(count);
}

void TGame::ChannelsKill() {
    if (!Channels) return;
    Channels->Kill();
    // The array is released after Kill, and later calls see an empty Channels.
    Channels.reset();
}

void TGame::ChangeSoundDriver(const std::string& name, int save) {
    // OpenAL needs no separate enabling here: its device was opened with the platform.
    OpenSoundDriver(name);
    IniUpdate(save);
    FixedRateLogic.Init();
}

void TGame::SoundPlay(const std::shared_ptr<platform::AudioSample>& sound) {
    if (Sound != 1 || !sound) return;
    // The channel is local, so the caller gets no handle and cannot stop or adjust this sound.
    Channel channel;
    CueOn(channel, sound);
    channel->SetVolume(SoundVolume / 100.0f);
    channel->Resume();
}

void TGame::SoundPlaySameChannel(Channel& channel, const std::shared_ptr<platform::AudioSample>& sound) {
    if (Sound != 1 || !sound) return;
    // Reusing the caller's channel means a new sound cuts off the one playing there, after ducking
    // it.
    DuckIfPlaying(channel);
    CueOn(channel, sound);
    channel->SetVolume(SoundVolume / 100.0f);
    channel->Resume();
}

void TGame::SoundPlayReturnChannel(Channel& channel, const std::shared_ptr<platform::AudioSample>& sound,
                                   float rate) {
    if (Sound != 1 || !sound) return;
    DuckIfPlaying(channel);
    // A fresh channel is always allocated here. The previous one is only ducked, not stopped, and
    // the reference now points at the new one.
    channel = Audio().CreateChannel();
    channel->Cue(sound);
    channel->SetVolume(SoundVolume / 100.0f);
    channel->SetRate(rate);
    channel->Resume();
}

void TGame::GameSoundPlay(Channel& channel, TGameSound* gameSound, float pan) {
    if (!gameSound) return;
    // The sound's own volume becomes the factor. A null gameSound returns before it is read.
    GameSoundPlay(channel, gameSound, pan, gameSound->volume);
}

void TGame::GameSoundPlay(Channel& channel, TGameSound* gameSound, float pan, float volumeFactor) {
    if (Sound != 1 || !gameSound || !gameSound->sound) return;
    DuckIfPlaying(channel);
    CueOn(channel, gameSound->sound);
    // Worked example: a SoundVolume of 80, a factor of 0.5 and a fade ratio of 0.5 give 0.8 × 0.5
    // × 0.5 = 0.2.
    float volume = SoundVolume / 100.0f * volumeFactor;
    if (GameFade && GameFade->Active) volume *= GameFade->Ratio;
    channel->SetVolume(volume);
    channel->SetPan(pan);
    channel->SetRate(gameSound->pitch);
    channel->Resume();
}

void TGame::SoundSetVolume(int volume, int save) {
    // Only later plays use the new level; sounds already playing keep their volume.
    SoundVolume = std::clamp(volume, 0, 100);
    if (save == 1) {
        IniUpdate(1);
        FixedRateLogic.Init();
    }
}

void TGame::SoundChangeVolume(int delta) {
    SoundSetVolume(std::clamp(SoundVolume + delta, 0, 100), 1);
}

void TGame::ToggleSound() {
    if (Sound == 1)
        SoundOff();
    else
        SoundOn();
    IniUpdate(1);
    FixedRateLogic.Init();
}

void TGame::SoundOff() {
    // Sounds already playing continue, and later play calls return early.
    Sound = 0;
}

void TGame::SoundOn() {
    Sound = 1;
}

// ---------------------------------------------------------------------------------------------------------
// Speech

void TGame::SpeechStop() {
    if (Speech == 1 && IsPlaying(SpeechChannel)) ReplaceChannel(SpeechChannel);
}

void TGame::SpeechPlay(const std::shared_ptr<TGameSound>& sound, int interrupt) {
    // No channel is allocated here, so speech needs SpeechChannel to exist already.
    if (Speech == 0 || !SpeechChannel || !sound || !sound->sound) return;
    // With interrupt 0, the current line keeps playing and the new one is dropped.
    if (SpeechChannel->Playing() && interrupt == 0) return;
    SpeechChannel->Cue(sound->sound);
    SpeechChannel->SetVolume(SpeechVolume / 100.0f);
    SpeechChannel->Resume();
    SpeechStopped = 0;
}

void TGame::SpeechSetVolume(int volume, int save) {
    SpeechVolume = std::clamp(volume, 0, 100);
    if (SpeechChannel) SpeechChannel->SetVolume(SpeechVolume / 100.0f);
    if (save == 1) {
        IniUpdate(1);
        FixedRateLogic.Init();
    }
}

void TGame::SpeechChangeVolume(int delta) {
    SpeechSetVolume(std::clamp(SpeechVolume + delta, 0, 100), 1);
}

int TGame::SpeechOff() {
    Speech = 0;
    if (SpeechChannel) SpeechChannel->Pause();
    return 1;
}

int TGame::SpeechOn() {
    if (Speech == 1) return 0;
    Speech = 1;
    // A line marked as stopped is not resumed when speech is switched back on.
    if (SpeechChannel && SpeechStopped != 1) SpeechChannel->Resume();
    return 1;
}

// ---------------------------------------------------------------------------------------------------------
// Other channels

void TGame::StopChannels() {
    // The channels are replaced regardless of the Music and Speech switches, unlike MusicStop and
    // SpeechStop.
    ReplaceChannel(MusicChannel);
    ReplaceChannel(SpeechChannel);
}

void TGame::SetEscapeSound(const std::string& file) {
    // ".wav" is appended to the name given, under SoundPath.
    EscapeSound = TGameSound::Create(SoundPath + file + ".wav", 0);
}

void TGame::EscapeSoundPlay() {
    if (EscapeSound) EscapeSound->PlayInChannel(EscapeChannel, 0);
}

void TGame::FadeChannelVolumes(TGameFade& fade) {
    // fade.Channel is scaled against MusicVolume, the pool channel against SoundVolume, and speech
    // against SpeechVolume.
    if (fade.Channel) fade.Channel->SetVolume(fade.Ratio * MusicVolume / 100.0f);
    if (fade.Channel2 && fade.Channel2->Channel)
        fade.Channel2->Channel->SetVolume(fade.Ratio * SoundVolume / 100.0f);
    if (SpeechChannel) SpeechChannel->SetVolume(fade.Ratio * SpeechVolume / 100.0f);
}

void TGame::StopFadeChannel2(TGameFade& fade) {
    if (!fade.Channel2) return;
    // A pool channel is handed back to the channel array. Any other channel is stopped directly.
    if (fade.Channel2IsGameChannelArray == 1) {
        if (Channels) Channels->StopGameChannel(fade.Channel2);
    } else if (fade.Channel2->Channel) {
        fade.Channel2->Channel->Stop();
    }
}
