/*
 * Wraps the projectile factory, the puppets' frames and the camera shake in short calls for the
 * phase's frame tables. Most of the bone, sword and blaster helpers fill in or change the
 * arguments, call the factory, and then look the new piece up by its handle to set what the
 * arguments do not carry. They return that handle, so calls can be nested and the caller can still
 * remove the piece later.
 */
#include "p2_shapes.hpp"

#include <algorithm>
#include <cmath>

#include "core/angles.hpp"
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

void FadeCover(int sheet, double delta, double floor) {
    // The floor applies after the step: alpha 0.45 with delta -0.1 and floor 0.4 ends at 0.4. The
    // default floor of minus infinity leaves the sum as it is.
    if (qv::Instance* s = qv::game().find(sheet)) s->alpha = std::max(floor, s->alpha + delta);
}

int GrowingBone(const BoneArgs& args, double length, double by) {
    int id = MakeBone(args);
    if (auto* bone = qv::game().find<Obj_Bone>(id)) {
        bone->PositionTag = "Bottom";
        bone->yscale_mode = 2;
        bone->SetToYscale(length, by, 0);
    }
    return id;
}

int SwayingBone(BoneArgs args, const SwayArgs& sway) {
    // The target length has to be saved before halfLength is zeroed, because the bone is made at
    // zero and then grown back to it.
    const double length = args.halfLength;
    if (sway.growBy > 0) args.halfLength = 0;
    int id = MakeBone(args);
    if (auto* bone = qv::game().find<Obj_Bone>(id)) {
        if (sway.growBy > 0) {
            bone->yscale_mode = 2;
            bone->SetToYscale(length, sway.growBy, 0);
        }
        bone->SetMovement(sway.axis, sway.speed, sway.range);
        bone->RemoveTime = sway.lives;
    }
    return id;
}

int SilentSword(double angle) {
    return LoadSword(
        {.at = {320, 320}, .angle = angle, .fireAfter = kNeverFires, .intro = false, .fire = false});
}

// The table's sounds all sit at priority 1 in the catalogue.
void Play(qv::SoundId sound) {
    PlaySound(sound, 1);
}

void Shake() {
    Camera_Shake(5, 5, 5);
}

void Pose(const Timeline& tl, Puppet& member, std::initializer_list<PoseRow> rows) {
    for (const PoseRow& row : rows) {
        // Rows act only on their exact frame, so a pose stays until a later row or other code
        // changes it. If two rows share a frame, the later one wins.
        if (!tl.at(row.frame)) continue;
        if (row.head != kKeep) member.HeadNum = row.head;
        if (row.body != kKeep) member.BodyNum = row.body;
        if (row.legs != kKeep) member.LegNum = row.legs;
    }
}

int BaseBone(const BoneArgs& args) {
    int id = MakeBone(args);
    if (auto* bone = qv::game().find<Obj_Bone>(id)) bone->PositionTag = "Bottom";
    return id;
}

void Cross(BoneArgs bone) {
    MakeBone(bone);
    // The argument is a copy, so the turn does not reach the caller's bone.
    bone.angle += 90;
    MakeBone(bone);
}

int SilentWall(const BoneWallArgs& wall) {
    BoneWallArgs quiet = wall;
    quiet.sound = quiet.fire = false;
    return MakeBoneWall(quiet);
}

int Sword(double x, double y, double angle, double fireAfter) {
    return LoadSword({.at = {x, y}, .angle = angle, .fireAfter = fireAfter});
}

int DrivingSword(double x, double y, double angle, double fireAfter) {
    int id = Sword(x, y, angle, fireAfter);
    if (auto* sword = qv::game().find<Obj_Sword>(id)) sword->change = true;
    return id;
}

int SwordAtSoul(double angle, double fireAfter) {
    // The position is read once, at the call: the sword does not follow the soul through the
    // fireAfter wait.
    const PlayerRecord& player = CurrentRecords().Player;
    return Sword(player.x, player.y, angle, fireAfter);
}

int DrivingSwordAtSoul(double angle, double fireAfter) {
    const PlayerRecord& player = CurrentRecords().Player;
    return DrivingSword(player.x, player.y, angle, fireAfter);
}

double RandomWhole(long a, long b) {
    return double(qv::game().random().range(a, b));
}

double AimAtSoul(double tx, double ty) {
    GameRecords& rec = CurrentRecords();
    // Screen y grows downward, angles turn counter-clockwise; a blaster at 0 fires straight down.
    return std::atan2(-(rec.Player.y - ty), rec.Player.x - tx) / kDegToRad + 90;
}

int AimedBlaster(BlasterArgs blaster) {
    blaster.toAngle = AimAtSoul(blaster.to.x, blaster.to.y);
    return MakeOB(blaster);
}

int Small(int blaster) {
    if (auto* b = qv::game().find<Obj_OrvathBlaster_Main>(blaster)) b->xscale = 1;
    return blaster;
}

}  // namespace quorvane::p2
