#include "p2_shapes.hpp"

#include <algorithm>

#include "core/camera.hpp"
#include "core/catalogue.hpp"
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
    return MakeBone(x, y, angle, colour, vx, vy, spin, length, masked);
}

int GrowingBone(double x, double y, double angle, qv::Color colour, double vx, double length, double by) {
    int id = MakeBone(x, y, angle, colour, vx, 0, 0, 0, true);
    if (auto* bone = qv::game().find<Obj_Bone>(id)) {
        bone->PositionTag = "Bottom";
        bone->yscale_mode = 2;
        bone->SetToYscale(length, by, 0);
    }
    return id;
}

int Wall(double x, double y, double angle, double warn, double hold, double width, double length) {
    return MakeBoneWall(x, y, angle, width, length, warn, hold, true, true);
}

int SilentSword(double angle) {
    return LoadSword(320, 320, angle, kNever, false, false);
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

}  // namespace quorvane::p2
