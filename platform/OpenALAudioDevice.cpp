/*
 * Opens the default OpenAL device and context, and creates samples and channels that play through
 * it. A static sample is decoded in full into one OpenAL buffer. A streamed sample only reads its
 * headers here and carries buffer 0, leaving decoding to the channel. The device keeps weak
 * references to the channels and buffered samples it creates, so its destructor can release their
 * OpenAL objects before the context goes away.
 */
#include "platform/OpenALAudioDevice.h"

#include "platform/OpenALAudioChannel.h"
#include "platform/OpenALAudioSample.h"
#include "platform/SoundCodec.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

namespace platform {

std::unique_ptr<OpenALAudioDevice> OpenALAudioDevice::Open(std::string* error) {
    // Passing nullptr asks OpenAL for its default output device.
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        if (error) *error = "no OpenAL output device";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    // The context must be current before any al* call here or in the channels and samples.
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        // On failure the partial setup is undone in reverse order.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        if (error) *error = "cannot create an OpenAL context";
        return nullptr;
    }
    std::unique_ptr<OpenALAudioDevice> d(new OpenALAudioDevice());
    d->device_ = device;
    d->context_ = context;
    // Full listener gain matches selected_ starting out true.
    alListenerf(AL_GAIN, 1.0f);
    return d;
}

OpenALAudioDevice::~OpenALAudioDevice() {
    // Order matters: stop everything, release every live channel and sample, unset the current
    // context, then destroy the context and close the device.
    StopAll();
    for (auto& weak : sources_)
        if (auto c = weak.lock()) c->Release();
    for (auto& weak : buffers_)
        if (auto s = weak.lock()) s->Release();
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    if (device_) alcCloseDevice(device_);
}

bool OpenALAudioDevice::SelectDriver(const std::string& name) {
    selected_ = name == kDriverName;
    // A wrong name mutes output through the listener gain only; the channels keep their state, so
    // selecting kDriverName again restores the sound.
    alListenerf(AL_GAIN, selected_ ? 1.0f : 0.0f);
    return selected_;
}

std::shared_ptr<AudioSample> OpenALAudioDevice::LoadSample(const std::string& path, int flags,
                                                           std::string* error) {
    // Entries for samples already freed are dropped, so the list does not grow with every load.
    std::erase_if(buffers_, [](const std::weak_ptr<OpenALAudioSample>& s) { return s.expired(); });
    if (flags & kSoundStream) {
        // Only the headers are read here; the channel decodes as it plays.
        auto stream = SoundStream::Open(path, error);
        if (!stream) return nullptr;
        std::int64_t frames = stream->TotalFrames();
        if (frames < 0)
            frames = static_cast<std::int64_t>(stream->LengthMs() * stream->SampleRate() / 1000.0);
        // A streamed sample owns no buffer, so it is not added to buffers_.
        return std::make_shared<OpenALAudioSample>(path, flags, stream->Channels(), stream->SampleRate(),
                                                   frames, 0u, AliveToken());
    }
    PcmSound pcm;
    if (!LoadSoundFile(path, pcm, error)) return nullptr;
    // The stale error state is cleared so the checks below see only these calls.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
        if (error) *error = "no OpenAL buffer left";
        return nullptr;
    }
    // Any channel count other than 2 is uploaded as mono.
    alBufferData(buffer, pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.samples.data(),
                 static_cast<ALsizei>(pcm.samples.size() * sizeof(std::int16_t)), pcm.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        if (error) *error = "OpenAL refused the sample data";
        return nullptr;
    }
    auto sample =
        std::make_shared<OpenALAudioSample>(path, flags, pcm.channels, pcm.sampleRate,
                                            static_cast<std::int64_t>(pcm.Frames()), buffer, AliveToken());
    buffers_.push_back(sample);
    return sample;
}

std::shared_ptr<AudioChannel> OpenALAudioDevice::CreateChannel() {
    // Entries for channels already freed are dropped before a new one is added.
    std::erase_if(sources_, [](const std::weak_ptr<OpenALAudioChannel>& c) { return c.expired(); });
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    // Out of sources: the channel exists but never sounds (it reports itself stopped).
    if (alGetError() != AL_NO_ERROR) source = 0;
    auto channel = std::make_shared<OpenALAudioChannel>(*this, NextChannelId(), source);
    // The device keeps only a weak reference; the caller's shared_ptr owns the channel.
    sources_.push_back(channel);
    Track(channel);
    return channel;
}

} // namespace platform
