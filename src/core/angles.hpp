#pragma once
// Angles are degrees, counter-clockwise.
#include <cmath>
#include <numbers>

namespace quorvane {

constexpr double kDegToRad = std::numbers::pi / 180.0;

// Degrees into 0 .. 360.
inline double Wrap360(double a) {
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360 : a;
}

}  // namespace quorvane
