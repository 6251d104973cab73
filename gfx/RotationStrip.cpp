/*
 * Builds each frame by inverse mapping. Every target pixel of a d by d cell is turned back by the
 * frame's angle and divided by scale to find its source pixel, so the turned picture has no holes.
 */
#include "gfx/RotationStrip.h"

#include <cmath>
#include <cstring>

platform::Pixmap MakeRotationStrip(const platform::Pixmap& source, int frames, double scale) {
    if (source.Empty() || frames <= 0 || scale <= 0) return {};
    const int width = source.width, height = source.height;
    // The step is in whole degrees: 8 frames give 45, and 7 give 51, covering 357 degrees. More
    // than 360 frames give 0, so every frame is upright.
    const int step = 360 / frames;
    const double sw = scale * width, sh = scale * height;
    const int d = static_cast<int>(std::sqrt(sw * sw + sh * sh));
    const int half = d / 2;
    platform::Pixmap strip(d * frames, d);
    constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
    for (int i = 0; i < frames; i++) {
        const double a = -static_cast<double>(step) * i * kDegToRad;
        const double cosA = std::cos(a) / scale, sinA = std::sin(a) / scale;
        // Example: a 30 by 40 picture at scale 1 gives d 50 and half 25, so u and v run -24..25
        // and land on columns i*50+0..49.
        for (int v = -(half - 1); v <= half; v++) {
            for (int u = -(half - 1); u <= half; u++) {
                const int sx = static_cast<int>(u * cosA - v * sinA + width / 2);
                const int sy = static_cast<int>(u * sinA + v * cosA + height / 2);
                // Target pixels that map outside the picture are not written.
                if (sx < 0 || sx >= width || sy < 0 || sy >= height) continue;
                const int tx = i * d + u + half - 1, ty = v + half - 1;
                std::memcpy(strip.At(tx, ty), source.At(sx, sy), 4);
            }
        }
    }
    return strip;
}
