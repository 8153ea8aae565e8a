#pragma once
// The factory: one function per kind of attack piece. Each creates one instance at its fixed
// depth, copies its arguments into the instance and returns the handle (kNone never), so that the
// caller can adjust further fields (wobbles, RemoveTime, colour) in the same frame.
// Angles are degrees counter-clockwise, speeds pixels per frame, colours packed as qv::Color.
#include <string>

#include "core/sprite.hpp"
#include "runtime/image.hpp"

namespace quorvane {

int SummonBullet(qv::SpriteId sprite, double x, double y, double angle, qv::Color color, double xspeed,
                 double yspeed, double anglespeed, bool usemask);

int MakeBone(double x, double y, double angle, qv::Color color, double xspeed, double yspeed,
             double anglespeed, double yscale, bool usemask);
int MakeBoneWall(double x, double y, double angle, double xscale, double yscale, double spawntimer,
                 double firetimer, bool sound, bool fire);
int MakeOB(double x, double y, double angle, qv::Color color, double _x, double _y, double _angle,
           double Speed, double firetimer, bool sound, bool Fire);
int OrvathAttack(double x, double y, double xspeed, double yspeed);
int MakeKnife(double x, double y, double angle, qv::Color color, double _x, double _y, double _angle,
              double firetimer, bool sound, bool fire);
int LoadSword(double x, double y, double angle, double firetimer, bool intro, bool fire);
int MakeArrow(double x, double y, double angle, double speed, const std::string& tag);
int MakeArena_Rectangle_CanIn(double x, double y, double angle, double xspeed, double yspeed,
                              double anglespeed, double xscale, double yscale, double toxscale,
                              double toyscale);
int MakeArena_Rectangle_CantIn(double x, double y, double angle, double xspeed, double yspeed,
                               double anglespeed, double xscale, double yscale, double toxscale,
                               double toyscale);
int CreatePlateform(double x, double y, double angle);

}  // namespace quorvane
