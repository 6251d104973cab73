#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The one seedable random generator of the program.
//
// The engine's output is fixed for a seed on every standard library; the ranges are drawn from it here, with
// our own arithmetic, so that a seed deals the same cards whatever library or compiler built the program (the
// standard leaves the algorithms of its distributions to each library).
class Random {
public:
    explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    // Uniform integer in [lo, hi]; a range given high to low is swapped.
    int Int(int lo, int hi);
    // Uniform real in [lo, hi); a range given high to low is swapped.
    double Real(double lo, double hi);

private:
    // The engine's next 32 raw bits.
    std::uint32_t Next() { return static_cast<std::uint32_t>(engine_()); }

    std::mt19937 engine_;
};

// The program's generator.
Random& Rng();

} // namespace platform
