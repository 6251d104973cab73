#include "platform/QuadRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

// The x range (lo, hi) of positions where 0 <= s0 + ds * x < 1 would hold (inv: 1 / ds).
inline bool Range(float s0, float ds, float inv, float& lo, float& hi) {
    if (ds == 0) {
        if (s0 < 0 || s0 >= 1) return false;
        lo = -1e30f;
        hi = 1e30f;
        return true;
    }
    const float a = -s0 * inv, b = (1 - s0) * inv;
    lo = std::min(a, b);
    hi = std::max(a, b);
    return true;
}

// 0..255 widened to 0..256, so that a product shifted right by 8 keeps 255 whole.
inline std::uint32_t Widen(std::uint32_t v) {
    return v + (v >> 7);
}

// One row of a quad: count pixels from dst, the texel under each centre at (u, v) in 16.16 fixed point,
// stepping (du, dv) per pixel, kept inside the picture's rectangle [uMin, uMax] x [vMin, vMax].
struct Span {
    std::uint32_t* dst;
    int count;
    std::int32_t u, v, du, dv;
    int uMin, uMax, vMin, vMax;
};

// The tint and fade of a quad, each widened to 0..256.
struct Modulation {
    std::uint32_t r, g, b, a;
};

inline std::uint32_t Tint(std::uint32_t t, const Modulation& m) {
    const std::uint32_t r = (((t >> 16) & 255) * m.r) >> 8;
    const std::uint32_t g = (((t >> 8) & 255) * m.g) >> 8;
    const std::uint32_t b = ((t & 255) * m.b) >> 8;
    return (t & 0xFF000000u) | (r << 16) | (g << 8) | b;
}

// Lays s over d weighted by w (0..256).
inline std::uint32_t Over(std::uint32_t s, std::uint32_t d, std::uint32_t w) {
    const std::uint32_t keep = 256 - w;
    const std::uint32_t rb = (((s & 0xFF00FFu) * w + (d & 0xFF00FFu) * keep) >> 8) & 0xFF00FFu;
    const std::uint32_t g = (((s & 0xFF00u) * w + (d & 0xFF00u) * keep) >> 8) & 0xFF00u;
    return 0xFF000000u | rb | g;
}

// Adds s weighted by w (0..256) to d, each channel stopping at 255.
inline std::uint32_t Add(std::uint32_t s, std::uint32_t d, std::uint32_t w) {
    std::uint32_t rb = (d & 0xFF00FFu) + ((((s & 0xFF00FFu) * w) >> 8) & 0xFF00FFu);
    std::uint32_t g = (d & 0xFF00u) + ((((s & 0xFF00u) * w) >> 8) & 0xFF00u);
    // A channel that passed 255 set the bit above it: fill the channel instead.
    const std::uint32_t rbOver = rb & 0x01000100u;
    rb = (rb | (rbOver - (rbOver >> 8))) & 0xFF00FFu;
    if (g > 0xFF00u) g = 0xFF00u;
    return 0xFF000000u | rb | g;
}

template <QuadRaster::Mode M, bool Tinted, bool Straight>
void DrawSpan(const Span& sp, const QuadRaster::Source& src, const Modulation& mod) {
    // Everything the loop reads is held locally: the pixels written could otherwise alias it.
    std::uint32_t* __restrict dst = sp.dst;
    const std::uint32_t* __restrict texels = src.pixels;
    const int count = sp.count, width = src.width;
    const int uMin = sp.uMin, uMax = sp.uMax, vMin = sp.vMin, vMax = sp.vMax;
    const std::int32_t du = sp.du, dv = sp.dv;
    const Modulation m = mod;
    std::int32_t u = sp.u, v = sp.v;
    // A row of an unturned picture reads one row of texels.
    const std::uint32_t* __restrict row =
        texels + static_cast<std::size_t>(std::clamp(v >> 16, vMin, vMax)) * width;
    if constexpr (M == QuadRaster::Mode::Solid && !Tinted && Straight) {
        // An unscaled copy is a copy of memory.
        const int first = u >> 16;
        if (du == 65536 && first >= uMin && first + count - 1 <= uMax) {
            for (int i = 0; i < count; i++)
                dst[i] = row[first + i] | 0xFF000000u;
            return;
        }
    }
    for (int i = 0; i < count; i++, u += du) {
        std::uint32_t t;
        if constexpr (Straight) {
            t = row[std::clamp(u >> 16, uMin, uMax)];
        } else {
            t = texels[static_cast<std::size_t>(std::clamp(v >> 16, vMin, vMax)) * width +
                       std::clamp(u >> 16, uMin, uMax)];
            v += dv;
        }
        if constexpr (M == QuadRaster::Mode::Solid) {
            if constexpr (Tinted) t = Tint(t, m);
            dst[i] = t | 0xFF000000u;
        } else {
            const std::uint32_t a = ((t >> 24) * m.a) >> 8;
            if constexpr (Tinted) t = Tint(t, m);
            if constexpr (M == QuadRaster::Mode::Alpha) {
                if (a == 0) continue;
                dst[i] = a == 255 ? (t | 0xFF000000u) : Over(t, dst[i], Widen(a));
            } else {
                // Adding nothing leaves the pixel as it was: no test needed.
                dst[i] = Add(t, dst[i], Widen(a));
            }
        }
    }
}

using SpanFunction = void (*)(const Span&, const QuadRaster::Source&, const Modulation&);

template <QuadRaster::Mode M> SpanFunction Pick(bool tinted, bool straight) {
    if (tinted) return straight ? DrawSpan<M, true, true> : DrawSpan<M, true, false>;
    return straight ? DrawSpan<M, false, true> : DrawSpan<M, false, false>;
}

inline std::int32_t Fixed(float f) {
    return static_cast<std::int32_t>(std::floor(f * 65536.0f));
}

} // namespace

void QuadRaster::Draw(const Target& target, const Source& source, Mode mode, const Quad& q) {
    if (!target.pixels || !source.pixels || source.width <= 0 || source.height <= 0) return;
    // Screen to picture: p - P0 = s * A + t * B, with A along the picture's width and B along its height.
    const float ax = q.x[1] - q.x[0], ay = q.y[1] - q.y[0];
    const float bx = q.x[3] - q.x[0], by = q.y[3] - q.y[0];
    const float det = ax * by - ay * bx;
    if (!(std::fabs(det) > 1e-6f) || !std::isfinite(det)) return;
    const float dsdx = by / det, dtdx = -ay / det, dsdy = -bx / det, dtdy = ax / det;
    float minX = q.x[0], maxX = q.x[0], minY = q.y[0], maxY = q.y[0];
    for (int i = 1; i < 4; i++) {
        minX = std::min(minX, q.x[i]);
        maxX = std::max(maxX, q.x[i]);
        minY = std::min(minY, q.y[i]);
        maxY = std::max(maxY, q.y[i]);
    }
    if (!(maxX > -1e6f && minX < 1e6f && maxY > -1e6f && minY < 1e6f)) return;
    const int left = std::max(target.clipLeft, static_cast<int>(std::floor(minX)));
    const int right = std::min(target.clipRight, static_cast<int>(std::ceil(maxX)) + 1);
    const int top = std::max(target.clipTop, static_cast<int>(std::floor(minY)));
    const int bottom = std::min(target.clipBottom, static_cast<int>(std::ceil(maxY)) + 1);
    if (left >= right || top >= bottom) return;
    const float du = q.u1 - q.u0, dv = q.v1 - q.v0;
    const int uMin = std::clamp(static_cast<int>(std::floor(std::min(q.u0, q.u1))), 0, source.width - 1);
    const int uMax =
        std::clamp(static_cast<int>(std::ceil(std::max(q.u0, q.u1))) - 1, uMin, source.width - 1);
    const int vMin = std::clamp(static_cast<int>(std::floor(std::min(q.v0, q.v1))), 0, source.height - 1);
    const int vMax =
        std::clamp(static_cast<int>(std::ceil(std::max(q.v0, q.v1))) - 1, vMin, source.height - 1);
    const bool tinted = q.r != 255 || q.g != 255 || q.b != 255;
    if (q.a == 0 && mode != Mode::Solid) return;
    const Modulation m{Widen(q.r), Widen(q.g), Widen(q.b), Widen(q.a)};
    const std::int32_t stepU = Fixed(dsdx * du), stepV = Fixed(dtdx * dv);
    // Along a row of an unturned picture the texel row stays the same.
    const bool straight = stepV == 0;
    SpanFunction span = mode == Mode::Solid   ? Pick<Mode::Solid>(tinted, straight)
                        : mode == Mode::Light ? Pick<Mode::Light>(tinted, straight)
                                              : Pick<Mode::Alpha>(tinted, straight);
    const float invS = dsdx != 0 ? 1 / dsdx : 0, invT = dtdx != 0 ? 1 / dtdx : 0;
    for (int y = top; y < bottom; y++) {
        // s and t at the centre of pixel (0, y), then along the row.
        const float py = y + 0.5f - q.y[0], px = 0.5f - q.x[0];
        const float s0 = px * dsdx + py * dsdy, t0 = px * dtdx + py * dtdy;
        float slo, shi, tlo, thi;
        if (!Range(s0, dsdx, invS, slo, shi) || !Range(t0, dtdx, invT, tlo, thi)) continue;
        const float lo = std::max({slo, tlo, static_cast<float>(left)});
        const float hi = std::min({shi, thi, static_cast<float>(right)});
        if (!(lo < hi)) continue;
        int x0 = std::max(left, static_cast<int>(std::ceil(lo)) - 1);
        int x1 = std::min(right, static_cast<int>(std::ceil(hi)) + 1);
        // Keep to the centres strictly inside: the edges' rounding must not reach past the picture.
        auto inside = [&](int x) {
            const float s = s0 + dsdx * x, t = t0 + dtdx * x;
            return s >= 0 && s < 1 && t >= 0 && t < 1;
        };
        while (x0 < x1 && !inside(x0))
            x0++;
        while (x1 > x0 && !inside(x1 - 1))
            x1--;
        if (x0 >= x1) continue;
        const float s = s0 + dsdx * x0, t = t0 + dtdx * x0;
        Span sp;
        sp.dst = target.pixels + static_cast<std::size_t>(y) * target.pitch + x0;
        sp.count = x1 - x0;
        sp.u = Fixed(q.u0 + s * du);
        sp.v = Fixed(q.v0 + t * dv);
        sp.du = stepU;
        sp.dv = stepV;
        sp.uMin = uMin;
        sp.uMax = uMax;
        sp.vMin = vMin;
        sp.vMax = vMax;
        span(sp, source, m);
    }
}

} // namespace platform
