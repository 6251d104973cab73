#pragma once

#include <memory>
#include <string>

namespace platform {
class AudioChannel;
}

// One channel of the sound-effect pool.
class TGameChannel {
public:
    std::shared_ptr<platform::AudioChannel> Channel;
    std::string name;
    int Reserved = 0;         // 1: never handed out by the pool
    int PlayWhenFinished = 1; // 1: handed out only once it has stopped; 0: may be taken over while playing
    float OriginalVolume = 1.0f;

    virtual ~TGameChannel() = default;

    // A new pool channel with a freshly allocated platform channel.
    static std::shared_ptr<TGameChannel> Create();
    // Stops and forgets the platform channel.
    virtual void Kill();
};
