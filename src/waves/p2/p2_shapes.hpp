#pragma once
// The shorthand of phase 2's timeline tables, shared by its movements, for what a factory call
// alone does not say: base, growing and crossed bones, silent walls, swords, aimed and small
// blasters, a grey veil, a pose row, the common shake. Each mirrors one notation of the tables.
#include <initializer_list>
#include <limits>

#include "projectiles/factory.hpp"
#include "puppets/puppet.hpp"
#include "runtime/asset_ids.hpp"
#include "runtime/image.hpp"
#include "waves/timeline.hpp"

namespace quorvane::p2 {

// A grey g, g, g (clamped to 0..255) for the veil's blend.
qv::Color Grey(double g);
// A sheet's alpha (the cover Top, the opening's flash) moved by delta, and kept at least at
// `floor` where a veil settles at a level. Every window of a frame adds its share to the running
// value; the sheet clamps the sum to 0..1 once, in its own step, which follows the controller's.
void FadeCover(int sheet, double delta, double floor = -std::numeric_limits<double>::infinity());

// A base bone rooted at its place that grows to `length` by 1/`by` from nothing.
int GrowingBone(const BoneArgs& args, double length, double by);
// A bone on a sine sway along one axis, gone after `lives` frames; with growBy > 0 it grows into
// its half-length by 1/growBy from nothing.
struct SwayArgs {
    enum Axis { Sideways = 1, UpAndDown = 2 } axis;
    double speed, range, lives;
    double growBy = 0;
};
int SwayingBone(BoneArgs bone, const SwayArgs& sway);
// A sword at the arena's middle that only hangs there until it is removed.
int SilentSword(double angle);
// A sound named in a table, at its catalogue level.
void Play(qv::SoundId sound);
// shake 5, 5, 5: the short shake most rows use.
void Shake();

// One row of a pose table: at `frame`, the frames of head, body and legs; kKeep leaves a part.
constexpr int kKeep = -1;
struct PoseRow {
    int frame;
    int head = kKeep, body = kKeep, legs = kKeep;
};
void Pose(const Timeline& tl, Puppet& member, std::initializer_list<PoseRow> rows);

// A base bone: rooted at its place, it grows along angle + 90 degrees.
int BaseBone(const BoneArgs& args);
// The bone and the same turned by 90 degrees, rolling together: a spinning cross.
void Cross(BoneArgs bone);
// A wall without its warning and rising sounds.
int SilentWall(const BoneWallArgs& wall);
// sword (x, y) a, fires after F, with both sounds.
int Sword(double x, double y, double angle, double fireAfter);
// The same, swinging Irel along with it.
int DrivingSword(double x, double y, double angle, double fireAfter);
// The same two at the soul's position of this frame.
int SwordAtSoul(double angle, double fireAfter);
int DrivingSwordAtSoul(double angle, double fireAfter);
// A random whole number from a to b.
double RandomWhole(long a, long b);
// The angle that makes a blaster at (tx, ty) fire at where the soul is now.
double AimAtSoul(double tx, double ty);
// A blaster whose firing pose at `to` points at where the soul is now (its toAngle is not used).
int AimedBlaster(BlasterArgs blaster);
// A small blaster: half as wide as the others (x scale 1). Returns the handle it is given.
int Small(int blaster);

}  // namespace quorvane::p2
