#include "minigames/MiniGameSupport.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "audio/TChannelArray.h"
#include "audio/TGameSound.h"
#include "platform/Platform.h"

#include <cmath>

int NowMs() {
    return static_cast<int>(std::floor(platform::Services().clock().Millis()));
}

void PlayOnPool(const std::shared_ptr<TGameSound>& sound, float pan) {
    if (sound && Game && Game->Channels) Game->Channels->PlayGameSound(sound, nullptr, 1.0f, pan);
}

void PlayOnPoolAtRate(const std::shared_ptr<TGameSound>& sound, float rate) {
    if (!sound) return;
    float own = sound->pitch;
    sound->pitch = rate;
    PlayOnPool(sound);
    sound->pitch = own;
}
