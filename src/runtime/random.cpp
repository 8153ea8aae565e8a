/*
 * Bounded draws from one seeded engine, plus a clock reading to seed it with.
 */
#include "random.hpp"

#include <chrono>

namespace qv {

long Random::range(long a, long b) {
    if (a > b) std::swap(a, b);
    return std::uniform_int_distribution<long>(a, b)(engine_);
}

double Random::real(double x) {
    // Returns without advancing the engine, so later draws are unaffected.
    if (x <= 0) return 0;
    return std::uniform_real_distribution<double>(0, x)(engine_);
}

uint64_t Random::varyingSeed() {
    return uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace qv
