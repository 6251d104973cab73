/*
 * Stores a loaded sample's format and derives from it the stem shown in start logs and the length
 * in milliseconds.
 */
#include "platform/AudioSample.h"

#include <utility>

namespace platform {

AudioSample::AudioSample(std::string path, int flags, int channels, int sampleRate, std::int64_t frames)
    : path_(std::move(path)), flags_(flags), channels_(channels), sampleRate_(sampleRate), frames_(frames) {}

std::string AudioSample::Stem() const {
    std::string name = path_;
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name = name.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    // dot > 0 keeps a name such as ".wav" whole instead of emptying it.
    if (dot != std::string::npos && dot > 0) name = name.substr(0, dot);
    return name;
}

double AudioSample::LengthMs() const {
    // Example: 88200 frames at 44100 Hz give 2000 ms. An unknown rate or frame count gives 0.
    return sampleRate_ > 0 && frames_ > 0 ? 1000.0 * static_cast<double>(frames_) / sampleRate_ : 0.0;
}

} // namespace platform
