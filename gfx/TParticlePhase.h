#pragma once

#include <functional>
#include <memory>

class TParticle;

// One step of a particle's script: new motion, fade, rotation and scale for a given time.
class TParticlePhase {
public:
    float Length = 0; // ticks
    int Hidden = 0;
    float dx = 0, dy = 0;
    int SetCoords = 0;
    float SetX = 0, SetY = 0;
    float ygravity = 0;
    float FadeInMS = 0, FadeSustainMS = 0, FadeMS = 0;
    int DoRotate = 0;
    float RotationSpeed = 0;
    int SetAngle = 0;
    float Angle = 0;
    int DoScale = 0;
    float ScaleSpeed = 0;
    float Scale = 0; // 0 keeps the scale
    int Alpha = -1;  // -1 keeps the alpha
    // Called when the phase ends.
    std::function<void(TParticle&)> UserFunction;

    virtual ~TParticlePhase() = default;
};
