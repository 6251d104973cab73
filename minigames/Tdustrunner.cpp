/*
 * Runs the shoot-out figure's life. Create places it with a $5 value and the "coins" sound. Manage
 * widens it to full width, holds it there while timeAlive runs, then narrows it until it leaves
 * its list. Contains refuses shots from the moment it starts closing.
 */
#include "minigames/Tdustrunner.h"

#include "audio/TSoundBank.h"
#include "gfx/TCounter.h"

namespace {
constexpr int kFigureDollars = 5;
// Opening and closing: the width changes by this much per tick.
constexpr float kOpenSpeed = 0.02f;
} // namespace

std::shared_ptr<Tdustrunner> Tdustrunner::Create(const std::shared_ptr<TGameImage>& image, float x, float y) {
    auto f = Place<Tdustrunner>(image, x, y);
    f->ScoreValue = kFigureDollars;
    f->SoundExplode = SoundBank->Find("coins");
    return f;
}

void Tdustrunner::Manage() {
    ManageScale();
    // The counter is started on the first tick that finds it inactive. Nothing here resets ending,
    // so once set it stays set; without a counter, only outside code can set it.
    if (timeAlive) {
        if (!timeAlive->Active) timeAlive->Activate();
        if (timeAlive->Manage()) ending = 1;
    }
    ScaleYSpeed = 0;
    if (!ending) {
        if (ScaleX < 1) {
            ScaleXSpeed = kOpenSpeed;
            ScaleCounter = 1;
        } else {
            ScaleX = 1;
            ScaleXSpeed = 0;
            ScaleCounter = 0;
        }
        return;
    }
    // Closing: the width speed is reversed, and the figure leaves the list on the first tick that
    // finds ScaleX below zero.
    ScaleXSpeed = -kOpenSpeed;
    ScaleCounter = 1;
    if (ScaleX < 0) Kill();
}

bool Tdustrunner::Contains(float px, float py) const {
    return !ending && TTarget::Contains(px, py);
}
