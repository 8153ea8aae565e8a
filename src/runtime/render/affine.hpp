#pragma once
// A 2-D affine map: x' = a*x + b*y + tx, y' = c*x + d*y + ty.
namespace qv::render {

struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Counter-clockwise on screen, where y grows downward.
    static Affine rotate(double degrees);

    void apply(double x, double y, double& ox, double& oy) const {
        ox = a * x + b * y + tx;
        oy = c * x + d * y + ty;
    }
    // (*this) after inner: first inner, then this.
    Affine operator*(const Affine& inner) const;
    // False when the map squashes the plane to a line (or is not finite).
    bool inverse(Affine& out) const;
};

// cos and sin of an angle in degrees, exact at multiples of 90 so quarter turns stay pixel exact.
void cosSinDegrees(double degrees, double& c, double& s);

}  // namespace qv::render
