#include "collision.hpp"

#include "angles.hpp"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {
constexpr double kHair = 1e-9;

const Sprite* collisionSprite(const Instance& in) {
    const AssetStore& assets = in.game().assets();
    if (in.mask >= 0) return assets.sprite(in.mask);
    return in.sprite >= 0 ? assets.sprite(in.sprite) : nullptr;
}

// Projects the four corners on an axis.
void project(const Shape& s, double ax, double ay, double& lo, double& hi) {
    lo = hi = s.corner[0][0] * ax + s.corner[0][1] * ay;
    for (int i = 1; i < 4; ++i) {
        double p = s.corner[i][0] * ax + s.corner[i][1] * ay;
        lo = std::min(lo, p);
        hi = std::max(hi, p);
    }
}
}  // namespace

Shape shapeAt(const Instance& in, double x, double y) {
    Shape s;
    const Sprite* spr = collisionSprite(in);
    if (!spr || in.xscale == 0 || in.yscale == 0) return s;
    // The box in sprite-local pixels relative to the origin, then scaled.
    double l = (spr->bbox.left - spr->originX) * in.xscale;
    double r = (spr->bbox.right + 1 - spr->originX) * in.xscale;
    double t = (spr->bbox.top - spr->originY) * in.yscale;
    double b = (spr->bbox.bottom + 1 - spr->originY) * in.yscale;
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    double a = in.rotation * kDegToRad;
    double c = std::cos(a), sn = std::sin(a);
    // Counter-clockwise on a screen whose y grows downward.
    auto place = [&](double px, double py) {
        return std::array<double, 2>{x + px * c + py * sn, y - px * sn + py * c};
    };
    s.corner[0] = place(l, t);
    s.corner[1] = place(r, t);
    s.corner[2] = place(r, b);
    s.corner[3] = place(l, b);
    s.valid = true;
    return s;
}

bool shapesOverlap(const Shape& a, const Shape& b) {
    if (!a.valid || !b.valid) return false;
    // Separating axes: the two edge directions of each rectangle.
    const Shape* shapes[2] = {&a, &b};
    for (const Shape* s : shapes) {
        for (int e = 0; e < 2; ++e) {
            double ex = s->corner[e + 1][0] - s->corner[e][0];
            double ey = s->corner[e + 1][1] - s->corner[e][1];
            double len = std::hypot(ex, ey);
            if (len == 0) return false;
            double ax = -ey / len, ay = ex / len;
            double alo, ahi, blo, bhi;
            project(a, ax, ay, alo, ahi);
            project(b, ax, ay, blo, bhi);
            if (std::min(ahi, bhi) - std::max(alo, blo) <= kHair) return false;
        }
    }
    return true;
}

bool pointInShape(const Shape& s, double px, double py) {
    if (!s.valid) return false;
    // Local coordinates along the top and left edges, from the top-left corner.
    double ux = s.corner[1][0] - s.corner[0][0], uy = s.corner[1][1] - s.corner[0][1];
    double vx = s.corner[3][0] - s.corner[0][0], vy = s.corner[3][1] - s.corner[0][1];
    double ul = ux * ux + uy * uy, vl = vx * vx + vy * vy;
    if (ul == 0 || vl == 0) return false;
    double dx = px - s.corner[0][0], dy = py - s.corner[0][1];
    double u = (dx * ux + dy * uy) / ul, v = (dx * vx + dy * vy) / vl;
    return u >= 0 && u < 1 && v >= 0 && v < 1;
}

bool placeMeeting(const Instance& self, double x, double y, const Instance& other) {
    if (&self == &other || !other.alive()) return false;
    return shapesOverlap(shapeAt(self, x, y), shapeAt(other, other.x, other.y));
}

}  // namespace qv
