#pragma once

#include "minigames/TTarget.h"

#include <memory>

class TGameImage;

// A duck swimming along one row of the duck shoot, worth $10. Only its upper half shows above the waves
// in front of it, so only that half can be hit. Ducks leaving the window on one side come back on the
// other.
class TDuck : public TTarget {
public:
    // A duck with that image at (x, y), quacking when shot.
    static std::shared_ptr<TDuck> Create(const std::shared_ptr<TGameImage>& image, float x, float y);
    // The sprite move, then round the window to its other side.
    void Move() override;
    // The upper half of its picture, edges included.
    bool Contains(float px, float py) const override;
    // The burst rises from its head, above the waves.
    void Die() override;
};
