/*
 * Wraps the projectile factories for the shots the movement repeats. Where a property is not
 * passed to the factory, the new object is looked up by the id just returned and changed directly;
 * if the lookup finds nothing, that step is skipped and the id still goes back to the caller.
 * Shots at the soul read Player once, at creation, so they don't follow it afterwards.
 */
#include "p2_movement2_shapes.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "p2_shapes.hpp"
#include "projectiles/blades.hpp"
#include "projectiles/blaster.hpp"
#include "projectiles/bone.hpp"
#include "projectiles/factory.hpp"
#include "runtime/game.hpp"

namespace quorvane::p2 {

namespace {
constexpr double kDegrees = 180 / 3.14159265358979323846;
}

int BaseBone(double x, double y, double angle, qv::Color colour, double vx, double vy, double length) {
    int id = Bone(x, y, angle, colour, vx, vy, length);
    if (auto* bone = qv::game().find<Obj_Bone>(id)) bone->PositionTag = "Bottom";
    return id;
}

void Cross(double x, double y, double vx, double spin, double length) {
    // Equal speed and spin keep the two bones 90 degrees apart for as long as they roll.
    Bone(x, y, 0, Colors::White, vx, 0, length, spin);
    Bone(x, y, 90, Colors::White, vx, 0, length, spin);
}

int SilentWall(double x, double y, double angle, double warn, double hold, double width, double length) {
    return MakeBoneWall(x, y, angle, width, length, warn, hold, false, false);
}

int Sword(double x, double y, double angle, double fireAfter, bool drives) {
    int id = LoadSword(x, y, angle, fireAfter, true, true);
    if (auto* sword = qv::game().find<Obj_Sword>(id)) sword->change = drives;
    return id;
}

int SwordAtSoul(double angle, double fireAfter, bool drives) {
    return Sword(Player.x, Player.y, angle, fireAfter, drives);
}

double RandomWhole(long a, long b) {
    return double(qv::game().random().range(a, b));
}

int Blaster(double x, double y, double angle, double tx, double ty, double ta, double ease, double fireAfter,
            bool sounds) {
    return MakeOB(x, y, angle, Colors::White, tx, ty, ta, ease, fireAfter, sounds, sounds);
}

int AimedBlaster(double x, double y, double angle, double tx, double ty, double ease, double fireAfter,
                 bool small) {
    // Screen y grows downward, angles turn counter-clockwise; a blaster at 0 fires straight down.
    double toSoul = std::atan2(-(Player.y - ty), Player.x - tx) * kDegrees;
    // atan2 counts from the right, the blaster from straight down, hence the 90: a soul directly
    // below gives -90 + 90 = 0, one to the right 0 + 90 = 90.
    int id = Blaster(x, y, angle, tx, ty, toSoul + 90, ease, fireAfter);
    if (small)
        if (auto* blaster = qv::game().find<Obj_OrvathBlaster_Main>(id)) blaster->xscale = 1;
    return id;
}

}  // namespace quorvane::p2
