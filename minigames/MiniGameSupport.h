#pragma once

#include <memory>
#include <string>

class TGameSound;

// Small services every mini-game uses.

// The millisecond clock (reload steps and clock seconds follow real time, not logic ticks).
int NowMs();
// Plays a sound once on the effect pool at full volume; pan -0.5 (left) to 0.5 (right).
void PlayOnPool(const std::shared_ptr<TGameSound>& sound, float pan = 0.0f);
// The same at a playback rate; the sound's own default rate is left as it was.
void PlayOnPoolAtRate(const std::shared_ptr<TGameSound>& sound, float rate);
// The dollars won floating up from (x, y): the bank picture imageName on the prize particles, rising at
// 0.2 pixel per tick and fading in 1250 ms.
void AddPrize(float x, float y, const std::string& imageName);
