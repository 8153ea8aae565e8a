#include "p2_shapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/camera.hpp"
#include "core/catalogue.hpp"
#include "core/globals.hpp"
#include "projectiles/blades.hpp"
#include "projectiles/blaster.hpp"
#include "projectiles/bone.hpp"
#include "projectiles/factory.hpp"
#include "runtime/game.hpp"

namespace quorvane::p2 {

qv::Color Grey(double g) {
    int v = int(std::clamp(g, 0.0, 255.0));
    return qv::makeColor(v, v, v);
}

int Bone(double x, double y, double angle, qv::Color colour, double vx, double vy, double length, double spin,
         bool masked) {
    return MakeBone({.at = {x, y},
                     .angle = angle,
                     .color = colour,
                     .speed = {vx, vy},
                     .spin = spin,
                     .halfLength = length,
                     .masked = masked});
}

int GrowingBone(double x, double y, double angle, qv::Color colour, double vx, double length, double by) {
    int id = MakeBone({.at = {x, y}, .angle = angle, .color = colour, .speed = {vx, 0}});
    if (auto* bone = qv::game().find<Obj_Bone>(id)) {
        bone->PositionTag = "Bottom";
        bone->yscale_mode = 2;
        bone->SetToYscale(length, by, 0);
    }
    return id;
}

int Wall(double x, double y, double angle, double warn, double hold, double width, double length) {
    return MakeBoneWall({.at = {x, y}, .angle = angle, .scale = {width, length}, .warn = warn, .hold = hold});
}

int SilentSword(double angle) {
    return LoadSword({.at = {320, 320}, .angle = angle, .fireAfter = kNever, .intro = false, .fire = false});
}

// The table's sounds all sit at priority 1 in the catalogue.
void Play(const char* name) {
    PlaySound(name, 1);
}

void Shake() {
    Camera_Shake(5, 5, 5);
}

void Pose(const Timeline& tl, Puppet& member, std::initializer_list<PoseRow> rows) {
    for (const PoseRow& row : rows) {
        if (!tl.at(row.frame)) continue;
        if (row.head != kKeep) member.HeadNum = row.head;
        if (row.body != kKeep) member.BodyNum = row.body;
        if (row.legs != kKeep) member.LegNum = row.legs;
    }
}

int BaseBone(double x, double y, double angle, qv::Color colour, double vx, double vy, double length) {
    int id = Bone(x, y, angle, colour, vx, vy, length);
    if (auto* bone = qv::game().find<Obj_Bone>(id)) bone->PositionTag = "Bottom";
    return id;
}

void Cross(double x, double y, double vx, double spin, double length) {
    Bone(x, y, 0, Colors::White, vx, 0, length, spin);
    Bone(x, y, 90, Colors::White, vx, 0, length, spin);
}

int SilentWall(double x, double y, double angle, double warn, double hold, double width, double length) {
    return MakeBoneWall({.at = {x, y},
                         .angle = angle,
                         .scale = {width, length},
                         .warn = warn,
                         .hold = hold,
                         .sound = false,
                         .fire = false});
}

int Sword(double x, double y, double angle, double fireAfter, bool drives) {
    int id = LoadSword({.at = {x, y}, .angle = angle, .fireAfter = fireAfter});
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
    return MakeOB({.from = {x, y},
                   .angle = angle,
                   .to = {tx, ty},
                   .toAngle = ta,
                   .ease = ease,
                   .fireAfter = fireAfter,
                   .sound = sounds,
                   .fire = sounds});
}

double AimAtSoul(double tx, double ty) {
    // Screen y grows downward, angles turn counter-clockwise; a blaster at 0 fires straight down.
    return std::atan2(-(Player.y - ty), Player.x - tx) * (180 / std::numbers::pi) + 90;
}

int AimedBlaster(double x, double y, double angle, double tx, double ty, double ease, double fireAfter,
                 bool small) {
    int id = Blaster(x, y, angle, tx, ty, AimAtSoul(tx, ty), ease, fireAfter);
    if (small)
        if (auto* blaster = qv::game().find<Obj_OrvathBlaster_Main>(id)) blaster->xscale = 1;
    return id;
}

}  // namespace quorvane::p2
