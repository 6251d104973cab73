/*
 * Plays a randomly chosen sound from a fixed-size list now and then: Init sets the interval and
 * the chance, AddSound or Fill fill the list, Manage counts down by LogicDelta and rolls when the
 * interval ends, and Kill empties the list.
 */
#include "audio/TAmbientSounds.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "audio/TChannelArray.h"
#include "audio/TGameSound.h"
#include "platform/Random.h"

void TAmbientSounds::Init(int interval, int chance) {
    SoundCounterMax = static_cast<int>(Game->CalcAnimLength(interval));
    SoundCounter = static_cast<float>(SoundCounterMax);
    Chance = chance;
}

void TAmbientSounds::AddSound(const std::shared_ptr<TGameSound>& sound) {
    // Once MAX_SOUNDS are held, further sounds are ignored.
    if (TotalSounds >= MAX_SOUNDS) return;
    Sounds[TotalSounds++] = sound;
}

void TAmbientSounds::Fill(const std::string& prefix, int count, const std::string& suffix) {
    for (int i = 0; i < count; i++)
        AddSound(TGameSound::Create(prefix + std::to_string(i) + suffix, 0));
}

void TAmbientSounds::Manage() {
    SoundCounter -= LogicDelta;
    if (SoundCounter > 0) return;
    // An interval of 0 ticks would never climb above 0 again; one chance per tick at most.
    SoundCounter += SoundCounterMax > 0 ? static_cast<float>(SoundCounterMax) : 1.0f;
    const int r = platform::Rng().Int(1, 100);
    // A sound plays when a roll of 1 to 100 is at most Chance, so Chance is a percentage: 25 plays
    // on about one interval in four, 0 never.
    if (r > Chance || TotalSounds == 0) return;
    auto& sound = Sounds[platform::Rng().Int(0, TotalSounds - 1)];
    if (Game && Game->Channels) Game->Channels->PlayGameSound(sound, nullptr, 1.0f, 0);
}

void TAmbientSounds::Kill() {
    for (auto& s : Sounds)
        s.reset();
    TotalSounds = 0;
}
