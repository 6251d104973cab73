#pragma once

#include "platform/AudioDevice.h"

#include <memory>
#include <string>
#include <vector>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace platform {

class OpenALAudioChannel;
class OpenALAudioSample;

// Sound output through OpenAL Soft's default device ("OpenAL Generic Software"). Choosing any other
// driver name fails and mutes the output; the channels go on as before.
class OpenALAudioDevice final : public AudioDevice {
public:
    static constexpr const char* kDriverName = "OpenAL Generic Software";

    // Opens the default output. Returns nullptr and sets *error when there is none (no sound card, no
    // sound server); ALSOFT_DRIVERS=null gives a device that mixes into nothing.
    static std::unique_ptr<OpenALAudioDevice> Open(std::string* error = nullptr);
    ~OpenALAudioDevice() override;

    bool SelectDriver(const std::string& name) override;
    bool Audible() const override { return selected_; }
    std::string Kind() const override { return "OpenAL"; }
    std::shared_ptr<AudioSample> LoadSample(const std::string& path, int flags,
                                            std::string* error = nullptr) override;
    std::shared_ptr<AudioChannel> CreateChannel() override;

private:
    OpenALAudioDevice() = default;

    ALCdevice_struct* device_ = nullptr;
    ALCcontext_struct* context_ = nullptr;
    bool selected_ = true;
    std::vector<std::weak_ptr<OpenALAudioChannel>> sources_;
    std::vector<std::weak_ptr<OpenALAudioSample>> buffers_;
};

} // namespace platform
