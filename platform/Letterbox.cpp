/*
 * Fits a logical screen into a drawable area with its aspect kept, and maps coordinates both ways
 * through the resulting rectangle. Fit computes the centred rectangle in drawable pixels.
 * ToLogical and ToWindow then combine that rectangle with the caller's pixels-per-point scale and
 * logical size. Both fall back to passing coordinates through unchanged when the rectangle is
 * empty.
 */
#include "platform/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform {

Letterbox Letterbox::Fit(int drawableW, int drawableH, int logicalW, int logicalH) {
    Letterbox b;
    // Any non-positive size returns an all-zero box, which ToLogical and ToWindow treat as "no
    // scaling".
    if (drawableW <= 0 || drawableH <= 0 || logicalW <= 0 || logicalH <= 0) return b;
    // Compare the two aspects in whole numbers: the side that limits the scale fills the drawable.
    const long long wide = static_cast<long long>(drawableW) * logicalH;
    const long long tall = static_cast<long long>(drawableH) * logicalW;
    // Cross-multiplying compares the aspects without division. Example: drawable 1920x1200,
    // logical 640x480 gives wide 921600 and tall 768000, so the height limits. That makes h = 1200
    // and w = (768000 + 240) / 480 = 1600.
    if (wide >= tall) {
        b.h = drawableH;
        // Adding half the divisor rounds to nearest instead of truncating. The max with 1 keeps a
        // very flat or narrow drawable from getting a zero side.
        b.w = std::max(
            1, static_cast<int>((static_cast<long long>(logicalW) * drawableH + logicalH / 2) / logicalH));
    } else {
        b.w = drawableW;
        b.h = std::max(
            1, static_cast<int>((static_cast<long long>(logicalH) * drawableW + logicalW / 2) / logicalW));
    }
    b.w = std::min(b.w, drawableW);
    b.h = std::min(b.h, drawableH);
    // An odd leftover puts the extra pixel in the right or bottom bar. In the example above, x =
    // (1920 - 1600) / 2 = 160.
    b.x = (drawableW - b.w) / 2;
    b.y = (drawableH - b.h) / 2;
    return b;
}

void Letterbox::ToLogical(double wx, double wy, double pixelsPerPointX, double pixelsPerPointY, int logicalW,
                          int logicalH, int& lx, int& ly) const {
    if (w <= 0 || h <= 0) {
        lx = static_cast<int>(std::floor(wx));
        ly = static_cast<int>(std::floor(wy));
        return;
    }
    // The point's pixel, then its place in the letterbox.
    const double px = (std::floor(wx) + 0.5) * pixelsPerPointX, py = (std::floor(wy) + 0.5) * pixelsPerPointY;
    // floor rather than a cast keeps points on the left or top bar negative instead of rounding
    // them to 0. In the example, px = 100 gives (100 - 160) * 640 / 1600 = -24.
    lx = static_cast<int>(std::floor((px - x) * logicalW / w));
    ly = static_cast<int>(std::floor((py - y) * logicalH / h));
}

void Letterbox::ToWindow(int lx, int ly, double pixelsPerPointX, double pixelsPerPointY, int logicalW,
                         int logicalH, int& wx, int& wy) const {
    // The pixels-per-point checks also guard the divisions below.
    if (w <= 0 || h <= 0 || pixelsPerPointX <= 0 || pixelsPerPointY <= 0) {
        wx = lx;
        wy = ly;
        return;
    }
    // Takes the logical pixel's centre in drawable pixels, then divides back to points. In the
    // example, lx = 0 gives 160 + 0.5 * 1600 / 640 = 161.25, which is point 161 at 1 pixel per
    // point.
    const double px = x + (lx + 0.5) * w / logicalW, py = y + (ly + 0.5) * h / logicalH;
    wx = static_cast<int>(std::floor(px / pixelsPerPointX));
    wy = static_cast<int>(std::floor(py / pixelsPerPointY));
}

} // namespace platform
