/*
 * Simulates the playback position of a channel that outputs nothing, by counting platform-clock
 * time multiplied by the rate. played_ holds the total up to runningSince_. Each pause or rate
 * change folds the running stretch into played_, so a later rate change does not rescale time
 * already played.
 */
#include "platform/SilentAudioChannel.h"

#include "platform/AudioSample.h"
#include "platform/Clock.h"

#include <cmath>

namespace platform {

SilentAudioChannel::SilentAudioChannel(AudioDevice& device, int id, Clock& clock)
    : AudioChannel(device, id), clock_(&clock) {}

double SilentAudioChannel::Now() {
    // The clock belongs to the platform; once the device is gone time stands still.
    return DeviceAlive() ? clock_->Millis() : 0.0;
}

double SilentAudioChannel::Played() {
    if (runningSince_ < 0 || !DeviceAlive()) return played_;
    // Example: played_ 500, resumed at clock 2000, now 3000, rate 1.5 gives 500 + 1000 × 1.5 =
    // 2000 ms.
    return played_ + (Now() - runningSince_) * appliedRate_;
}

bool SilentAudioChannel::Ended() {
    return sample_ && !sample_->Looped() && Played() >= sample_->LengthMs();
}

bool SilentAudioChannel::Playing() {
    return sample_ && runningSince_ >= 0 && DeviceAlive() && !Ended();
}

double SilentAudioChannel::PositionMs() {
    if (!sample_) return 0;
    const double length = sample_->LengthMs();
    const double played = Played();
    if (length <= 0) return 0;
    // A loop wraps: 4000 ms played of a 1500 ms sample is position 1000.
    if (sample_->Looped()) return std::fmod(played, length);
    return played < length ? played : length;
}

void SilentAudioChannel::DoCue() {
    played_ = 0;
    runningSince_ = -1;
}

void SilentAudioChannel::DoResume() {
    runningSince_ = Now();
}

void SilentAudioChannel::DoPause() {
    played_ = Played();
    runningSince_ = -1;
}

void SilentAudioChannel::DoStop() {
    played_ = 0;
    runningSince_ = -1;
}

void SilentAudioChannel::ApplyRate() {
    // The stretch run so far counts at the old rate.
    if (runningSince_ >= 0) {
        const double now = Now();
        played_ += (now - runningSince_) * appliedRate_;
        runningSince_ = now;
    }
    appliedRate_ = rate_;
}

} // namespace platform
