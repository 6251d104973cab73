/*
 * Keeps the device-side bookkeeping of channels. Every created channel is held weakly, for pumping
 * and counting. Channels that have started sounding are held strongly so they outlive their
 * holders. A bounded log records started sounds for TakeStarts. The alive_ token lets channels
 * tell whether the device still exists.
 */
#include "platform/AudioDevice.h"

#include "platform/AudioChannel.h"
#include "platform/AudioSample.h"

#include <algorithm>

namespace platform {

namespace {
constexpr std::size_t kMaxStarts = 1000;
}

AudioDevice::AudioDevice() : alive_(std::make_shared<int>(0)) {}

AudioDevice::~AudioDevice() = default;

void AudioDevice::Pump() {
    std::erase_if(channels_, [](const std::weak_ptr<AudioChannel>& c) { return c.expired(); });
    // Copy first: pumping may end a channel.
    std::vector<std::shared_ptr<AudioChannel>> live;
    live.reserve(channels_.size());
    for (auto& weak : channels_)
        if (auto c = weak.lock()) live.push_back(std::move(c));
    for (auto& c : live)
        c->Pump();
    // A finished channel with no other holder is destroyed here. Its weak entry is erased at the
    // start of the next Pump.
    std::erase_if(sounding_, [](const std::shared_ptr<AudioChannel>& c) { return !c->Playing(); });
}

int AudioDevice::LiveChannels() {
    int n = 0;
    for (auto& weak : channels_)
        if (auto c = weak.lock(); c && (c->Playing() || c->Paused())) n++;
    return n;
}

std::vector<AudioStart> AudioDevice::TakeStarts() {
    std::vector<AudioStart> out;
    out.swap(starts_);
    return out;
}

void AudioDevice::ChannelStarted(AudioChannel& channel) {
    // When the log is full, the oldest start is dropped so the newest are kept.
    if (starts_.size() >= kMaxStarts) starts_.erase(starts_.begin());
    AudioStart s;
    s.channel = channel.Id();
    // A channel with no sample logs an empty stem.
    s.sound = channel.Sample() ? channel.Sample()->Stem() : std::string();
    s.volume = channel.Volume();
    s.pan = channel.Pan();
    s.rate = channel.Rate();
    starts_.push_back(std::move(s));
}

void AudioDevice::KeepWhilePlaying(std::shared_ptr<AudioChannel> channel) {
    // A channel resumed several times is held only once.
    if (std::find(sounding_.begin(), sounding_.end(), channel) == sounding_.end())
        sounding_.push_back(std::move(channel));
}

void AudioDevice::Track(const std::shared_ptr<AudioChannel>& channel) {
    channels_.push_back(channel);
}

void AudioDevice::StopAll() {
    // The strong holds go first; then every channel still held elsewhere is stopped, and all
    // tracking is forgotten.
    sounding_.clear();
    for (auto& weak : channels_)
        if (auto c = weak.lock()) c->Stop();
    channels_.clear();
}

} // namespace platform
