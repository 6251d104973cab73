#pragma once

#include "minigames/TTarget.h"

#include <memory>

class TCounter;
class TGameImage;

// A figure of the shoot out, worth $5. It opens (grows from nothing to its full width), stands for its
// time, then closes and leaves its list. A closing figure can no longer be shot.
class Tdustrunner : public TTarget {
public:
    std::shared_ptr<TCounter> timeAlive; // how long the figure stands
    int ending = 0;                      // 1 while the figure closes

    // A figure with that picture at (x, y), chinking with "coins" when shot.
    static std::shared_ptr<Tdustrunner> Create(const std::shared_ptr<TGameImage>& image, float x, float y);
    // Opening, standing, closing; out of the list once closed.
    void Manage() override;
    // Its whole picture, whatever its width now, unless it is closing.
    bool Contains(float px, float py) const override;
};
