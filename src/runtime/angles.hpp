#pragma once
// Angles are degrees, counter-clockwise; the one conversion every part of the game uses.
#include <cmath>
#include <numbers>

namespace qv {

constexpr double kDegToRad = std::numbers::pi / 180.0;

// Degrees into 0 .. 360.
inline double Wrap360(double a) {
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360 : a;
}

}  // namespace qv
