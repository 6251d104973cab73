#pragma once

#include "platform/AudioDevice.h"

namespace platform {

class Clock;

// The output used when no sound device can be opened (or a test asks for it). Samples are decoded as
// usual, so broken files fail the same way; channels keep their state on the platform clock. No driver
// name can be chosen: the game reports "None".
class SilentAudioDevice final : public AudioDevice {
public:
    explicit SilentAudioDevice(Clock& clock);
    ~SilentAudioDevice() override;

    bool SelectDriver(const std::string&) override { return false; }
    bool Audible() const override { return false; }
    std::string Kind() const override { return "silent"; }
    std::shared_ptr<AudioSample> LoadSample(const std::string& path, int flags,
                                            std::string* error = nullptr) override;
    std::shared_ptr<AudioChannel> CreateChannel() override;

private:
    Clock* clock_;
};

} // namespace platform
