/*
 * Builds the transition stages of a slide, with the length turned from milliseconds into ticks
 * once at creation.
 */
#include "gfx/TTransitionEffect.h"

#include "app/Globals.h"
#include "app/TGame.h"

std::shared_ptr<TTransitionEffect> TTransitionEffect::Create(int effectType, int lengthMs) {
    auto e = std::make_shared<TTransitionEffect>();
    e->EffectType = effectType;
    e->Length = static_cast<int>(Game->CalcAnimLength(lengthMs));
    return e;
}

std::shared_ptr<TTransitionEffect> TTransitionEffect::CreateCopy() const {
    auto e = std::make_shared<TTransitionEffect>();
    e->EffectType = EffectType;
    e->Length = Length;
    e->ScrollSpeedX = ScrollSpeedX;
    e->ScrollSpeedY = ScrollSpeedY;
    // The copy shares the same mask image object.
    e->MaskImage = MaskImage;
    e->MaskStartSize = MaskStartSize;
    e->MaskEndSize = MaskEndSize;
    return e;
}
