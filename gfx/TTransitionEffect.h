#pragma once

#include <memory>

class TGameImage;

// One stage of a slide: hold, appear from black, vanish to black or cross-fade from the previous slide,
// with optional scrolling, zooming and a growing or shrinking mask picture.
class TTransitionEffect {
public:
    static constexpr int kHold = 0, kAppear = 1, kVanish = 2, kCrossFade = 3;

    int EffectType = 0;
    int Length = 0; // ticks
    float ScrollSpeedX = 0, ScrollSpeedY = 0;
    float ZoomSpeed = 0;
    std::shared_ptr<TGameImage> MaskImage;
    float MaskStartSize = 1.0f, MaskEndSize = 1.0f;
    int MaskAndFade = 0;

    virtual ~TTransitionEffect() = default;

    static std::shared_ptr<TTransitionEffect> Create(int effectType, int lengthMs);
    // The same type, length, scroll speeds and mask; zoom speed and MaskAndFade are not copied.
    virtual std::shared_ptr<TTransitionEffect> CreateCopy() const;
};
