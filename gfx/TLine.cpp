/*
 * Builds, measures and draws line segments, and converts them to and from a start point plus a
 * vector offset.
 */
#include "gfx/TLine.h"

#include "gfx/TColor.h"
#include "gfx/TVector.h"
#include "platform/Platform.h"

#include <cmath>

std::shared_ptr<TLine> TLine::Create(double sx, double sy, double ex, double ey) {
    auto l = std::make_shared<TLine>();
    l->sx = sx;
    l->sy = sy;
    l->ex = ex;
    l->ey = ey;
    return l;
}

std::shared_ptr<TLine> TLine::CreateFromVector(double x, double y, const TVector& v) {
    return Create(x, y, x + v.x, y + v.y);
}

void TLine::CalcLength() {
    // length is only set here, not by Create or SetFromVector, so call this again after moving
    // either end.
    length = std::hypot(ex - sx, ey - sy);
}

double TLine::CalcSlope() const {
    // Rise over run, e.g. (0,0) to (2,6) gives 3.
    return (ey - sy) / (ex - sx);
}

void TLine::Draw(int) const {
    // The line's own colour is applied only for this line and then restored, so later drawing
    // keeps the previous colour.
    if (Color) Color->Apply();
    platform::Services().display().DrawLine(static_cast<float>(sx), static_cast<float>(sy),
                                            static_cast<float>(ex), static_cast<float>(ey));
    if (Color) TColor::Restore();
}

std::shared_ptr<TVector> TLine::GetVector() const {
    return TVector::Create(ex - sx, ey - sy);
}

void TLine::SetFromVector(const TVector& v, double x, double y) {
    sx = x;
    sy = y;
    ex = x + v.x;
    ey = y + v.y;
}
