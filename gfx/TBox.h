#pragma once

#include <memory>

class TColor;

// A rectangle, drawn filled in its colour (nothing without one).
class TBox {
public:
    float X = 0, Y = 0, W = 0, H = 0;
    std::shared_ptr<TColor> Color;
    int Active = 1;

    static std::shared_ptr<TBox> Create(float x, float y, float w, float h,
                                        const std::shared_ptr<TColor>& colour);
    void Init(float x, float y, float w, float h, const std::shared_ptr<TColor>& colour);
    void Draw() const;
    void Kill();
};
