#include "platform/QuadRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
// Four pixels at a time. Each pixel's channels are widened to 16 bits (two pixels a register), where the
// products below fit: they match the one-pixel blends above to the bit.
struct Wide {
    __m128i mod; // blue, green, red, alpha modulation (0..256) of two pixels
    __m128i keepAll = _mm_set1_epi16(256);
    __m128i zero = _mm_setzero_si128();
    __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));

    explicit Wide(const Modulation& m)
        : mod(_mm_setr_epi16(static_cast<short>(m.b), static_cast<short>(m.g), static_cast<short>(m.r),
                             static_cast<short>(m.a), static_cast<short>(m.b), static_cast<short>(m.g),
                             static_cast<short>(m.r), static_cast<short>(m.a))) {}

    // Texels' alpha all 0.
    bool Clear(__m128i t) const {
        return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(t, opaque), zero)) == 0xFFFF;
    }
    // Two pixels' texels tinted and faded.
    __m128i Modulate(__m128i t16) const { return _mm_srli_epi16(_mm_mullo_epi16(t16, mod), 8); }
    // Each pixel's alpha (0..255) widened to 0..256, in all four of its lanes.
    static __m128i Weight(__m128i t16) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(t16, 0xFF), 0xFF);
        return _mm_add_epi16(a, _mm_srli_epi16(a, 7));
    }
    template <QuadRaster::Mode M> __m128i Blend2(__m128i s16, __m128i d16) const {
        const __m128i t = Modulate(s16);
        if constexpr (M == QuadRaster::Mode::Solid) {
            return t;
        } else {
            const __m128i w = Weight(t);
            if constexpr (M == QuadRaster::Mode::Alpha) {
                const __m128i over =
                    _mm_add_epi16(_mm_mullo_epi16(t, w), _mm_mullo_epi16(d16, _mm_sub_epi16(keepAll, w)));
                return _mm_srli_epi16(over, 8);
            } else {
                return _mm_srli_epi16(_mm_mullo_epi16(t, w), 8);
            }
        }
    }
    template <QuadRaster::Mode M> void Put(__m128i t, std::uint32_t* dst) const {
        if constexpr (M != QuadRaster::Mode::Solid)
            if (Clear(t)) return;
        const __m128i d =
            M == QuadRaster::Mode::Alpha ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst)) : zero;
        const __m128i lo = Blend2<M>(_mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = Blend2<M>(_mm_unpackhi_epi8(t, zero), _mm_unpackhi_epi8(d, zero));
        __m128i out = _mm_packus_epi16(lo, hi);
        if constexpr (M == QuadRaster::Mode::Light)
            out = _mm_adds_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(dst)), out);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_or_si128(out, opaque));
    }
};
#endif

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
    // An unscaled row reads its texels one after the other.
    const int first = u >> 16;
    const bool copy = Straight && du == 65536 && first >= uMin && first + count - 1 <= uMax;
    if constexpr (M == QuadRaster::Mode::Solid && !Tinted && Straight) {
        // An unscaled copy is a copy of memory.
        if (copy) {
            for (int i = 0; i < count; i++)
                dst[i] = row[first + i] | 0xFF000000u;
            return;
        }
    }
    auto texel = [&](std::int32_t tu, std::int32_t tv) {
        if constexpr (Straight)
            return row[std::clamp(tu >> 16, uMin, uMax)];
        else
            return texels[static_cast<std::size_t>(std::clamp(tv >> 16, vMin, vMax)) * width +
                          std::clamp(tu >> 16, uMin, uMax)];
    };
    int i = 0;
#if defined(__SSE2__)
    const Wide wide(m);
    if (copy) {
        for (; i + 4 <= count; i += 4)
            wide.Put<M>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + first + i)), dst + i);
        u += du * i;
    } else {
        // Texels fetched one by one, four to a group; the clamps are left out when the whole row stays
        // inside the picture's rectangle (the usual case: they only catch the edges' rounding).
        auto groups = [&](auto fetch) {
            for (; i + 4 <= count; i += 4) {
                const std::uint32_t t0 = fetch(u, v), t1 = fetch(u + du, v + dv);
                const std::uint32_t t2 = fetch(u + 2 * du, v + 2 * dv), t3 = fetch(u + 3 * du, v + 3 * dv);
                u += 4 * du;
                if constexpr (!Straight) v += 4 * dv;
                wide.Put<M>(_mm_setr_epi32(static_cast<int>(t0), static_cast<int>(t1), static_cast<int>(t2),
                                           static_cast<int>(t3)),
                            dst + i);
            }
        };
        auto within = [count](std::int32_t a, std::int32_t step, int lo, int hi) {
            const std::int64_t last = a + static_cast<std::int64_t>(step) * (count - 1);
            return std::min<std::int64_t>(a, last) >= std::int64_t{lo} << 16 &&
                   std::max<std::int64_t>(a, last) < (std::int64_t{hi} + 1) << 16;
        };
        if (within(u, du, uMin, uMax) && (Straight || within(v, dv, vMin, vMax)))
            groups([&](std::int32_t tu, std::int32_t tv) {
                if constexpr (Straight)
                    return row[tu >> 16];
                else
                    return texels[static_cast<std::size_t>(tv >> 16) * width + (tu >> 16)];
            });
        else
            groups(texel);
    }
#else
    (void)copy;
#endif
    for (; i < count; i++, u += du) {
        std::uint32_t t = texel(u, v);
        if constexpr (!Straight) v += dv;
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

// Floor and ceiling without a library call per row. A value beyond int's reach (the texel step of a quad
// thinner than a pixel) stops at +-2e9.
inline int FloorInt(float f) {
    const int i = static_cast<int>(std::clamp(f, -2e9f, 2e9f));
    return i - (static_cast<float>(i) > f);
}
inline int CeilInt(float f) {
    const int i = static_cast<int>(std::clamp(f, -2e9f, 2e9f));
    return i + (static_cast<float>(i) < f);
}

inline std::int32_t Fixed(float f) {
    return FloorInt(f * 65536.0f);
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
    // A corner far off the screen stays a number a pixel index can hold.
    minX = std::max(minX, -1e6f);
    maxX = std::min(maxX, 1e6f);
    minY = std::max(minY, -1e6f);
    maxY = std::min(maxY, 1e6f);
    const int left = std::max(target.clipLeft, FloorInt(minX));
    const int right = std::min(target.clipRight, CeilInt(maxX) + 1);
    const int top = std::max(target.clipTop, FloorInt(minY));
    const int bottom = std::min(target.clipBottom, CeilInt(maxY) + 1);
    if (left >= right || top >= bottom) return;
    const float du = q.u1 - q.u0, dv = q.v1 - q.v0;
    const int uMin = std::clamp(FloorInt(std::min(q.u0, q.u1)), 0, source.width - 1);
    const int uMax = std::clamp(CeilInt(std::max(q.u0, q.u1)) - 1, uMin, source.width - 1);
    const int vMin = std::clamp(FloorInt(std::min(q.v0, q.v1)), 0, source.height - 1);
    const int vMax = std::clamp(CeilInt(std::max(q.v0, q.v1)) - 1, vMin, source.height - 1);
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
    // Unturned, s changes only along a row and t only down the rows: every row drawn covers the same
    // pixels and starts at the same texel column, found once.
    const bool square = dtdx == 0 && dsdy == 0;
    int squareX0 = 0, squareX1 = -1;
    std::int32_t squareU = 0;
    Span sp;
    sp.du = stepU;
    sp.dv = stepV;
    sp.uMin = uMin;
    sp.uMax = uMax;
    sp.vMin = vMin;
    sp.vMax = vMax;
    for (int y = top; y < bottom; y++) {
        // s and t at the centre of pixel (0, y), then along the row.
        const float py = y + 0.5f - q.y[0], px = 0.5f - q.x[0];
        const float s0 = px * dsdx + py * dsdy, t0 = px * dtdx + py * dtdy;
        int x0, x1;
        if (square && squareX1 >= 0) {
            if (!(t0 >= 0 && t0 < 1)) continue;
            x0 = squareX0;
            x1 = squareX1;
            sp.u = squareU;
        } else {
            float slo, shi, tlo, thi;
            if (!Range(s0, dsdx, invS, slo, shi) || !Range(t0, dtdx, invT, tlo, thi)) continue;
            const float lo = std::max({slo, tlo, static_cast<float>(left)});
            const float hi = std::min({shi, thi, static_cast<float>(right)});
            if (!(lo < hi)) {
                if (square) break; // no row of this quad reaches into the clip
                continue;
            }
            x0 = std::max(left, CeilInt(lo) - 1);
            x1 = std::min(right, CeilInt(hi) + 1);
            // Keep to the centres strictly inside: the edges' rounding must not reach past the picture.
            auto inside = [&](int x) {
                const float s = s0 + dsdx * x, t = t0 + dtdx * x;
                return s >= 0 && s < 1 && t >= 0 && t < 1;
            };
            while (x0 < x1 && !inside(x0))
                x0++;
            while (x1 > x0 && !inside(x1 - 1))
                x1--;
            if (x0 >= x1) {
                if (square) break;
                continue;
            }
            sp.u = Fixed(q.u0 + (s0 + dsdx * x0) * du);
            if (square) {
                squareX0 = x0;
                squareX1 = x1;
                squareU = sp.u;
            }
        }
        sp.dst = target.pixels + static_cast<std::size_t>(y) * target.pitch + x0;
        sp.count = x1 - x0;
        sp.v = Fixed(q.v0 + (t0 + dtdx * x0) * dv);
        span(sp, source, m);
    }
}

} // namespace platform
