#pragma once

#include "platform/AudioChannel.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace platform {

class SoundStream;

// A channel of the OpenAL device: one OpenAL source. Volume is the source gain, pan its position on a
// half circle in front of the listener, rate its pitch. A streamed sample is decoded into a short queue
// of buffers that Pump keeps filled, so starting a long track costs only its first two buffers.
class OpenALAudioChannel final : public AudioChannel {
public:
    OpenALAudioChannel(AudioDevice& device, int id, unsigned source);
    ~OpenALAudioChannel() override;

    bool Playing() override;
    double PositionMs() override;
    void Pump() override;
    // Deletes the source while the device still exists (the device calls it when it closes).
    void Release();

private:
    static constexpr int kStreamBuffers = 4;
    static constexpr int kBuffersAtCue = 2;
    static constexpr int kRefillsPerPump = 2;
    static constexpr long kFramesPerBuffer = 8192;

    void DoCue() override;
    void DoResume() override;
    void DoPause() override;
    void DoStop() override;
    void ApplyVolume() override;
    void ApplyPan() override;
    void ApplyRate() override;
    bool Ended() override;

    int SourceState();
    bool Streaming() const;
    void ClearQueue();
    // Decodes the next piece of the stream into a free buffer and queues it; false when none was queued.
    bool QueueNext();

    unsigned source_;
    bool wantPlay_ = false;
    std::unique_ptr<SoundStream> stream_;
    bool streamEnded_ = false; // the decoder has delivered the last frame (or failed)
    std::array<unsigned, kStreamBuffers> buffers_{};
    std::vector<unsigned> free_;
    std::deque<long> queuedFrames_; // frames in each queued buffer, oldest first
    std::int64_t framesDone_ = 0;   // frames of buffers already played and unqueued
    std::vector<std::int16_t> pcm_;
};

} // namespace platform
