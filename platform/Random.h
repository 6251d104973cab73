#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The one seedable random generator of the program.
class Random {
public:
    explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    // Uniform integer in [lo, hi]; a range given high to low is swapped.
    int Int(int lo, int hi);
    // Uniform real in [lo, hi); a range given high to low is swapped.
    double Real(double lo, double hi);

private:
    std::mt19937 engine_;
};

// The program's generator.
Random& Rng();

} // namespace platform
