#pragma once

#include "minigames/TTarget.h"

#include <memory>

class TGameImage;

// A money bag drifting down through the shooting gallery, worth $5.
class TCashBag : public TTarget {
public:
    // A bag with that image at (x, y), chinking with "coins" when shot.
    static std::shared_ptr<TCashBag> Create(const std::shared_ptr<TGameImage>& image, float x, float y);
    // The sprite move, then out of the list once it has left the screen.
    void Move() override;
    virtual void BoundsCheckAndDelete();
};
