// The walls' push: the same walk of 0.1-pixel steps as ever, but stretches of it that provably
// change neither test are taken without testing each step. The soul's position is still summed
// step by step, so it lands on exactly the same number.
#include <algorithm>
#include <cmath>
#include <vector>

#include "arena.hpp"
#include "core/angles.hpp"
#include "core/globals.hpp"
#include "runtime/collision.hpp"
#include "runtime/game.hpp"

namespace quorvane {

namespace {
constexpr int kReach = 8;        // the neighbourhood: offsets -8 .. 8 on both axes
constexpr double kStep = 0.1;    // one push
constexpr double kSlack = 1e-6;  // far above the rounding of positions, shapes and sums

std::vector<qv::Shape> InteriorShapes() {
    std::vector<qv::Shape> interiors;
    qv::game().each<Obj_Arena_MainCollision>(
        [&](Obj_Arena_MainCollision& piece) { interiors.push_back(qv::shapeAt(piece, piece.x, piece.y)); });
    return interiors;
}

bool InSome(const std::vector<qv::Shape>& interiors, double px, double py) {
    return std::any_of(interiors.begin(), interiors.end(),
                       [&](const qv::Shape& s) { return qv::pointInShape(s, px, py); });
}

// One piece holds the neighbourhood's four corners with room to spare, so, being convex, it holds
// every point between them.
bool CornersWellInside(const std::vector<qv::Shape>& interiors, double x, double y) {
    for (const qv::Shape& s : interiors) {
        bool all = true;
        for (int j : {-kReach, kReach})
            for (int i : {-kReach, kReach}) all = all && qv::distanceInside(s, x + i, y + j) > kSlack;
        if (all) return true;
    }
    return false;
}

bool OutOfAll(const std::vector<qv::Shape>& interiors, double x, double y) {
    if (CornersWellInside(interiors, x, y)) return false;
    for (int j = -kReach; j <= kReach; ++j)
        for (int i = -kReach; i <= kReach; ++i)
            if (!InSome(interiors, x + i, y + j)) return true;
    return false;
}

// How far the soul may move with some point of its neighbourhood still in no piece: the best
// point's distance to the nearest piece.
double OutMargin(const std::vector<qv::Shape>& interiors, double x, double y) {
    double best = 0;
    for (int j = -kReach; j <= kReach; ++j)
        for (int i = -kReach; i <= kReach; ++i) {
            double nearest = HUGE_VAL;
            for (const qv::Shape& s : interiors)
                nearest = std::min(nearest, qv::distanceOutside(s, x + i, y + j));
            best = std::max(best, nearest);
        }
    return best;
}

// Whole steps that stay within `margin` pixels with room for rounding.
int StepsWithin(double margin) {
    double steps = std::floor((margin - kSlack) / kStep);
    return steps < 1 ? 0 : steps > 1e6 ? 1000000 : int(steps);
}
}  // namespace

bool SoulIsOut(double x, double y) {
    return OutOfAll(InteriorShapes(), x, y);
}

void Contain(const Obj_Arena_Collision& wall, qv::Instance& soul) {
    if (!InAttackTurn() || !soul.alive()) return;
    double a = (wall.rotation + 180) * kDegToRad;
    double dx = kStep * std::cos(a), dy = -kStep * std::sin(a);
    // The slab is 320 thick, so a soul it overlaps is at most 3200 steps from its inner face.
    constexpr int kContainCap = 4000;
    const qv::Shape slab = qv::shapeAt(wall, wall.x, wall.y);
    if (!qv::shapesOverlap(slab, qv::shapeAt(soul, soul.x, soul.y))) return;
    const std::vector<qv::Shape> interiors = InteriorShapes();
    for (int i = 0; i < kContainCap;) {
        qv::Shape body = qv::shapeAt(soul, soul.x, soul.y);
        if (!qv::shapesOverlap(slab, body) || !OutOfAll(interiors, soul.x, soul.y)) return;
        // Both tests hold here, and for as many further steps as neither can change in.
        int sure = std::min(StepsWithin(qv::overlapDepth(slab, body)),
                            StepsWithin(OutMargin(interiors, soul.x, soul.y)));
        int steps = std::min(1 + sure, kContainCap - i);
        for (int k = 0; k < steps; ++k) {
            soul.x += dx;
            soul.y += dy;
        }
        i += steps;
    }
}

}  // namespace quorvane
