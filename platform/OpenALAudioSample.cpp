/*
 * Owns the OpenAL buffer of one loaded sample and deletes it at most once, through Release, which
 * the destructor also calls.
 */
#include "platform/OpenALAudioSample.h"

#include <AL/al.h>

#include <utility>

namespace platform {

OpenALAudioSample::OpenALAudioSample(std::string path, int flags, int channels, int sampleRate,
                                     std::int64_t frames, unsigned buffer, std::weak_ptr<int> deviceAlive)
    : AudioSample(std::move(path), flags, channels, sampleRate, frames), buffer_(buffer),
      deviceAlive_(std::move(deviceAlive)) {}

OpenALAudioSample::~OpenALAudioSample() {
    Release();
}

void OpenALAudioSample::Release() {
    // A zero buffer means none or already released, and an expired device pointer skips
    // alDeleteBuffers so that the id is only forgotten.
    if (buffer_ != 0 && !deviceAlive_.expired()) {
        ALuint b = buffer_;
        alDeleteBuffers(1, &b);
    }
    buffer_ = 0;
}

} // namespace platform
