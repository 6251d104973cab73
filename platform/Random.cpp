#include "platform/Random.h"

#include <utility>

namespace platform {

int Random::Int(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    std::uniform_int_distribution<int> d(lo, hi);
    return d(engine_);
}

double Random::Real(double lo, double hi) {
    if (lo > hi) std::swap(lo, hi);
    if (lo == hi) return lo;
    std::uniform_real_distribution<double> d(lo, hi);
    return d(engine_);
}

Random& Rng() {
    static Random r;
    return r;
}

} // namespace platform
