#include "bone.hpp"

#include <cmath>

#include "assets/sound_ids.hpp"
#include "assets/sprite_ids.hpp"
#include "colour_mark.hpp"
#include "core/angles.hpp"
#include "core/camera.hpp"
#include "core/globals.hpp"
#include "factory.hpp"
#include "runtime/game.hpp"
#include "soul/arena.hpp"

namespace quorvane {

namespace {
struct Vec {
    double x, y;
};
// Unit vector of an angle in degrees counter-clockwise, on a screen whose y grows downward.
Vec Unit(double degrees) {
    return {std::cos(degrees * kDegToRad), -std::sin(degrees * kDegToRad)};
}
}  // namespace

void Obj_Bone::onCreate() {
    _x = x;
    _y = y;
    sprite = Spr_Bone;
    frameSpeed = 0;
    xscale = 3;  // the shaft is drawn three times as wide as its sprite
    for (int* cap : {&Collision1, &Collision2}) {
        auto* top = game().create<Obj_Bone_Top>(0, 0, depth);
        top->Father = id();
        *cap = top->id();
    }
}

void Obj_Bone::SetToYscale(double target, double growSpeed, double range) {
    _yscale = target;
    _yscale_Speed = growSpeed;
    _yscale_Range = range;
}

void Obj_Bone::UpdateLength() {
    switch (int(yscale_mode)) {
    case 2:
        // An easing divisor of 0 would divide by zero: such a bone takes its length at once.
        yscale = _yscale_Speed == 0 ? _yscale : yscale + (_yscale - yscale) / _yscale_Speed;
        break;
    case 3:
        yscale = _yscale + std::sin(spawntimer * _yscale_Speed) * _yscale_Range;
        break;
    default:
        yscale = _yscale;
        break;
    }
}

void Obj_Bone::onStep() {
    spawntimer += 1;
    advanceBase(*this);
    UpdateLength();
    int capSprite = tag == 2 ? Spr_Brannic_Bone : Spr_Drune_Bone;
    for (int cap : {Collision1, Collision2})
        if (qv::Instance* top = game().find(cap)) top->sprite = capSprite;
    applyWobbles(*this, spawntimer);
    blend = color;
    removalTest();
}

void Obj_Bone::PlaceCaps() {
    Vec u = Unit(rotation + 90);
    double s = yscale;
    Vec far{x + s * u.x, y + s * u.y}, near{x - s * u.x, y - s * u.y};
    if (PositionTag == "Bottom") {
        far = {x + 2 * s * u.x, y + 2 * s * u.y};
        near = {x, y};
        // Drawn and tested from the shaft's centre for the rest of this frame.
        x += s * u.x;
        y += s * u.y;
    }
    auto place = [&](int cap, Vec at, double angle) {
        auto* top = game().find<Obj_Bone_Top>(cap);
        if (!top) return;
        top->x = at.x;
        top->y = at.y;
        top->rotation = angle;
        top->color = color;
        top->blend = color;  // the shaft draws its caps into the mask before their own end step runs
        top->UseMask = UseMask;
        top->HurtNum = HurtNum;
        top->HurtType = HurtType;
        top->MenuHurt = MenuHurt;
    };
    place(Collision1, far, rotation);
    place(Collision2, near, rotation + 180);  // both knobs point outward
}

void Obj_Bone::onEndStep() {
    PlaceCaps();
    hitTest();
    auto* far = game().find<Obj_Bone_Top>(Collision1);
    auto* near = game().find<Obj_Bone_Top>(Collision2);
    bool masked = UseMask && DrawMarkedIntoMask(*this);
    if (masked) {
        if (far) DrawSelfIntoMask(*far);
        if (near) DrawSelfIntoMask(*near);
    }
    visible = !masked;
    if (far) far->visible = !masked;
    if (near) near->visible = !masked;
    shotDownTest();
}

void Obj_Bone::onDraw() {
    qv::Instance::onDraw();
    DrawColourMark(game().renderer(), *this);
}

void Obj_Bone::Remove() {
    for (int cap : {Collision1, Collision2})
        if (qv::Instance* top = game().find(cap)) top->destroy();
    destroy();
}

void Obj_Bone::visitFields(qv::FieldVisitor& v) const {
    Projectile::visitFields(v);
    visitDrift(v);
    v.field("yscale_mode", yscale_mode);
    v.field("_yscale", _yscale);
    v.field("_yscale_Speed", _yscale_Speed);
    v.field("_yscale_Range", _yscale_Range);
    v.field("Collision1", Collision1);
    v.field("Collision2", Collision2);
    v.field("tag", tag);
    v.field("PositionTag", PositionTag);
}

void Obj_Bone_Top::onEndStep() {
    blend = color;
    hitTest();
    shotDownTest();  // Remove takes the whole bone
}

void Obj_Bone_Top::Remove() {
    if (auto* bone = game().find<Obj_Bone>(Father))
        bone->Remove();
    else
        destroy();
}

void Obj_Bone_Top::visitFields(qv::FieldVisitor& v) const {
    Projectile::visitFields(v);
    v.field("Father", Father);
}

void Obj_BoneWall::RaiseRow() {
    Vec d = Unit(rotation);
    for (double i = -5 * xscale; i <= 5 * xscale + 1e-9; i += 10) {
        int id = MakeBone({.at = {x + i * d.x, y + i * d.y}, .angle = rotation});
        auto* bone = game().find<Obj_Bone>(id);
        bone->PositionTag = "Bottom";
        bone->yscale_mode = 2;
        bone->SetToYscale(yscale, 3, 0);
        bone->use_system_destroy = false;
        bones.insert(bones.begin(), id);
    }
    if (fire) PlayAtGain(Snd_BoneRise, 1);
    Camera_Shake(5, 5, 5);
}

void Obj_BoneWall::onStep() {
    timer += 1;
    if (SameNumber(timer, spawntimer)) RaiseRow();
    if (SameNumber(timer, spawntimer + firetimer))
        for (int id : bones)
            if (auto* bone = game().find<Obj_Bone>(id)) bone->SetToYscale(0, 3, 0);
    if (SameNumber(timer, spawntimer + firetimer + 8) || (MenuRemove && !InAttackTurn())) Remove();
}

// The outline of the strip the bones will fill, flickering yellow and red; drawn here rather than
// in the draw event so that it reaches the mask before the compositor of this frame runs.
void Obj_BoneWall::onEndStep() {
    if (timer > spawntimer + 1e-9) return;
    Vec d = Unit(rotation), n = Unit(rotation + 90);
    double w = 5 * xscale + 6, h = 2 * yscale + 10;
    Vec p1{x - w * d.x, y - w * d.y}, p3{x + w * d.x, y + w * d.y};
    Vec p2{p1.x + h * n.x, p1.y + h * n.y}, p4{p3.x + h * n.x, p3.y + h * n.y};
    Color c = std::fmod(timer, 2) == 0 ? Colors::Yellow : Colors::Red;
    // Corners on pixel centres, so the 1-pixel lines come out crisp instead of two half-lit rows.
    auto crisp = [](Vec p) { return Vec{std::floor(p.x) + 0.5, std::floor(p.y) + 0.5}; };
    p1 = crisp(p1);
    p2 = crisp(p2);
    p3 = crisp(p3);
    p4 = crisp(p4);
    DrawIntoMask([&](qv::Renderer& r) {
        r.drawLine(p1.x, p1.y, p2.x, p2.y, 1, c);
        r.drawLine(p3.x, p3.y, p4.x, p4.y, 1, c);
        r.drawLine(p1.x, p1.y, p3.x, p3.y, 1, c);
        r.drawLine(p2.x, p2.y, p4.x, p4.y, 1, c);
    });
}

void Obj_BoneWall::Remove() {
    for (int bone : bones) RemoveHandle(bone);
    destroy();
}

void Obj_BoneWall::visitFields(qv::FieldVisitor& v) const {
    v.field("timer", timer);
    v.field("spawntimer", spawntimer);
    v.field("firetimer", firetimer);
    v.field("bones", bones);
    v.field("MenuRemove", MenuRemove);
    v.field("fire", fire);
}

}  // namespace quorvane
