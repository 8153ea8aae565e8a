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

// The box in sprite-local pixels relative to the origin, then scaled; false when it has no shape.
bool scaledBox(const Instance& in, double& l, double& r, double& t, double& b) {
    const Sprite* spr = collisionSprite(in);
    if (!spr || in.xscale == 0 || in.yscale == 0) return false;
    l = (spr->bbox.left - spr->originX) * in.xscale;
    r = (spr->bbox.right + 1 - spr->originX) * in.xscale;
    t = (spr->bbox.top - spr->originY) * in.yscale;
    b = (spr->bbox.bottom + 1 - spr->originY) * in.yscale;
    return true;
}
}  // namespace

double shapeReach(const Instance& in) {
    double l, r, t, b;
    if (!scaledBox(in, l, r, t, b)) return -1;
    double across = std::max(std::abs(l), std::abs(r)), down = std::max(std::abs(t), std::abs(b));
    return std::sqrt(across * across + down * down);
}

Shape shapeAt(const Instance& in, double x, double y) {
    Shape s;
    double l, r, t, b;
    if (!scaledBox(in, l, r, t, b)) return s;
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

namespace {
// The edge directions of a shape as unit axes, or false for a shape with an edge of length 0.
bool unitAxes(const Shape& s, double (&axes)[2][2]) {
    for (int e = 0; e < 2; ++e) {
        double ex = s.corner[e + 1][0] - s.corner[e][0];
        double ey = s.corner[e + 1][1] - s.corner[e][1];
        double len = std::hypot(ex, ey);
        if (len == 0) return false;
        axes[e][0] = -ey / len;
        axes[e][1] = ex / len;
    }
    return true;
}
}  // namespace

double overlapDepth(const Shape& a, const Shape& b) {
    if (!a.valid || !b.valid) return 0;
    double depth = HUGE_VAL;
    for (const Shape* s : {&a, &b}) {
        double axes[2][2];
        if (!unitAxes(*s, axes)) return 0;
        for (const auto& axis : axes) {
            double alo, ahi, blo, bhi;
            project(a, axis[0], axis[1], alo, ahi);
            project(b, axis[0], axis[1], blo, bhi);
            depth = std::min(depth, std::min(ahi, bhi) - std::max(alo, blo) - kHair);
        }
    }
    return std::max(depth, 0.0);
}

namespace {
// The point in the shape's own frame: u across the top edge, v down the left one, both in 0 .. 1
// inside, with the edges' lengths. False for a shape with no area.
bool localCoordinates(const Shape& s, double px, double py, double& u, double& v, double& lu, double& lv) {
    if (!s.valid) return false;
    double ux = s.corner[1][0] - s.corner[0][0], uy = s.corner[1][1] - s.corner[0][1];
    double vx = s.corner[3][0] - s.corner[0][0], vy = s.corner[3][1] - s.corner[0][1];
    double ul = ux * ux + uy * uy, vl = vx * vx + vy * vy;
    if (ul == 0 || vl == 0) return false;
    double dx = px - s.corner[0][0], dy = py - s.corner[0][1];
    u = (dx * ux + dy * uy) / ul;
    v = (dx * vx + dy * vy) / vl;
    lu = std::sqrt(ul);
    lv = std::sqrt(vl);
    return true;
}
}  // namespace

double distanceOutside(const Shape& s, double px, double py) {
    double u, v, lu, lv;
    if (!localCoordinates(s, px, py, u, v, lu, lv)) return HUGE_VAL;
    // Past one edge line is enough to be out; the farthest such line bounds the walk back in.
    return std::max({0.0, -u * lu, (u - 1) * lu, -v * lv, (v - 1) * lv});
}

double distanceInside(const Shape& s, double px, double py) {
    double u, v, lu, lv;
    if (!localCoordinates(s, px, py, u, v, lu, lv)) return 0;
    return std::max(0.0, std::min({u * lu, (1 - u) * lu, v * lv, (1 - v) * lv}));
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
    double u, v, lu, lv;
    if (!localCoordinates(s, px, py, u, v, lu, lv)) return false;
    return u >= 0 && u < 1 && v >= 0 && v < 1;
}

bool placeMeeting(const Instance& self, double x, double y, const Instance& other) {
    if (&self == &other || !other.alive()) return false;
    if (beyondReach(other.x - x, other.y - y, shapeReach(self) + shapeReach(other))) return false;
    return shapesOverlap(shapeAt(self, x, y), shapeAt(other, other.x, other.y));
}

}  // namespace qv
