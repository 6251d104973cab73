#pragma once

#include <memory>

class TColor;

// A circle with centre (x, y) and radius r.
class TCircle {
public:
    float x = 0, y = 0, r = 0;
    std::shared_ptr<TColor> Color;

    static std::shared_ptr<TCircle> Create(int x, int y, int r);
    void Draw() const;
};
