#pragma once

#include <memory>

class TGameSound;

// Small services every mini-game uses.

// The millisecond clock (reload steps and clock seconds follow real time, not logic ticks).
int NowMs();
// Plays a sound once on the effect pool at full volume; pan -0.5 (left) to 0.5 (right).
void PlayOnPool(const std::shared_ptr<TGameSound>& sound, float pan = 0.0f);
// The same at a playback rate; the sound's own default rate is left as it was.
void PlayOnPoolAtRate(const std::shared_ptr<TGameSound>& sound, float rate);
