/*
 * Builds, chains and inverts the 2-D maps that place images, with quarter turns answered from
 * constants instead of the maths library, whose cosine of 90 degrees is not quite 0.
 */
#include "affine.hpp"

#include <cmath>

#include "runtime/angles.hpp"

namespace qv::render {

void cosSinDegrees(double degrees, double& c, double& s) {
    double r = Wrap360(degrees);
    if (r == 0) {
        c = 1;
        s = 0;
        return;
    }
    if (r == 90) {
        c = 0;
        s = 1;
        return;
    }
    if (r == 180) {
        c = -1;
        s = 0;
        return;
    }
    if (r == 270) {
        c = 0;
        s = -1;
        return;
    }
    double rad = r * kDegToRad;
    c = std::cos(rad);
    s = std::sin(rad);
}

Affine Affine::rotate(double degrees) {
    double c, s;
    cosSinDegrees(degrees, c, s);
    // A vector pointing right turns to point up (negative y) at 90 degrees.
    return {c, s, -s, c, 0, 0};
}

Affine Affine::operator*(const Affine& in) const {
    // The inner shift passes through this map's linear part: scale(2, 2) * translate(10, 0) has tx
    // 20 and sends x = 3 to 26.
    return {a * in.a + b * in.c, a * in.b + b * in.d,        c * in.a + d * in.c,
            c * in.b + d * in.d, a * in.tx + b * in.ty + tx, c * in.tx + d * in.ty + ty};
}

bool Affine::inverse(Affine& out) const {
    double det = a * d - b * c;
    if (det == 0 || !std::isfinite(det) || !std::isfinite(tx) || !std::isfinite(ty)) return false;
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    out = {ia, ib, ic, id, -(ia * tx + ib * ty), -(ic * tx + id * ty)};
    // A tiny det passes the first test yet can overflow the divisions; out is already overwritten
    // when this fails.
    return std::isfinite(out.a) && std::isfinite(out.b) && std::isfinite(out.c) && std::isfinite(out.d) &&
           std::isfinite(out.tx) && std::isfinite(out.ty);
}

}  // namespace qv::render
