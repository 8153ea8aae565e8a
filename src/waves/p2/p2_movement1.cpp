// Phase 2, frames 1930 to 2829: under a grey veil the three members come forward in turn, each
// with a volley of their own, then once more with blasters; the movement ends in a white-out.
#include <algorithm>
#include <cmath>

#include "core/camera.hpp"
#include "core/catalogue.hpp"
#include "core/helpers.hpp"
#include "p2_shapes.hpp"
#include "projectiles/blades.hpp"
#include "projectiles/blaster.hpp"
#include "projectiles/bone.hpp"
#include "projectiles/factory.hpp"
#include "puppets/enemies.hpp"
#include "runtime/game.hpp"
#include "wave_p2.hpp"

namespace quorvane {

namespace {

using namespace p2;

// Two bones from the arena's sides, sliding toward each other through the middle.
void SidePair(qv::Color colour, double speed) {
    // Starting 100 pixels either side of x 320, they meet there after 100 / speed frames: 25 at
    // speed 4, 12.5 at speed 8.
    MakeBone({.at = {220, 320}, .color = colour, .speed = {speed, 0}, .halfLength = 57});
    MakeBone({.at = {420, 320}, .color = colour, .speed = {-speed, 0}, .halfLength = 57});
}

// Ten short bones rising across the arena, drifting sideways.
void RisingRow(double vx) {
    for (int i = 0; i < 10; ++i)
        MakeBone({.at = {double(120 + 40 * i), 400}, .angle = 90, .speed = {vx, -4}, .halfLength = 5});
}

// Two blasters gliding in from the top corners, converging on the arena's middle.
void CornerBlasters(double fromY, double toY, double ease, double fireAfter) {
    // The two blasters mirror each other about x 320, and at 45 degrees their beams cross 150
    // pixels below toY: at y 320 for 170, at 330 and 310 for the later calls with 180 and 160.
    MakeOB({.from = {-20, fromY},
            .angle = 45,
            .to = {170, toY},
            .toAngle = 45,
            .ease = ease,
            .fireAfter = fireAfter});
    MakeOB({.from = {660, fromY},
            .angle = -45,
            .to = {470, toY},
            .toAngle = -45,
            .ease = ease,
            .fireAfter = fireAfter});
}

}  // namespace

void Wave_P2::Movement1(const Timeline& tl) {
    if (!tl.during(1930, 2830)) return;
    // Neighbouring parts share a border frame, so the order counts: on 2060 Movement1Irel still
    // resets HESK, and only then may Movement1Hesk take its first step, or that step would be
    // lost. The clear comes last, on the closing frame.
    Movement1Irel(tl);
    Movement1Hesk(tl);
    Movement1Zenk(tl);
    Movement1Return(tl);
    if (tl.at(2830)) ClearMovement1();
}

// 1930-2060: Irel through the veil, bones and a sword.
void Wave_P2::Movement1Irel(const Timeline& tl) {
    Obj_Enemy_5* f = FightSet();
    qv::Instance* cover = game().find(Top);
    if (tl.during(1930, 2060)) {
        if (f) {
            // Held on every frame, so that HESK starts the glide in Movement1Hesk from x 360 and
            // unseen, and Zenk starts from x -100 at 2150.
            f->HESK.x = 360;
            f->HESK.alpha = 0;
            f->Zenk.alpha = 0;
            f->Zenk.x = -100;
            f->Irel.alpha += 0.05;
            f->Irel.Hand2Num = 2;
        }
        FadeCover(Top, -0.08, 0.6);
        if (cover) cover->blend = Grey(255 - 3 * tl.since(1930));
    }
    if (tl.at(1930) || tl.at(1950)) {
        GrowingBone({.at = {220, 262}, .angle = 180, .color = Colors::Cyan, .speed = {4, 0}}, 57, 25);
        GrowingBone({.at = {420, 377}, .color = Colors::Cyan, .speed = {-4, 0}}, 57, 25);
    }
    // The sword's 100 frames and the 30 of the two blasters made at 2000 both run out at 2030, the
    // frame of the shake.
    if (tl.at(1930)) {
        if (auto* sword =
                game().find<Obj_Sword>(LoadSword({.at = {320, 320}, .angle = 90, .fireAfter = 100})))
            sword->change = true;
        if (f) f->Irel.BodyNum = 1;
    }
    if (tl.at(1960) || tl.at(1980)) RisingRow(2);
    if (tl.at(1970)) RisingRow(-2);
    if (tl.at(1990)) SidePair(Colors::Cyan, 8);
    if (tl.at(2000)) {
        MakeOB({.from = {-20, -20}, .to = {120, 120}, .toAngle = 45, .ease = 5, .fireAfter = 30});
        MakeOB({.from = {660, -20}, .to = {520, 120}, .toAngle = -45, .ease = 5, .fireAfter = 30});
        if (auto* bone =
                game().find<Obj_Bone>(MakeBone({.at = {320, 400}, .angle = 90, .halfLength = 72.5}))) {
            bone->SetMovement(2, -0.03, 120);
            bone->RemoveTime = 120;
        }
    }
    if (tl.at(2030)) Shake();
}

// 2060-2150: HESK and his walls.
void Wave_P2::Movement1Hesk(const Timeline& tl) {
    Obj_Enemy_5* f = FightSet();
    if (!f) return;
    Puppet& hesk = f->HESK;
    if (tl.during(2060, 2150)) {
        hesk.alpha += 0.05;
        f->Irel.alpha -= 0.08;
        // x is fed back into Lerp, so each frame goes on from the last one and the new target
        // after 2110 bends the glide without a jump.
        hesk.x = tl.t() <= 2110 ? Lerp(hesk.x, 320, 30) : Lerp(hesk.x, 300, 20);
    }
    // kKeep leaves the head to the lines below, which alternate 11 and 12 from 2128 on; a number
    // in those two rows would cut into that.
    Pose(tl, hesk,
         {{2073, 1, 1},
          {2076, 2},
          {2090, 3},
          {2093, 4},
          {2110, 5, 2},
          {2113, 6, 3},
          {2116, 7, 4},
          {2119, 8},
          {2122, 9, 5},
          {2125, 10, 6, 1},
          {2128, kKeep, 7, 2},
          {2131, kKeep, 8, 3}});
    // Ceiling, floor, ceiling, 30 frames apart with a warning of 30, so a wall's warning begins
    // just as the one before it rises: 2075 + 30 = 2105, 2105 + 30 = 2135.
    if (tl.at(2075) || tl.at(2135))
        MakeBoneWall({.at = {320, 262}, .angle = 180, .scale = {30, 28.5}, .warn = 30, .hold = 10});
    if (tl.at(2105)) MakeBoneWall({.at = {320, 377}, .scale = {30, 28.5}, .warn = 30, .hold = 10});
    if (tl.at(2120)) Shake();
    if (tl.during(2128, 2150)) {
        if (tl.every(6, 2128, 2150, 3)) hesk.HeadNum = 11;
        if (tl.every(6, 2128, 2150, 0)) hesk.HeadNum = 12;
        hesk.Bone1 += 0.08;
    }
}

// 2150-2380: Zenk, with cyan and orange bones and a converging stack.
void Wave_P2::Movement1Zenk(const Timeline& tl) {
    Obj_Enemy_5* f = FightSet();
    if (!f) return;
    Puppet& zenk = f->Zenk;
    if (tl.during(2150, 2280)) {
        zenk.alpha += 0.05;
        f->HESK.alpha -= 0.08;
        // Copied after the alpha has been lowered, so the bone fades with HESK; on 2150 it also
        // replaces what Movement1Hesk has just added to Bone1.
        f->HESK.Bone1 = f->HESK.alpha;
        zenk.x = tl.t() <= 2220 ? Lerp(zenk.x, 100, 30) : Lerp(zenk.x, 170, 20);
    }
    if (tl.at(2150) || tl.at(2190)) {
        Play(Snd_BoneRise);
        SidePair(Colors::Cyan, 4);
    }
    if (tl.at(2170)) {
        zenk.HeadNum = 1;
        Play(Snd_BoneRise);
        SidePair(Colors::Orange, 4);
    }
    // The remainder 2173 % 3 puts the steps on 2173, 2176 and so on: the head is 2, then 3, up to
    // 10 at 2197, and the pose table goes on with 11 at 2230.
    if (tl.every(3, 2173, 2197, 2173 % 3)) zenk.HeadNum = 2 + int(tl.since(2173)) / 3;
    if (tl.at(2179)) zenk.BodyNum = 1;
    if (tl.during(2176, 2179)) zenk.Actalpha += 0.2;
    if (tl.at(2220)) {
        zenk.BodyNum = 0;
        for (int i = 1; i <= 10; ++i) {
            // Each bone starts 20 frames of its own travel away from y 320, so slow and fast ones
            // arrive together at 2240: the first at v 3.8 from 76 pixels off, the tenth at v 11
            // from 220. The left ones end at x 310 and the right ones begin at 330, which leaves a
            // gap of 20 down the middle.
            double v = 3 + 0.8 * i;
            MakeBone({.at = {220, 320 - 20 * v}, .angle = 90, .speed = {0, v}, .halfLength = 90});
            MakeBone({.at = {420, 320 + 20 * v}, .angle = 90, .speed = {0, -v}, .halfLength = 90});
        }
    }
    if (tl.during(2220, 2224)) zenk.Actalpha -= 0.2;
    Pose(tl, zenk, {{2230, 11, 2}, {2233, 12, 3}, {2236, 13, 4}, {2239, 14}, {2242, 15}});
    if (tl.at(2250) || tl.at(2350)) Shake();
    if (tl.during(2280, 2380)) zenk.alpha -= 0.08;
}

// 2380-2800: the three come forward again, with swords, blasters and a white-out.
void Wave_P2::Movement1Return(const Timeline& tl) {
    Obj_Enemy_5* f = FightSet();
    if (f && tl.during(2380, 2490)) {
        f->Irel.alpha += 0.05;
        f->Irel.HeadNum = 1;
        f->Irel.BodyNum = 1;
    }
    if (tl.at(2380)) {
        Play(Snd_BoneRise);
        SidePair(Colors::Cyan, 4);
        bone1 = SilentSword(45);
        bone2 = SilentSword(-45);
    }
    if (tl.at(2400)) {
        Play(Snd_BoneRise);
        MakeBone({.at = {-20, 320}, .speed = {7, 0}, .spin = 7, .halfLength = 57, .masked = false});
        MakeBone({.at = {660, 320},
                  .color = Colors::Cyan,
                  .speed = {-7, 0},
                  .spin = -7,
                  .halfLength = 57,
                  .masked = false});
    }
    if (tl.every(5, 2400, 2410)) {
        // k is 0, 1, 2, so the rows step inward: the upper ones at y 260, 270, 280, the lower ones
        // at 380, 370, 360, with 80 pixels left between the innermost. They have no speed; their
        // ids are kept so that ClearMovement1 can release them.
        double k = tl.since(2400) / 5;
        Shake();
        Play(Snd_Impact);
        for (auto [bx, by] : {std::pair{220.0, 260 + 10 * k},
                              {420.0, 260 + 10 * k},
                              {220.0, 380 - 10 * k},
                              {420.0, 380 - 10 * k}})
            bone1s.push_back(MakeBone({.at = {bx, by}, .angle = 90, .halfLength = 95}));
    }
    if (tl.at(2460) || tl.at(2570) || tl.at(2670)) Shake();
    if (f && tl.during(2490, 2600)) {
        f->HESK.x = 320;
        f->HESK.alpha += 0.05;
        f->HESK.Bone1 += 0.05;
        f->HESK.HeadNum = 10;
        f->HESK.Hand1Num = 2;
    }
    if (tl.at(2490)) {
        // A fireAfter of 600 would run out at 3090, well past the clear at 2830, so these two only
        // hang at the sides. The second is silent, so the pair is heard once.
        bone3 = MakeOB(
            {.from = {-20, 320}, .angle = 90, .to = {170, 320}, .toAngle = 90, .ease = 8, .fireAfter = 600});
        bone4 = MakeOB({.from = {660, 320},
                        .angle = -90,
                        .to = {470, 320},
                        .toAngle = -90,
                        .ease = 8,
                        .fireAfter = 600,
                        .sound = false,
                        .fire = false});
        MakeBoneWall({.at = {247.5, 320}, .angle = -90, .scale = {30, 36.25}, .warn = 30, .hold = 30});
    }
    if (tl.at(2530))
        MakeBoneWall({.at = {392.5, 320}, .angle = 90, .scale = {30, 36.25}, .warn = 30, .hold = 30});
    if (f && tl.during(2600, 2700)) {
        f->Zenk.alpha += 0.05;
        f->Zenk.HeadNum = 4;
        f->Zenk.BodyNum = 0;
        f->Zenk.x = 170;
    }
    if (tl.at(2600)) CornerBlasters(-20, 170, 8, 50);
    if (tl.at(2610)) CornerBlasters(-10, 180, 8, 50);
    if (tl.at(2620)) CornerBlasters(-30, 160, 8, 50);
    if (tl.every(20, 2700, 2800)) Camera_Shake(5, 5, 15);
    if (tl.during(2700, 2800)) {
        // 0.4 spread over 70 frames tops up the veil's 0.6 to 1. The blend goes from black to
        // white in the same time, 127.5 at 2735, and min holds it at 255 after 2770.
        FadeCover(Top, 0.4 / 70);
        if (qv::Instance* cover = game().find(Top))
            cover->blend = Grey(std::min(255.0, tl.since(2700) * 255 / 70));
    }
}

// What the first movement leaves on the field goes before the second begins.
void Wave_P2::ClearMovement1() {
    for (int* id : {&bone1, &bone2, &bone3, &bone4}) Release(*id);
    for (int& id : bone1s) Release(id);
    // Slams collects its own comb in this list from 2920 and walks all of it at 3030, so no old
    // ids may remain.
    bone1s.clear();
}

}  // namespace quorvane
