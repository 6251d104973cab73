/*
 * Declares a line segment with a cached length and an optional colour used while it is drawn.
 */
#pragma once

#include <memory>

class TColor;
class TVector;

// A line segment from (sx, sy) to (ex, ey).
class TLine {
public:
    double sx = 0, sy = 0, ex = 0, ey = 0;
    // Holds the value from the last CalcLength call.
    double length = 0;
    std::shared_ptr<TColor> Color;

    static std::shared_ptr<TLine> Create(double sx, double sy, double ex, double ey);
    static std::shared_ptr<TLine> CreateFromVector(double x, double y, const TVector& v);
    void CalcLength();
    double CalcSlope() const;
    // The shown Draw does not read this argument.
    void Draw(int lastPixel) const;
    std::shared_ptr<TVector> GetVector() const;
    void SetFromVector(const TVector& v, double x, double y);
};
