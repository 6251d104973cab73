#include "platform/Random.h"

#include <cmath>
#include <utility>

namespace platform {

int Random::Int(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    // Number of values less one, in unsigned arithmetic (the whole int range is 2^32 - 1).
    const std::uint32_t span = static_cast<std::uint32_t>(hi) - static_cast<std::uint32_t>(lo);
    std::uint32_t offset;
    if (span == UINT32_MAX) {
        offset = Next();
    } else {
        // Multiply-and-shift with rejection: the high half of raw * count is uniform in [0, count) once the
        // few low halves that would favour some values are drawn again.
        const std::uint32_t count = span + 1;
        std::uint64_t product = std::uint64_t{Next()} * count;
        std::uint32_t low = static_cast<std::uint32_t>(product);
        if (low < count) {
            const std::uint32_t threshold = (0u - count) % count;
            while (low < threshold) {
                product = std::uint64_t{Next()} * count;
                low = static_cast<std::uint32_t>(product);
            }
        }
        offset = static_cast<std::uint32_t>(product >> 32);
    }
    return static_cast<int>(static_cast<std::uint32_t>(lo) + offset);
}

double Random::Real(double lo, double hi) {
    if (lo > hi) std::swap(lo, hi);
    if (lo == hi) return lo;
    // 64 raw bits make a fraction in [0, 1): the first draw is the low word, the second the high word.
    constexpr double kWord = 4294967296.0;
    const double low = Next();
    const double high = Next();
    double unit = (low + high * kWord) / (kWord * kWord);
    if (unit >= 1.0) unit = std::nextafter(1.0, 0.0);
    return unit * (hi - lo) + lo;
}

Random& Rng() {
    static Random r;
    return r;
}

} // namespace platform
