#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioChannel;
class AudioSample;

// A sound started on a channel (for the harness: which sound a click played).
struct AudioStart {
    int channel = 0;
    std::string sound; // file stem of the sample
    float volume = 0;
    float pan = 0;
    float rate = 0;
};

// The sound output: loads samples, hands out channels and mixes them. Two kinds exist: OpenAL Soft, and a
// silent device that keeps every channel's state on the platform clock when no output can be opened.
class AudioDevice {
public:
    AudioDevice();
    virtual ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Chooses the output by the name the settings use ("OpenAL Generic Software"). Returns false when
    // this device cannot serve the name; it then plays nothing until a later choice succeeds, while every
    // channel keeps its state.
    virtual bool SelectDriver(const std::string& name) = 0;
    // Whether anything can be heard.
    virtual bool Audible() const = 0;
    // "OpenAL" or "silent".
    virtual std::string Kind() const = 0;

    // Loads an OGG Vorbis or WAV file with kSoundLoop / kSoundStream flags. A sample without
    // kSoundStream is decoded whole. Returns nullptr and sets *error when the file cannot be decoded.
    virtual std::shared_ptr<AudioSample> LoadSample(const std::string& path, int flags,
                                                    std::string* error = nullptr) = 0;
    virtual std::shared_ptr<AudioChannel> CreateChannel() = 0;

    // Once per frame: refills streamed channels and lets go of finished channels nobody holds.
    void Pump();
    // Channels that are playing or paused (held by the game or still sounding).
    int LiveChannels();

    // The sounds started since the last call, oldest first (at most the last 1000).
    std::vector<AudioStart> TakeStarts();

    // Channel side.
    std::weak_ptr<int> AliveToken() const { return alive_; }
    void ChannelStarted(AudioChannel& channel);
    void KeepWhilePlaying(std::shared_ptr<AudioChannel> channel);

protected:
    int NextChannelId() { return ++lastId_; }
    // Remembers a channel so that Pump reaches it.
    void Track(const std::shared_ptr<AudioChannel>& channel);
    // Stops every channel still alive (before the output goes away).
    void StopAll();

private:
    std::shared_ptr<int> alive_;
    int lastId_ = 0;
    std::vector<std::weak_ptr<AudioChannel>> channels_;
    std::vector<std::shared_ptr<AudioChannel>> sounding_;
    std::vector<AudioStart> starts_;
};

} // namespace platform
