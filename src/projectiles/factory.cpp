/*
 * Turns argument structs into live attack pieces. Each function creates its instance through Make
 * at a depth taken from Layer, overwrites the starting fields and returns the id; the piece's own
 * events do the rest. Callers such as the bone wall look that handle up again to adjust more
 * fields. A `sound` flag plays its sound here at once, while a `fire` flag is only stored in the
 * piece.
 */
#include "factory.hpp"

#include "assets/sound_ids.hpp"
#include "blades.hpp"
#include "blaster.hpp"
#include "bone.hpp"
#include "bullet.hpp"
#include "rectangles.hpp"
#include "runtime/game.hpp"
#include "soul/plateform.hpp"

namespace quorvane {

namespace {
template <class T>
T* Make(double x, double y, double depth) {
    return qv::game().create<T>(x, y, depth);
}

// Both added rectangles take the same parameters.
template <class T>
int MakeRectangle(const RectangleArgs& a, double depth) {
    T* r = Make<T>(a.at.x, a.at.y, depth);
    r->rotation = a.angle;
    r->xspeed = a.speed.x;
    r->yspeed = a.speed.y;
    r->anglespeed = a.spin;
    r->xscale = a.size.x;
    r->yscale = a.size.y;
    // Replaces any target size set at construction, so a call that leaves toSize out gets a
    // rectangle shrinking toward 0.
    r->toxscale = a.toSize.x;
    r->toyscale = a.toSize.y;
    return r->id();
}
}  // namespace

int SummonBullet(qv::SpriteId sprite, const BulletArgs& a) {
    auto* b = Make<Obj_Bullet>(a.at.x, a.at.y, Layer.Bullet);
    b->sprite = sprite;
    b->frameSpeed = 0;
    b->_angle = b->rotation = a.angle;
    b->color = a.color;
    b->xspeed = a.speed.x;
    b->yspeed = a.speed.y;
    b->anglespeed = a.spin;
    b->usemask = a.masked;
    // Keeps a masked bullet from showing outside the arena before its first step, which sets
    // visible afresh.
    b->visible = !a.masked;
    return b->id();
}

int MakeBone(const BoneArgs& a) {
    auto* b = Make<Obj_Bone>(a.at.x, a.at.y, Layer.Bullet);
    b->color = a.color;
    b->xspeed = a.speed.x;
    b->yspeed = a.speed.y;
    b->_angle = b->rotation = a.angle;
    b->anglespeed = a.spin;
    // Both are needed: a bone in the default mode copies _yscale into yscale every step, and an
    // eased one starts from yscale. The wall's bones start at 0, so with a target of 30 and a
    // divisor of 3 they reach 10, then about 16.7.
    b->yscale = b->_yscale = a.halfLength;
    b->UseMask = a.masked;
    // Hidden either way until its first end step has placed its caps: a masked bone is then drawn
    // through the mask, an unmasked one shown whole.
    b->visible = false;
    return b->id();
}

int MakeBoneWall(const BoneWallArgs& a) {
    auto* w = Make<Obj_BoneWall>(a.at.x, a.at.y, Layer.Bullet);
    w->xscale = a.scale.x;
    w->yscale = a.scale.y;
    w->rotation = a.angle;
    // With warn 30 and hold 20 the row rises in step 30, starts to sink in step 50 and is removed
    // in step 58, unless the turn ends first. The timer goes up before it is compared, so warn
    // must be at least 1.
    w->spawntimer = a.warn;
    w->firetimer = a.hold;
    w->fire = a.fire;
    if (a.sound) PlayAtGain(Snd_BoneWallWarn, 1);
    return w->id();
}

int MakeOB(const BlasterArgs& a) {
    auto* b = Make<Obj_OrvathBlaster_Main>(a.from.x, a.from.y, Layer.Bullet - 2);
    b->rotation = a.angle;
    b->color = a.color;
    // The pose to glide to; x, y and rotation hold the pose it starts from.
    b->_x = a.to.x;
    b->_y = a.to.y;
    b->_angle = a.toAngle;
    b->Speed = a.ease;
    b->firetimer = a.fireAfter;
    b->Fire = a.fire;
    if (a.sound) PlayAtGain(Snd_BlasterCharge, 0.6);
    return b->id();
}

int OrvathAttack(double x, double y, double xspeed, double yspeed) {
    auto* g = Make<Obj_OrvathAttack>(x, y, Layer.Bullet);
    g->xspeed = xspeed;
    g->yspeed = yspeed;
    return g->id();
}

int MakeKnife(const KnifeArgs& a) {
    auto* k = Make<Obj_Knife>(a.from.x, a.from.y, Layer.Bullet - 2);
    k->rotation = a.angle;
    k->color = a.color;
    k->_x = a.to.x;
    k->_y = a.to.y;
    k->_angle = a.toAngle;
    k->firetimer = a.fireAfter;
    k->fire = a.fire;
    if (a.sound) PlayAtGain(Snd_KnifeAppear, 2);
    return k->id();
}

int LoadSword(const SwordArgs& a) {
    auto* s = Make<Obj_Sword>(a.at.x, a.at.y, Layer.Bullet);
    s->rotation = a.angle;
    s->firetimer = a.fireAfter;
    s->intro = a.intro;
    s->fire = a.fire;
    return s->id();
}

int MakeArrow(const ArrowArgs& a) {
    auto* arrow = Make<Obj_Arrow>(a.at.x, a.at.y, Layer.Bullet);
    arrow->tag = a.tag;
    arrow->_angle = arrow->rotation = a.angle;
    arrow->_speed = arrow->speed = a.speed;
    // Angle 0 gives -90, straight down the screen, and angle 90 gives 0, to the right.
    arrow->direction = a.angle - 90;
    return arrow->id();
}

int MakeArena_Rectangle_CanIn(const RectangleArgs& rectangle) {
    return MakeRectangle<Obj_Arena_Copy_Rectangle_CanIn>(rectangle, Layer.Arena);
}

int MakeArena_Rectangle_CantIn(const RectangleArgs& rectangle) {
    return MakeRectangle<Obj_Arena_Copy_Rectangle_CantIn>(rectangle, Layer.Bullet - 1);
}

int CreatePlateform(double x, double y, double angle) {
    auto* p = Make<Obj_Plateform>(x, y, Layer.Player);
    p->rotation = p->_angle = angle;
    p->visible = false;
    return p->id();
}

}  // namespace quorvane
