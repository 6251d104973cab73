#pragma once

#include "platform/AudioSample.h"

#include <memory>

namespace platform {

// A sample of the OpenAL device: a whole sound lives in one OpenAL buffer; a streamed one keeps only its
// path and is decoded by the channel that plays it.
class OpenALAudioSample final : public AudioSample {
public:
    OpenALAudioSample(std::string path, int flags, int channels, int sampleRate, std::int64_t frames,
                      unsigned buffer, std::weak_ptr<int> deviceAlive);
    ~OpenALAudioSample() override;

    unsigned Buffer() const { return buffer_; }
    // Deletes the buffer while the device still exists (the device calls it when it closes).
    void Release();

private:
    unsigned buffer_;
    std::weak_ptr<int> deviceAlive_;
};

} // namespace platform
