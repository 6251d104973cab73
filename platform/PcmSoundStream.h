#pragma once

#include "platform/SoundCodec.h"

namespace platform {

// A sound decoded whole, read back a chunk at a time like a stream (WAVE files, which are short).
class PcmSoundStream final : public SoundStream {
public:
    explicit PcmSoundStream(PcmSound sound) : sound_(std::move(sound)) {}

    int Channels() const override { return sound_.channels; }
    int SampleRate() const override { return sound_.sampleRate; }
    double LengthMs() const override { return sound_.LengthMs(); }
    long Read(std::int16_t* out, long maxFrames) override;
    bool Rewind() override;
    std::int64_t TotalFrames() const override { return static_cast<std::int64_t>(sound_.Frames()); }

private:
    PcmSound sound_;
    std::size_t position_ = 0; // frames already read
};

} // namespace platform
