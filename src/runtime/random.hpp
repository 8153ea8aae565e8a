#pragma once
// The one random generator of the game. Seeded once; every draw goes through it, so the same seed
// and input give the same run.
#include <cstdint>
#include <random>

namespace qv {

class Random {
public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}
    void seed(uint64_t s) { engine_.seed(s); }
    // Uniform whole number in the closed range [a, b] (either order).
    long range(long a, long b);
    // Uniform real in [0, x).
    double real(double x);
    // A seed that varies from run to run (the clock).
    static uint64_t varyingSeed();

private:
    std::mt19937_64 engine_;
};

}  // namespace qv
