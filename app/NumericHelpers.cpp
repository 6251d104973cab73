/*
 * Small numeric helpers: random numbers from the platform's one generator, clamping, saturating
 * addition, rounding, screen pan, animation frames, a sine ease curve and distance tests. The
 * circle and segment tests share NearestT, which projects the point onto the segment and clamps to
 * its ends. They therefore measure to the nearest point of the segment, not of the infinite line
 * through it.
 */
#include "app/NumericHelpers.h"

#include "app/Globals.h"
#include "gfx/TCircle.h"
#include "gfx/TLine.h"
#include "platform/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double kPi = 3.14159265358979323846;

// The parameter of the point of the segment nearest to (px, py), clamped to 0..1 (0 for a segment
// of length 0).
double NearestT(double x1, double y1, double x2, double y2, double px, double py) {
    double vx = x2 - x1, vy = y2 - y1;
    double len2 = vx * vx + vy * vy;
    if (len2 == 0) return 0;
    double t = ((px - x1) * vx + (py - y1) * vy) / len2;
    // A large offset over a very short segment can overflow to infinity; such a t falls back to
    // the segment's start.
    if (!std::isfinite(t)) return 0;
    return std::clamp(t, 0.0, 1.0);
}
} // namespace

int RandomInt(int low, int high) {
    return platform::Rng().Int(low, high);
}

void SeedRandomInt(unsigned seed) {
    platform::Rng().Seed(seed);
}

int NextPowerOfTwo(int n) {
    int p = 1;
    // Stops at 1 << 30, the largest power of two an int holds: n = 5 gives 8, n of 0 or less gives
    // 1, and any n above 1 << 30 gives 1 << 30.
    while (p < n && p < (1 << 30))
        p <<= 1;
    return p;
}

void Clamp100(int& variable) {
    variable = std::clamp(variable, 0, 100);
}

int AddHeld(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int RoundToInt(double x) {
    // Halves round upward: 2.5 gives 3 and -2.5 gives -2.
    return static_cast<int>(std::floor(x + 0.5));
}

float PanFromX(float x) {
    return (x - ScreenWidth / 2.0f) / static_cast<float>(ScreenWidth);
}

int AnimFrame(float counter, float length, int frames, int forward) {
    if (frames <= 0 || !(length > 0)) return 0;
    double r = static_cast<double>(counter) / length;
    // Example with length 1 and 4 frames: counter 0.5 gives frame 2 both ways; counter 0.9 gives 3
    // forward and floor(0.4) = 0 backward.
    double f = forward == 1 ? std::floor(r * frames) : std::floor((1.0 - r) * frames);
    if (!std::isfinite(f)) return 0;
    return static_cast<int>(std::clamp(f, 0.0, static_cast<double>(frames - 1)));
}

double SmoothStep(double x) {
    return 0.5 + std::sin((x - 0.5) * kPi) / 2.0;
}

int CircleTouchesLine(const TCircle& c, const TLine& l) {
    double t = NearestT(l.sx, l.sy, l.ex, l.ey, c.x, c.y);
    double nx = l.sx + t * (l.ex - l.sx), ny = l.sy + t * (l.ey - l.sy);
    double dx = nx - c.x, dy = ny - c.y;
    return dx * dx + dy * dy <= static_cast<double>(c.r) * c.r ? 1 : 0;
}

int PointNearSegment(double x1, double y1, double x2, double y2, double px, double py, double distance) {
    double t = NearestT(x1, y1, x2, y2, px, py);
    double nx = x1 + t * (x2 - x1), ny = y1 + t * (y2 - y1);
    return std::hypot(nx - px, ny - py) < distance ? 1 : 0;
}

int WithinDistance(double x1, double y1, double x2, double y2, double d) {
    double dx = x2 - x1, dy = y2 - y1;
    return dx * dx + dy * dy <= d * d ? 1 : 0;
}
