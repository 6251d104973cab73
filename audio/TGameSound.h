#pragma once

#include <memory>
#include <string>

namespace platform {
class AudioChannel;
class AudioSample;
} // namespace platform

// A loaded sample with its playback defaults, found by its upper-cased file stem.
class TGameSound {
public:
    std::string name;
    std::shared_ptr<platform::AudioSample> sound;
    float pitch = 1.0f;
    float volume = 1.0f;

    virtual ~TGameSound() = default;

    // A new sound loaded from path with the platform's load flags (platform::kSoundLoop ...).
    static std::shared_ptr<TGameSound> Create(const std::string& path, int flags);
    // Sets name and loads the sample; a file that cannot be decoded is the fatal error
    // "Error loading sample " + path.
    virtual void Load(const std::string& path, int flags);
    // Plays on the referenced channel (a new one when it is empty), through Game->GameSoundPlay.
    virtual void PlayInChannel(std::shared_ptr<platform::AudioChannel>& channel, float pan);
};

// Upper-cased file name without folder and extension.
std::string SoundNameFromPath(const std::string& path);
