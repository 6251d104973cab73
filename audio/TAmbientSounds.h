#pragma once

#include <array>
#include <memory>
#include <string>

class TGameSound;

// Random background sounds: at every interval a chance to play one of up to 20 sounds through the pool.
class TAmbientSounds {
public:
    static constexpr int MAX_SOUNDS = 20;

    int TotalSounds = 0;
    std::array<std::shared_ptr<TGameSound>, MAX_SOUNDS> Sounds;
    float SoundCounter = 0;
    int SoundCounterMax = 0;
    int Chance = 0;

    virtual ~TAmbientSounds() = default;

    // interval in milliseconds, chance in percent.
    virtual void Init(int interval, int chance);
    // Ignored once 20 sounds are held.
    virtual void AddSound(const std::shared_ptr<TGameSound>& sound);
    // Adds the sounds prefix + 0 + suffix ... prefix + (count - 1) + suffix.
    virtual void Fill(const std::string& prefix, int count, const std::string& suffix);
    // Once per logic tick.
    virtual void Manage();
    virtual void Kill();
};
