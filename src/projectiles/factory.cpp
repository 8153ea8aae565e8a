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

// Both added rectangles take the same ten parameters.
template <class T>
int MakeRectangle(double x, double y, double angle, double xspeed, double yspeed, double anglespeed,
                  double xscale, double yscale, double toxscale, double toyscale, double depth) {
    T* r = Make<T>(x, y, depth);
    r->rotation = angle;
    r->xspeed = xspeed;
    r->yspeed = yspeed;
    r->anglespeed = anglespeed;
    r->xscale = xscale;
    r->yscale = yscale;
    r->toxscale = toxscale;
    r->toyscale = toyscale;
    return r->id();
}
}  // namespace

int SummonBullet(qv::SpriteId sprite, double x, double y, double angle, Color color, double xspeed,
                 double yspeed, double anglespeed, bool usemask) {
    auto* b = Make<Obj_Bullet>(x, y, Layer.Bullet);
    b->sprite = sprite;
    b->frameSpeed = 0;
    b->_angle = b->rotation = angle;
    b->color = color;
    b->xspeed = xspeed;
    b->yspeed = yspeed;
    b->anglespeed = anglespeed;
    b->usemask = usemask;
    b->visible = !usemask;
    return b->id();
}

int MakeBone(double x, double y, double angle, Color color, double xspeed, double yspeed, double anglespeed,
             double yscale, bool usemask) {
    auto* b = Make<Obj_Bone>(x, y, Layer.Bullet);
    b->color = color;
    b->xspeed = xspeed;
    b->yspeed = yspeed;
    b->_angle = b->rotation = angle;
    b->anglespeed = anglespeed;
    b->yscale = b->_yscale = yscale;
    b->UseMask = usemask;
    // Hidden either way until its first end step has placed its caps: a masked bone is then drawn
    // through the mask, an unmasked one shown whole.
    b->visible = false;
    return b->id();
}

int MakeBoneWall(double x, double y, double angle, double xscale, double yscale, double spawntimer,
                 double firetimer, bool sound, bool fire) {
    auto* w = Make<Obj_BoneWall>(x, y, Layer.Bullet);
    w->xscale = xscale;
    w->yscale = yscale;
    w->rotation = angle;
    w->spawntimer = spawntimer;
    w->firetimer = firetimer;
    w->fire = fire;
    if (sound) PlayAtGain(Snd_BoneWallWarn, 1);
    return w->id();
}

int MakeOB(double x, double y, double angle, Color color, double _x, double _y, double _angle, double Speed,
           double firetimer, bool sound, bool Fire) {
    auto* b = Make<Obj_OrvathBlaster_Main>(x, y, Layer.Bullet - 2);
    b->rotation = angle;
    b->color = color;
    b->_x = _x;
    b->_y = _y;
    b->_angle = _angle;
    b->Speed = Speed;
    b->firetimer = firetimer;
    b->Fire = Fire;
    if (sound) PlayAtGain(Snd_BlasterCharge, 0.6);
    return b->id();
}

int OrvathAttack(double x, double y, double xspeed, double yspeed) {
    auto* g = Make<Obj_OrvathAttack>(x, y, Layer.Bullet);
    g->xspeed = xspeed;
    g->yspeed = yspeed;
    return g->id();
}

int MakeKnife(double x, double y, double angle, Color color, double _x, double _y, double _angle,
              double firetimer, bool sound, bool fire) {
    auto* k = Make<Obj_Knife>(x, y, Layer.Bullet - 2);
    k->rotation = angle;
    k->color = color;
    k->_x = _x;
    k->_y = _y;
    k->_angle = _angle;
    k->firetimer = firetimer;
    k->fire = fire;
    if (sound) PlayAtGain(Snd_KnifeAppear, 2);
    return k->id();
}

int LoadSword(double x, double y, double angle, double firetimer, bool intro, bool fire) {
    auto* s = Make<Obj_Sword>(x, y, Layer.Bullet);
    s->rotation = angle;
    s->firetimer = firetimer;
    s->intro = intro;
    s->fire = fire;
    return s->id();
}

int MakeArrow(double x, double y, double angle, double speed, const std::string& tag) {
    auto* a = Make<Obj_Arrow>(x, y, Layer.Bullet);
    a->tag = tag;
    a->_angle = a->rotation = angle;
    a->_speed = a->speed = speed;
    a->direction = angle - 90;
    return a->id();
}

int MakeArena_Rectangle_CanIn(double x, double y, double angle, double xspeed, double yspeed,
                              double anglespeed, double xscale, double yscale, double toxscale,
                              double toyscale) {
    return MakeRectangle<Obj_Arena_Copy_Rectangle_CanIn>(x, y, angle, xspeed, yspeed, anglespeed, xscale,
                                                         yscale, toxscale, toyscale, Layer.Arena);
}

int MakeArena_Rectangle_CantIn(double x, double y, double angle, double xspeed, double yspeed,
                               double anglespeed, double xscale, double yscale, double toxscale,
                               double toyscale) {
    return MakeRectangle<Obj_Arena_Copy_Rectangle_CantIn>(x, y, angle, xspeed, yspeed, anglespeed, xscale,
                                                          yscale, toxscale, toyscale, Layer.Bullet - 1);
}

int CreatePlateform(double x, double y, double angle) {
    auto* p = Make<Obj_Plateform>(x, y, Layer.Player);
    p->rotation = p->_angle = angle;
    p->visible = false;
    return p->id();
}

}  // namespace quorvane
