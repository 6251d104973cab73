#pragma once

#include "minigames/TTarget.h"

#include <memory>

class TCounter;
class TGameImage;

// A tin can of the tin can range, worth $5 a hit. It waits in the air until its delay has run out, then
// falls; a hit throws it up again with a new sideways speed, spinning the way it flies. Its picture is a
// strip of rotation frames, so a spinning can is drawn by frame, not by turning the picture.
class TCan : public TTarget {
public:
    static constexpr int kRotationStep = 8; // degrees between two frames of the strip

    std::shared_ptr<TGameImage> upArrow;  // pointing at a can above the window
    std::shared_ptr<TCounter> introTimer; // the delay before the can starts to fall
    int start = 0;                        // 1 once the can falls

    // A can with that strip at (x, y), at rest.
    static std::shared_ptr<TCan> Create(const std::shared_ptr<TGameImage>& image, float x, float y);
    // The sprite move (with gravity), then round the window to its other side.
    void Move() override;
    // The move, then the spin: a can flying sideways turns dx degrees per tick.
    void Manage() override;
    // A hit: thrown up at liftSpeed (negative is upwards) with a new sideways speed of at least 0.5.
    virtual void Lift(float liftSpeed);
    // The rotation frame at the can's place, and the arrow while it is above the window.
    void Draw() override;
    void DrawClipped(float clipX, float clipY, float clipW, float clipH) override;
    // Keeps the rotation in 0 to 359 degrees: above 359 it becomes 0, below 0 it becomes 359.
    void KeepRotationInRange();
    // The frame of the strip that shows the can's rotation (kept in range).
    int RotationFrame() const;

private:
    void DrawArrow();
};
