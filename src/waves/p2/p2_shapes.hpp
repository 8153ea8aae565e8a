#pragma once
// The shorthand of phase 2's timeline tables, shared by its movements: bones, walls, swords,
// blasters plain and aimed, a grey veil, a pose row, the common shake. Each mirrors one notation
// of the tables.
#include <initializer_list>
#include <limits>

#include "puppets/puppet.hpp"
#include "runtime/asset_ids.hpp"
#include "runtime/image.hpp"
#include "waves/timeline.hpp"

namespace quorvane::p2 {

constexpr double kNever = 114514;  // a fire time no sword reaches before it is removed

// A grey g, g, g (clamped to 0..255) for the veil's blend.
qv::Color Grey(double g);
// A sheet's alpha (the cover Top, the opening's flash) moved by delta, and kept at least at
// `floor` where a veil settles at a level. Every window of a frame adds its share to the running
// value; the sheet clamps the sum to 0..1 once, in its own step, which follows the controller's.
void FadeCover(int sheet, double delta, double floor = -std::numeric_limits<double>::infinity());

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
void Play(qv::SoundId sound);
// shake 5, 5, 5: the short shake most rows use.
void Shake();

// One row of a pose table: at `frame`, the frames of head, body and legs; kKeep leaves a part.
constexpr int kKeep = -1;
struct PoseRow {
    double frame;
    int head = kKeep, body = kKeep, legs = kKeep;
};
void Pose(const Timeline& tl, Puppet& member, std::initializer_list<PoseRow> rows);

// A base bone: rooted at (x, y), it grows along angle + 90 degrees.
int BaseBone(double x, double y, double angle, qv::Color colour, double vx, double vy, double length);
// Two bones, angle 0 and 90, rolling together: a spinning cross.
void Cross(double x, double y, double vx, double spin, double length);
// A wall without its warning and rising sounds.
int SilentWall(double x, double y, double angle, double warn, double hold, double width, double length);
// sword (x, y) a, fires after F, with both sounds; `drives` swings Irel along with it.
int Sword(double x, double y, double angle, double fireAfter, bool drives = false);
// The same at the soul's position of this frame.
int SwordAtSoul(double angle, double fireAfter, bool drives = false);
// A random whole number from a to b.
double RandomWhole(long a, long b);
// blaster (x, y) a -> (tx, ty) ta, white, ease 1/ease, fires after F; `sounds` false is silent.
int Blaster(double x, double y, double angle, double tx, double ty, double ta, double ease, double fireAfter,
            bool sounds = true);
// The angle that makes a blaster at (tx, ty) fire at where the soul is now.
double AimAtSoul(double tx, double ty);
// A blaster whose firing pose at (tx, ty) points at where the soul is now.
int AimedBlaster(double x, double y, double angle, double tx, double ty, double ease, double fireAfter,
                 bool small = false);

}  // namespace quorvane::p2
