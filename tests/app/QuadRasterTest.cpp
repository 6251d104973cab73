// The software renderer's own quad drawing: which pixels a quad covers, which texel each takes, and the
// three blends with tint and fade.
#include "platform/QuadRaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::QuadRaster;

struct Canvas {
    int w, h;
    std::vector<std::uint32_t> px;
    Canvas(int w, int h, std::uint32_t fill) : w(w), h(h), px(static_cast<std::size_t>(w) * h, fill) {}
    QuadRaster::Target Target(int l = 0, int t = 0, int r = -1, int b = -1) {
        return {px.data(), w, h, w, l, t, r < 0 ? w : r, b < 0 ? h : b};
    }
    std::uint32_t At(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
};

// A 4x2 picture whose texels are all different: texel (u, v) has red 10 + u * 40, green 10 + v * 100.
struct Picture {
    std::vector<std::uint32_t> px;
    int w = 4, h = 2;
    explicit Picture(std::uint8_t alpha = 255) {
        for (int v = 0; v < h; v++)
            for (int u = 0; u < w; u++)
                px.push_back((std::uint32_t{alpha} << 24) | (std::uint32_t(10 + u * 40) << 16) |
                             (std::uint32_t(10 + v * 100) << 8) | 7u);
    }
    QuadRaster::Source Source() const { return {px.data(), w, h}; }
    static std::uint32_t Texel(int u, int v) {
        return 0xFF000000u | (std::uint32_t(10 + u * 40) << 16) | (std::uint32_t(10 + v * 100) << 8) | 7u;
    }
};

// The quad of the whole picture with its top-left corner at (x, y), scaled and turned by whole quarters.
QuadRaster::Quad Placed(float x, float y, float sx, float sy, int quarterTurns = 0) {
    QuadRaster::Quad q{};
    const float w = 4 * sx, h = 2 * sy;
    float cx[4] = {0, w, w, 0}, cy[4] = {0, 0, h, h};
    for (int i = 0; i < 4; i++) {
        float px = cx[i], py = cy[i];
        for (int t = 0; t < quarterTurns; t++) { // clockwise about the top-left corner
            const float nx = -py, ny = px;
            px = nx;
            py = ny;
        }
        q.x[i] = x + px;
        q.y[i] = y + py;
    }
    q.u0 = 0;
    q.v0 = 0;
    q.u1 = 4;
    q.v1 = 2;
    q.r = q.g = q.b = q.a = 255;
    return q;
}

int Channel(std::uint32_t c, int shift) {
    return static_cast<int>((c >> shift) & 255);
}

void ExpectNear(std::uint32_t got, int r, int g, int b, int tolerance = 1) {
    EXPECT_LE(std::abs(Channel(got, 16) - r), tolerance) << "red " << Channel(got, 16);
    EXPECT_LE(std::abs(Channel(got, 8) - g), tolerance) << "green " << Channel(got, 8);
    EXPECT_LE(std::abs(Channel(got, 0) - b), tolerance) << "blue " << Channel(got, 0);
}

TEST(QuadRaster, EachPixelTakesTheTexelUnderItsCentre) {
    struct Case {
        const char* name;
        QuadRaster::Quad quad;
        // Where texel (u, v) lands: pixel (x0 + u * ux + v * vx, y0 + u * uy + v * vy), each texel
        // covering `size` by `size` pixels from there on.
        int x0, y0, ux, uy, vx, vy, size;
    } cases[] = {
        {"unscaled", Placed(3, 2, 1, 1), 3, 2, 1, 0, 0, 1, 1},
        {"doubled", Placed(3, 2, 2, 2), 3, 2, 1, 0, 0, 1, 2},
        {"mirrored left to right", Placed(10, 2, -1, 1), 9, 2, -1, 0, 0, 1, 1},
        {"a quarter turn clockwise", Placed(10, 2, 1, 1, 1), 9, 2, 0, 1, -1, 0, 1},
        {"half a turn", Placed(10, 8, 1, 1, 2), 9, 7, -1, 0, 0, -1, 1},
    };
    const Picture pic;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(16, 12, 0xFF000000u);
        QuadRaster::Draw(canvas.Target(), pic.Source(), QuadRaster::Mode::Solid, c.quad);
        int covered = 0;
        for (std::uint32_t p : canvas.px)
            covered += p != 0xFF000000u;
        EXPECT_EQ(covered, 8 * c.size * c.size) << "no pixel outside the quad, none inside left out";
        for (int v = 0; v < 2; v++)
            for (int u = 0; u < 4; u++) {
                const int x = c.x0 + (u * c.ux + v * c.vx) * (c.size == 2 ? 2 : 1);
                const int y = c.y0 + (u * c.uy + v * c.vy) * (c.size == 2 ? 2 : 1);
                for (int dy = 0; dy < c.size; dy++)
                    for (int dx = 0; dx < c.size; dx++) {
                        SCOPED_TRACE("texel " + std::to_string(u) + "," + std::to_string(v));
                        EXPECT_EQ(canvas.At(x + dx, y + dy), Picture::Texel(u, v));
                    }
            }
    }
}

TEST(QuadRaster, KeepsToTheClipAndToThePartOfThePictureAsked) {
    const Picture pic;
    Canvas canvas(16, 12, 0xFF000000u);
    // The right half of the picture (texels 2 and 3) stretched over 8 pixels: nothing of texels 0 and 1.
    auto q = Placed(0, 0, 2, 1);
    q.u0 = 2;
    QuadRaster::Draw(canvas.Target(0, 0, 6, 12), pic.Source(), QuadRaster::Mode::Solid, q);
    for (int x = 0; x < 16; x++) {
        SCOPED_TRACE(x);
        const std::uint32_t p = canvas.At(x, 0);
        if (x >= 6)
            EXPECT_EQ(p, 0xFF000000u) << "outside the clip";
        else
            EXPECT_EQ(p, Picture::Texel(x < 4 ? 2 : 3, 0));
    }
}

TEST(QuadRaster, BlendsTintsAndFadesLikeTheRenderer) {
    struct Case {
        const char* name;
        QuadRaster::Mode mode;
        std::uint8_t texelAlpha, r, g, b, a;
        std::uint32_t under;
        int er, eg, eb; // the first texel (red 10, green 10, blue 7) over `under`
    } cases[] = {
        {"solid replaces, alpha and all", QuadRaster::Mode::Solid, 100, 255, 255, 255, 255, 0xFF808080u, 10,
         10, 7},
        {"solid tinted", QuadRaster::Mode::Solid, 255, 128, 255, 0, 255, 0xFF808080u, 5, 10, 0},
        {"alpha, opaque", QuadRaster::Mode::Alpha, 255, 255, 255, 255, 255, 0xFF808080u, 10, 10, 7},
        {"alpha, half-transparent texel", QuadRaster::Mode::Alpha, 128, 255, 255, 255, 255, 0xFFC86432u, 105,
         55, 28},
        {"alpha, faded to a quarter", QuadRaster::Mode::Alpha, 255, 255, 255, 255, 64, 0xFFC86432u, 153, 77,
         39},
        {"alpha, transparent texel leaves the screen", QuadRaster::Mode::Alpha, 0, 255, 255, 255, 255,
         0xFFC86432u, 200, 100, 50},
        {"light adds", QuadRaster::Mode::Light, 255, 255, 255, 255, 255, 0xFF102030u, 26, 42, 55},
        {"light adds weighted by alpha", QuadRaster::Mode::Light, 128, 255, 255, 255, 255, 0xFF102030u, 21,
         37, 51},
        {"light stops at white", QuadRaster::Mode::Light, 255, 255, 255, 255, 255, 0xFFFAFAFAu, 255, 255,
         255},
        {"light tinted and faded", QuadRaster::Mode::Light, 255, 0, 255, 255, 128, 0xFF102030u, 16, 37, 51},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture pic(c.texelAlpha);
        Canvas canvas(8, 4, c.under);
        auto q = Placed(0, 0, 1, 1);
        q.r = c.r;
        q.g = c.g;
        q.b = c.b;
        q.a = c.a;
        QuadRaster::Draw(canvas.Target(), pic.Source(), c.mode, q);
        ExpectNear(canvas.At(0, 0), c.er, c.eg, c.eb);
        EXPECT_EQ(canvas.At(0, 0) >> 24, 255u) << "the screen stays opaque";
    }
}

// A row of pixels drawn four at a time must match the same row drawn one pixel at a time (quads one pixel
// wide), in every blend, tinted or not, unscaled (texels read in a run), stretched, shrunk and turned
// (texels fetched one by one), over a screen of varied colours.
TEST(QuadRaster, SeveralPixelsAtATimeBlendAsOnePixelDoes) {
    // 11 x 11 texels of every kind of alpha (0, 255 and between) and colour, from a fixed sequence.
    const int n = 11;
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    std::vector<std::uint32_t> texels;
    for (int i = 0; i < n * n; i++) {
        const std::uint32_t alphas[] = {0, 255, 1, 128, 254, next() & 255};
        texels.push_back((alphas[i % 6] << 24) | (next() & 0xFFFFFFu));
    }
    const QuadRaster::Source source{texels.data(), n, n};
    struct Tint {
        const char* name;
        std::uint8_t r, g, b, a;
    } tints[] = {{"plain", 255, 255, 255, 255},
                 {"tinted", 200, 90, 30, 255},
                 {"faded", 255, 255, 255, 100},
                 {"tinted and faded", 30, 250, 128, 180}};
    // Scales chosen so that no pixel centre falls on a texel's edge.
    struct Shape {
        const char* name;
        float scale; // the row is n * scale pixels long
        bool turned; // the picture's height runs along the row (a quarter turn anticlockwise)
    } shapes[] = {{"unscaled", 1, false},
                  {"stretched", 1.6f, false},
                  {"shrunk", 0.6f, false},
                  {"turned", 1, true},
                  {"turned and stretched", 1.6f, true}};
    const QuadRaster::Mode modes[] = {QuadRaster::Mode::Solid, QuadRaster::Mode::Alpha,
                                      QuadRaster::Mode::Light};
    for (QuadRaster::Mode mode : modes)
        for (const Tint& tint : tints)
            for (const Shape& shape : shapes) {
                SCOPED_TRACE(std::string(tint.name) + ", " + shape.name + ", blend " +
                             std::to_string(static_cast<int>(mode)));
                Canvas whole(24, 12, 0), single(24, 12, 0);
                for (std::size_t i = 0; i < whole.px.size(); i++)
                    whole.px[i] = single.px[i] = 0xFF000000u | (next() & 0xFFFFFFu);
                // The picture's middle row (or column) laid along y = 5 from x = 1, the part from `from`
                // to `to` pixels along it.
                const float length = n * shape.scale;
                auto quad = [&](float from, float to) {
                    QuadRaster::Quad q{};
                    const float a0 = from / length * n, a1 = to / length * n;
                    if (shape.turned) {
                        q.u0 = 5;
                        q.u1 = 6;
                        q.v0 = a0;
                        q.v1 = a1;
                        const float x[4] = {1 + from, 1 + from, 1 + to, 1 + to}, y[4] = {6, 5, 5, 6};
                        std::copy(x, x + 4, q.x);
                        std::copy(y, y + 4, q.y);
                    } else {
                        q.u0 = a0;
                        q.u1 = a1;
                        q.v0 = 5;
                        q.v1 = 6;
                        const float x[4] = {1 + from, 1 + to, 1 + to, 1 + from}, y[4] = {5, 5, 6, 6};
                        std::copy(x, x + 4, q.x);
                        std::copy(y, y + 4, q.y);
                    }
                    q.r = tint.r;
                    q.g = tint.g;
                    q.b = tint.b;
                    q.a = tint.a;
                    return q;
                };
                QuadRaster::Draw(whole.Target(), source, mode, quad(0, length));
                for (float p = 0; p < length; p++)
                    QuadRaster::Draw(single.Target(), source, mode, quad(p, std::min(p + 1, length)));
                for (int x = 0; x < whole.w; x++) {
                    SCOPED_TRACE("pixel " + std::to_string(x));
                    const std::uint32_t want = single.At(x, 5);
                    ExpectNear(whole.At(x, 5), Channel(want, 16), Channel(want, 8), Channel(want, 0));
                    EXPECT_EQ(whole.At(x, 5) >> 24, 255u);
                }
            }
}

TEST(QuadRaster, IgnoresQuadsWithoutArea) {
    const Picture pic;
    Canvas canvas(8, 4, 0xFF000000u);
    auto flat = Placed(1, 1, 1, 0);
    QuadRaster::Draw(canvas.Target(), pic.Source(), QuadRaster::Mode::Solid, flat);
    auto far = Placed(1e9f, 1, 1, 1);
    QuadRaster::Draw(canvas.Target(), pic.Source(), QuadRaster::Mode::Solid, far);
    // Thinner than a pixel by far, and mirrored: its step across the picture is beyond a fixed-point
    // number's reach, below zero.
    auto sliver = Placed(1, 1, 1e-6f, 1);
    std::swap(sliver.u0, sliver.u1);
    QuadRaster::Draw(canvas.Target(), pic.Source(), QuadRaster::Mode::Solid, sliver);
    for (std::uint32_t p : canvas.px)
        EXPECT_EQ(p, 0xFF000000u);
}

} // namespace
