/*
 * Small helpers over global services: a whole-millisecond clock, one-shot playback on the game's
 * channel pool, and a floating prize picture added to the prize particle list. Each helper quietly
 * does nothing when the sound, game, channels or particle list it needs is missing.
 */
#include "minigames/MiniGameSupport.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "audio/TChannelArray.h"
#include "audio/TGameSound.h"
#include "gfx/TImageBank.h"
#include "gfx/TParticleList.h"
#include "platform/Platform.h"

#include <cmath>

namespace {
constexpr float kPrizeRise = -0.2f;
constexpr float kPrizeFadeMs = 1250.0f;
} // namespace

int NowMs() {
    // The clock is floored, so 1234.9 ms reads as 1234.
    return static_cast<int>(std::floor(platform::Services().clock().Millis()));
}

void PlayOnPool(const std::shared_ptr<TGameSound>& sound, float pan) {
    if (sound && Game && Game->Channels) Game->Channels->PlayGameSound(sound, nullptr, 1.0f, pan);
}

void PlayOnPoolAtRate(const std::shared_ptr<TGameSound>& sound, float rate) {
    if (!sound) return;
    // The rate is written into the shared sound's pitch only for the duration of the play call and
    // then restored. For example, with pitch 1.0 and rate 1.5, the sound plays at 1.5 and goes
    // back to 1.0.
    float own = sound->pitch;
    sound->pitch = rate;
    PlayOnPool(sound);
    sound->pitch = own;
}

void AddPrize(float x, float y, const std::string& imageName) {
    if (PrizeParticles)
        PrizeParticles->AddNew(x, y, ImageBank->Find(imageName), 0, kPrizeRise, 0, kPrizeFadeMs, 0, 0, 1, 1,
                               0, 0, 0);
}
