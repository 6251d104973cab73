/*
 * A single target's behaviour shared by the target lists: a centred hit box, the death sequence of
 * the explode sound, the sparks, a ring and the prize picture for its ScoreValue, and a Kill that
 * detaches the target from its list. Die runs these in order, and Kill clears the back-link first,
 * so a second Kill does nothing.
 */
#include "minigames/TTarget.h"

#include "app/DrawHelpers.h"
#include "app/Globals.h"
#include "cards/CardGameRules.h"
#include "gfx/SparkHelpers.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "gfx/TParticleList.h"
#include "minigames/MiniGameSupport.h"
#include "minigames/TTargetListBase.h"

namespace {
constexpr int kSparks = 5;
constexpr float kRingFadeMs = 350.0f;
} // namespace

void TTarget::Manage() {
    Move();
}

bool TTarget::Contains(float px, float py) const {
    float left = x - w2, top = y - h2;
    // The box is centred on (x, y) and includes its edges.
    return px >= left && px <= left + w && py >= top && py <= top + h;
}

void TTarget::PlayDieSound() {
    // The pan runs from −0.5 at the screen's left edge through 0 at its middle to 0.5 at its right
    // edge.
    PlayOnPool(SoundExplode, (x - ScreenWidth / 2.0f) / ScreenWidth);
}

void TTarget::Burst(float px, float py) {
    SpinSparkBurst(px, py, ImageBank->Find("Particle1"), kSparks);
    SparkBurst(px, py, ImageBank->Find("Particle2"), kSparks);
    if (SparkParticles)
        SparkParticles->AddNew(px, py, ImageBank->Find("ParticleRing"), 0, 0, 0, kRingFadeMs, 1, 0, 0,
                               0.5f * ScaleX, 0.02f * ScaleX, 0, 0);
    Prize(px, py);
}

void TTarget::Prize(float px, float py) {
    AddPrize(px, py, CardGameRules::CashPicture(ScoreValue));
}

void TTarget::Die() {
    PlayDieSound();
    Burst(x, y);
    Kill();
}

void TTarget::DrawClipped(float clipX, float clipY, float clipW, float clipH) {
    DrawImageClipped(image, x - w2, y - h2, clipX, clipY, clipW, clipH, 0, 0);
}

void TTarget::Kill() {
    auto* list = Targets;
    // The link is cleared before RemoveTarget, so a Kill reached again during the removal does
    // nothing.
    Targets = nullptr;
    if (list) list->RemoveTarget(this);
}
