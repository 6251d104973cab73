/*
 * Serves frames of an already decoded sound from a frame cursor; Rewind only resets the cursor, so
 * reading can start over any number of times.
 */
#include "platform/PcmSoundStream.h"

#include <algorithm>
#include <cstring>

namespace platform {

long PcmSoundStream::Read(std::int16_t* out, long maxFrames) {
    // Returns -1 for a negative count, or for a null buffer when frames are wanted; at the end it
    // returns 0.
    if (maxFrames < 0 || (!out && maxFrames > 0)) return -1;
    const std::size_t left = sound_.Frames() - position_;
    const std::size_t frames = std::min(left, static_cast<std::size_t>(maxFrames));
    const std::size_t channels = static_cast<std::size_t>(sound_.channels);
    if (frames > 0)
        std::memcpy(out, sound_.samples.data() + position_ * channels,
                    frames * channels * sizeof(std::int16_t));
    position_ += frames;
    return static_cast<long>(frames);
}

bool PcmSoundStream::Rewind() {
    position_ = 0;
    return true;
}

} // namespace platform
