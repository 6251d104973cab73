/*
 * Builds sample descriptions and clock-driven channels for the silent device. Sounds are still
 * opened or fully decoded, so bad files fail as they would on an audible device, but only format
 * and frame count are kept.
 */
#include "platform/SilentAudioDevice.h"

#include "platform/AudioSample.h"
#include "platform/SilentAudioChannel.h"
#include "platform/SoundCodec.h"

namespace platform {

SilentAudioDevice::SilentAudioDevice(Clock& clock) : clock_(&clock) {}

SilentAudioDevice::~SilentAudioDevice() {
    StopAll();
}

std::shared_ptr<AudioSample> SilentAudioDevice::LoadSample(const std::string& path, int flags,
                                                           std::string* error) {
    if (flags & kSoundStream) {
        auto stream = SoundStream::Open(path, error);
        if (!stream) return nullptr;
        std::int64_t frames = stream->TotalFrames();
        // When the stream does not record its length, the frame count is estimated from its
        // duration: 3000 ms at 44100 Hz gives 132300 frames.
        if (frames < 0)
            frames = static_cast<std::int64_t>(stream->LengthMs() * stream->SampleRate() / 1000.0);
        return std::make_shared<AudioSample>(path, flags, stream->Channels(), stream->SampleRate(), frames);
    }
    PcmSound pcm;
    if (!LoadSoundFile(path, pcm, error)) return nullptr;
    return std::make_shared<AudioSample>(path, flags, pcm.channels, pcm.sampleRate,
                                         static_cast<std::int64_t>(pcm.Frames()));
}

std::shared_ptr<AudioChannel> SilentAudioDevice::CreateChannel() {
    auto channel = std::make_shared<SilentAudioChannel>(*this, NextChannelId(), *clock_);
    Track(channel);
    return channel;
}

} // namespace platform
