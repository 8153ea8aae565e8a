#pragma once
// The factory: one function per kind of attack piece. Each creates one instance at its fixed
// depth, copies its arguments into the instance and returns the handle (kNone never), so that the
// caller can adjust further fields (wobbles, RemoveTime, colour) in the same frame.
// Angles are degrees counter-clockwise, speeds pixels per frame, colours packed as qv::Color.
// The longer calls take their arguments by name, so that a timeline row reads as its table:
//     MakeOB({.from = {-20, -20}, .to = {120, 120}, .toAngle = 45, .ease = 5, .fireAfter = 30})
// What a row leaves out is 0, white, masked and with its sounds.
#include <string>

#include "core/common.hpp"
#include "core/sprite.hpp"
#include "runtime/image.hpp"

namespace quorvane {

// A generic projectile moving in a straight line, turned by `angle`.
struct BulletArgs {
    Point at;
    double angle = 0;
    qv::Color color = Colors::White;
    Point speed;
    double spin = 0;     // degrees per frame
    bool masked = true;  // drawn only inside the arena, through the mask
};
int SummonBullet(qv::SpriteId sprite, const BulletArgs& bullet);

// A bone: a shaft of 2 × halfLength pixels along angle + 90 degrees, with a knob at each end.
struct BoneArgs {
    Point at;
    double angle = 0;
    qv::Color color = Colors::White;
    Point speed;
    double spin = 0;        // degrees per frame
    double halfLength = 0;  // its y scale
    bool masked = true;     // drawn only inside the arena, through the mask
};
int MakeBone(const BoneArgs& bone);

// A row of bones on the base line through `at` along `angle`, growing toward angle + 90 degrees:
// 10 × scale.x pixels wide, the bones 2 × scale.y long. It warns for `warn` frames, then raises
// the row and holds it for `hold` frames.
struct BoneWallArgs {
    Point at;
    double angle = 0;
    Point scale;
    double warn = 0;    // its spawntimer
    double hold = 0;    // its firetimer
    bool sound = true;  // the warning sound, now
    bool fire = true;   // the sound of the row rising
};
int MakeBoneWall(const BoneWallArgs& wall);

// A blaster gliding from `from`, turned by `angle`, toward its firing pose at `to`, turned by
// `toAngle`, by 1/`ease` of the way a frame; it fires in its `fireAfter`-th step.
struct BlasterArgs {
    Point from;
    double angle = 0;
    qv::Color color = Colors::White;
    Point to;
    double toAngle = 0;
    double ease = 0;       // its Speed
    double fireAfter = 0;  // its firetimer
    bool sound = true;     // the charging sound, now
    bool fire = true;      // the sound of its beam
};
int MakeOB(const BlasterArgs& blaster);

int OrvathAttack(double x, double y, double xspeed, double yspeed);

// A knife gliding from `from` to its aiming pose at `to`; it shoots in its `fireAfter`-th step.
struct KnifeArgs {
    Point from;
    double angle = 0;
    qv::Color color = Colors::White;
    Point to;
    double toAngle = 0;
    double fireAfter = 0;  // its firetimer
    bool sound = true;     // the sound of its appearing, now
    bool fire = true;      // the sound of its shot
};
int MakeKnife(const KnifeArgs& knife);

// A fire time no attack turn lasts long enough to reach: such a piece only warns until it is
// removed.
constexpr double kNeverFires = 114514;

// A sword that stands as a warning and strikes along its axis in its `fireAfter`-th step.
struct SwordArgs {
    Point at;
    double angle = 0;
    double fireAfter = 0;  // its firetimer
    bool intro = true;     // a tick every 5 frames while it waits
    bool fire = true;      // the sound of its strike
};
int LoadSword(const SwordArgs& sword);

// An arrow flying along angle - 90 degrees; tag "Normal" or "Yellow".
struct ArrowArgs {
    Point at;
    double angle = 0;
    double speed = 0;
    std::string tag = "Normal";
};
int MakeArrow(const ArrowArgs& arrow);

// An added arena rectangle, its inner size in pixels easing toward toSize.
struct RectangleArgs {
    Point at;
    double angle = 0;
    Point speed;
    double spin = 0;  // degrees per frame
    Point size;
    Point toSize;
};
int MakeArena_Rectangle_CanIn(const RectangleArgs& rectangle);
int MakeArena_Rectangle_CantIn(const RectangleArgs& rectangle);

int CreatePlateform(double x, double y, double angle);

}  // namespace quorvane
