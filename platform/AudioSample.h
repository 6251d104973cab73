#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Load flags of a sample.
constexpr int kSoundLoop = 1;       // the sample repeats until stopped
constexpr int kSoundStream = 0x100; // decoded a piece at a time while it plays (music)

// A loaded sound: decoded whole for effects, or opened for streaming for music. Devices derive from it
// to keep their own copy of the data.
class AudioSample {
public:
    AudioSample(std::string path, int flags, int channels, int sampleRate, std::int64_t frames);
    virtual ~AudioSample() = default;
    AudioSample(const AudioSample&) = delete;
    AudioSample& operator=(const AudioSample&) = delete;

    const std::string& Path() const { return path_; }
    // The file name without folder and extension ("gunshot" for "Data/sound/gunshot.wav").
    std::string Stem() const;
    int Flags() const { return flags_; }
    bool Looped() const { return (flags_ & kSoundLoop) != 0; }
    bool Streamed() const { return (flags_ & kSoundStream) != 0; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    std::int64_t Frames() const { return frames_; }
    double LengthMs() const;

private:
    std::string path_;
    int flags_;
    int channels_;
    int sampleRate_;
    std::int64_t frames_;
};

} // namespace platform
