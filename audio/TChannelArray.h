#pragma once

#include <memory>
#include <vector>

class TGameChannel;
class TGameSound;

// The pool of sound-effect channels (Game->Channels). A sound takes the next free channel after the one
// handed out last; when every channel is busy the sound is dropped.
class TChannelArray {
public:
    std::vector<std::shared_ptr<TGameChannel>> Items; // in pool order
    std::shared_ptr<TGameChannel> Current;            // handed out last; the search starts after it
    float MaxVol = 1.5f; // total volume the playing channels share before each is turned down

    virtual ~TChannelArray() = default;

    static std::shared_ptr<TChannelArray> Create(int count);
    // Stops every channel and empties the pool.
    virtual void Kill();
    // The next channel after Current, wrapping round, that is not reserved and either may be taken over
    // or has stopped playing; nullptr when there is none. It becomes Current.
    virtual std::shared_ptr<TGameChannel> GetChannel();
    virtual std::shared_ptr<TGameChannel> ChannelByIndex(int index);
    // Every channel's volume = its OriginalVolume x factor x SoundVolume / 100.
    virtual void SetVolume(float factor);
    virtual int CountPlaying();
    // Shares MaxVol among the playing channels plus extra: returns and applies the factor (at most 1).
    virtual float BalanceVolumes(int extra);
    virtual void Manage();
    // Plays sound on channel (or on GetChannel() when none is given) at volume with pan; returns the
    // channel, or nullptr when the sound was dropped.
    virtual std::shared_ptr<TGameChannel> PlayGameSound(const std::shared_ptr<TGameSound>& sound,
                                                        std::shared_ptr<TGameChannel> channel, float volume,
                                                        float pan);
    // Takes the channel out of the pool, stops it and appends a fresh one, which becomes Current.
    virtual void StopGameChannel(const std::shared_ptr<TGameChannel>& channel);

    int Count() const { return static_cast<int>(Items.size()); }
};
