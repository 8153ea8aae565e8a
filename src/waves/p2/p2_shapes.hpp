#pragma once
// The shorthand of phase 2's timeline tables, shared by its movements: a bone, a wall, a silent
// sword, a grey veil, a pose row, the common shake. Each mirrors one notation of the tables.
#include <initializer_list>

#include "puppets/puppet.hpp"
#include "runtime/image.hpp"
#include "waves/timeline.hpp"

namespace quorvane::p2 {

constexpr double kNever = 114514;  // a fire time no sword reaches before it is removed

// A grey g, g, g (clamped to 0..255) for the veil's blend.
qv::Color Grey(double g);

// bone (x, y) angle a, colour, v (vx, vy), length L[, spin s][, unmasked]: MakeBone with half-length L.
int Bone(double x, double y, double angle, qv::Color colour, double vx, double vy, double length,
         double spin = 0, bool masked = true);
// A base bone rooted at (x, y) that grows to `length` by 1/`by` from nothing.
int GrowingBone(double x, double y, double angle, qv::Color colour, double vx, double length, double by);
// wall (x, y) angle a, w × h, warn W, hold H, with both of its sounds.
int Wall(double x, double y, double angle, double warn, double hold, double width, double length);
// A sword at the arena's middle that only hangs there until it is removed.
int SilentSword(double angle);
// A sound named in a table, at its catalogue level.
void Play(const char* name);
// shake 5, 5, 5: the short shake most rows use.
void Shake();

// One row of a pose table: at `frame`, the frames of head, body and legs; kKeep leaves a part.
constexpr int kKeep = -1;
struct PoseRow {
    double frame;
    int head = kKeep, body = kKeep, legs = kKeep;
};
void Pose(const Timeline& tl, Puppet& member, std::initializer_list<PoseRow> rows);

}  // namespace quorvane::p2
