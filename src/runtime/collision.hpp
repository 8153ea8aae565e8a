#pragma once
// Collision shapes: the collision box of an instance's sprite (or mask sprite), scaled and rotated
// with the instance, as an oriented rectangle.
//
// Edges and fractions: a box covers the half-open area from its left/top edge to its right/bottom
// edge, where a sprite's inclusive pixel box [left .. right] spans right - left + 1 pixels. Two
// shapes meet only when their areas overlap by more than a hair (1e-9): boxes that share an edge
// do not collide, one pixel of overlap does. A point is inside when it lies on the left/top edge
// or strictly inside; a point on the right/bottom edge is outside. Fractional positions and
// scales are used as they are, without rounding.
#include <array>

#include "game.hpp"

namespace qv {

struct Shape {
    bool valid = false;
    std::array<double, 2> corner[4];  // top-left, top-right, bottom-right, bottom-left (room coords)
};

// The instance's shape if it stood at (x, y).
Shape shapeAt(const Instance& in, double x, double y);
bool shapesOverlap(const Shape& a, const Shape& b);
bool pointInShape(const Shape& s, double px, double py);
// How far b may move, in any direction, and still overlap a: the least overlap over the four
// separating axes, less the hair (not above 0 when they do not overlap). Rounding aside: callers
// keep a margin.
double overlapDepth(const Shape& a, const Shape& b);
// How far the point may move, in any direction, and stay outside the shape (0 when inside;
// infinite for a shape with no area, which holds no point).
double distanceOutside(const Shape& s, double px, double py);
// How far the point may move and stay inside (0 when outside or on an edge line).
double distanceInside(const Shape& s, double px, double py);

// How far the instance's box reaches from its (x, y), however it is turned; negative when it has
// no shape.
double shapeReach(const Instance& in);
// Boxes whose reaches stay this far apart cannot overlap, and no rounding could make them: the
// tests below skip turning such boxes.
constexpr double kReachMargin = 1e-3;
inline bool beyondReach(double dx, double dy, double reach) {
    double r = reach + kReachMargin;
    return dx * dx + dy * dy > r * r;
}

// Does `self`, placed at (x, y), overlap `other`?
bool placeMeeting(const Instance& self, double x, double y, const Instance& other);

// The first instance of kind T (other than self) that `self` at (x, y) overlaps, or nullptr.
template <class T>
T* placeMeeting(Game& g, const Instance& self, double x, double y) {
    Shape mine = shapeAt(self, x, y);
    if (!mine.valid) return nullptr;
    const double reach = shapeReach(self);
    T* hit = nullptr;
    g.each<T>([&](T& other) {
        if (hit || &other == &self) return;
        if (beyondReach(other.x - x, other.y - y, reach + shapeReach(other))) return;
        if (shapesOverlap(mine, shapeAt(other, other.x, other.y))) hit = &other;
    });
    return hit;
}

// The first instance of kind T whose shape contains the point, or nullptr.
template <class T>
T* collisionPoint(Game& g, double px, double py) {
    T* hit = nullptr;
    g.each<T>([&](T& other) {
        if (hit || beyondReach(px - other.x, py - other.y, shapeReach(other))) return;
        if (pointInShape(shapeAt(other, other.x, other.y), px, py)) hit = &other;
    });
    return hit;
}

}  // namespace qv
