/*
 * Drives the channel's play state over the backend hooks. Cue swaps in a sample, paused and marked
 * fresh. The first Resume after that reports the start to the device. Each Resume asks the device
 * to hold the channel until it stops. Setters clean their input before passing it on.
 */
#include "platform/AudioChannel.h"

#include "platform/AudioDevice.h"
#include "platform/AudioSample.h"

#include <algorithm>
#include <cmath>

namespace platform {

AudioChannel::AudioChannel(AudioDevice& device, int id)
    : device_(&device), deviceAlive_(device.AliveToken()), id_(id) {}

void AudioChannel::Cue(const std::shared_ptr<AudioSample>& sample) {
    if (!sample) return;
    // The previous sample is stopped in the backend before it is replaced.
    if (sample_) DoStop();
    sample_ = sample;
    paused_ = true;
    fresh_ = true;
    DoCue();
}

void AudioChannel::Resume() {
    if (!sample_ || !paused_ || Ended()) return;
    paused_ = false;
    DoResume();
    // Once the device is gone, the channel still plays but reports nothing. fresh_ is cleared
    // either way, so each Cue logs at most one start.
    if (DeviceAlive()) {
        if (fresh_) device_->ChannelStarted(*this);
        device_->KeepWhilePlaying(shared_from_this());
    }
    fresh_ = false;
}

void AudioChannel::Pause() {
    if (!sample_ || paused_ || Ended()) return;
    paused_ = true;
    DoPause();
}

void AudioChannel::Stop() {
    if (!sample_) return;
    DoStop();
    sample_.reset();
    paused_ = false;
    fresh_ = false;
}

void AudioChannel::SetVolume(float volume) {
    // A NaN or infinite value gives silence here; in the two setters below it gives centre pan and
    // normal rate. The backend is told only after the stored value is cleaned.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    ApplyVolume();
}

void AudioChannel::SetPan(float pan) {
    pan_ = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    ApplyPan();
}

void AudioChannel::SetRate(float rate) {
    // Zero or negative rates would freeze or reverse time; keep a small positive floor.
    rate_ = std::isfinite(rate) ? std::clamp(rate, 0.01f, 100.0f) : 1.0f;
    ApplyRate();
}

std::string AudioChannel::StateName() {
    if (Playing()) return "playing";
    if (Paused()) return "paused";
    return "stopped";
}

} // namespace platform
