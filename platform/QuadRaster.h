#pragma once

#include <cstdint>

namespace platform {

// Draws textured quads straight into 32-bit ARGB pixels, for the software renderer: a batch of pictures of
// one texture and blend costs a loop per pixel instead of a renderer call (and its set-up) per picture.
// The target's own alpha is not kept: every pixel written is opaque, as the screen is.
class QuadRaster {
public:
    enum class Mode { Solid, Alpha, Light };
    // The pixels drawn into, and the clip (right and bottom exclusive) within them.
    struct Target {
        std::uint32_t* pixels = nullptr;
        int width = 0, height = 0, pitch = 0; // pitch in pixels
        int clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
    };
    // A picture in ARGB with straight alpha.
    struct Source {
        const std::uint32_t* pixels = nullptr;
        int width = 0, height = 0;
    };
    // One quad: its corners on screen in the order top-left, top-right, bottom-right, bottom-left of the
    // picture's rectangle (u0, v0) - (u1, v1) in texture pixels, and the tint and alpha it is drawn with.
    struct Quad {
        float x[4], y[4];
        float u0, v0, u1, v1;
        std::uint8_t r, g, b, a;
    };
    // Each pixel whose centre falls inside the quad takes the texel under its centre (nearest), tinted and
    // faded, in the blend: Solid replaces, Alpha lays over weighted by alpha, Light adds weighted by alpha
    // (saturating).
    static void Draw(const Target& target, const Source& source, Mode mode, const Quad& quad);
};

} // namespace platform
