// Phase 2, frames 7400 to 8599 (and the fade's last step at 8600): a circle of blasters around
// the arena, a run over floor bones and sliding platforms while three rings of bones burst open,
// Irel's fire and a ladder of swords, swaying bones, Zenk's orange bars, a second circle, black.
#include <cmath>
#include <vector>

#include "core/catalogue.hpp"
#include "core/globals.hpp"
#include "p2_shapes.hpp"
#include "projectiles/bone.hpp"
#include "projectiles/factory.hpp"
#include "puppets/enemies.hpp"
#include "runtime/game.hpp"
#include "soul/arena.hpp"
#include "soul/plateform.hpp"
#include "wave_p2.hpp"

namespace quorvane {

namespace {

using namespace p2;

constexpr double kRadians = 3.14159265358979323846 / 180;
constexpr double kRingsStop = 7900;

// A blaster on the circle of radius 170 around the arena's centre, at 2·t degrees, firing inward.
void CircleBlaster(double t) {
    double theta = 2 * t * kRadians;
    MakeOB({.from = {-20, -20},
            .to = {320 + 170 * std::cos(theta), 320 - 170 * std::sin(theta)},
            .toAngle = std::fmod(2 * t - 90, 360),
            .ease = 8,
            .fireAfter = 60});
}

void Platform(double x, double y, double angle, double speed) {
    if (auto* p = qv::game().find<Obj_Plateform>(CreatePlateform(x, y, angle))) p->xspeed = speed;
}

// A base bone that eases to `length` by 1/10 from the length it is created with.
int GrowingBase(double x, double y, double angle, double vx, double from, double length) {
    int id = BaseBone({.at = {x, y}, .angle = angle, .speed = {vx, 0}, .halfLength = from});
    if (auto* bone = qv::game().find<Obj_Bone>(id)) {
        bone->yscale_mode = 2;
        bone->SetToYscale(length, 10, 0);
    }
    return id;
}

// n unmasked bones at one point, turned step, 2·step, ... n·step: the ring before it opens.
void Ring(std::vector<int>& ring, double& radius, double cx, double cy, int n, double step, double length) {
    ring.clear();
    radius = 0;
    for (int i = 1; i <= n; ++i)
        ring.push_back(MakeBone({.at = {cx, cy}, .angle = step * i, .halfLength = length, .masked = false}));
    Shake();
}

// One frame of a ring opening: it widens by 3, and each bone turns and stands on it, pointing out.
void OpenRing(const std::vector<int>& ring, double& radius, double cx, double cy, double turn) {
    radius += 3;
    for (int id : ring) {
        auto* bone = qv::game().find<Obj_Bone>(id);
        if (!bone) continue;
        bone->_angle = bone->rotation = bone->rotation + turn;
        double out = (bone->rotation + 90) * kRadians;
        bone->_x = bone->x = cx + radius * std::cos(out);
        bone->_y = bone->y = cy - radius * std::sin(out);
    }
}

// Bones that sway sideways and go after 120 frames wherever they are.
void SideSway(double x, double y, qv::Color colour, double vy, double sway, double length) {
    SwayingBone({.at = {x, y}, .angle = 90, .color = colour, .speed = {0, vy}, .halfLength = length},
                {.axis = SwayArgs::Sideways, .speed = sway, .range = 140, .lives = 120});
}

// Irel's fire flickers between two frames, her head with it.
void Flicker(const Timeline& tl, Puppet& irel) {
    if (tl.every(4, 7900, 8100, 0)) {
        irel.HeadNum = 9;
        irel.FireNum2 = 1;
    }
    if (tl.every(4, 7900, 8100, 2)) {
        irel.HeadNum = 10;
        irel.FireNum2 = 2;
    }
}

}  // namespace

void Wave_P2::Movement4(const Timeline& tl) {
    GameRecords& rec = Records(*this);
    if (!tl.during(7400, 8600)) return;
    Obj_Enemy_5* f = FightSet();
    Obj_Arena_Arena* arena = CurrentArena();
    qv::Instance* cover = game().find(Top);

    // 7400-7540: HESK alone, and the first circle of blasters.
    if (tl.at(7400)) {
        if (f) {
            f->Zenk.alpha = 0;
            f->Irel.alpha = 0;
            f->HESK.alpha = 1;
        }
        bone1s.clear();
    }
    if (tl.during(7400, 8350)) {
        FadeCover(Top, -0.18);
        if (f && tl.every(6, 7400, 8350, 0)) f->HESK.HeadNum = 13;
        if (f && tl.every(6, 7400, 8350, 3)) f->HESK.HeadNum = 14;
    }
    if (tl.every(5, 7400, 7500) || tl.at(7510) || tl.at(7520) || tl.at(7530) || tl.at(7540))
        CircleBlaster(tl.t());

    // 7600-7900: the soul hops over floor bones and along platforms while the rings burst.
    if (tl.at(7600)) {
        rec.Player.SetState(Colors::Blue, true);
        rec.Player.Slam(0, true);
        if (arena) arena->Resize(300, 125);
    }
    if (tl.every(2, 7610, 7860)) {
        BaseBone({.at = {500, 377}, .speed = {-5, 0}, .halfLength = 5});
        BaseBone({.at = {175, 400}, .angle = -90, .speed = {0, -5}, .halfLength = 5});
    }
    if (tl.at(7620)) Platform(500, 340, 0, -5);
    if (tl.at(7625)) BaseBone({.at = {500, 377}, .speed = {-8, 0}, .halfLength = 20});
    if (tl.at(7632)) Platform(500, 320, 0, -5);
    if (tl.at(7635)) bone1 = GrowingBase(500, 262, 180, -5, 57, 57);
    if (tl.at(7650)) {
        MakeBone({.at = {500, 320},
                  .angle = 90,
                  .color = Colors::Cyan,
                  .speed = {-3, 0},
                  .spin = 3,
                  .halfLength = 2});
        Platform(500, 330, 0, -5);
    }
    if (tl.at(7660)) {
        if (auto* bone = game().find<Obj_Bone>(bone1)) bone->SetToYscale(5, 4, 0);
        Ring(bone1s, bone1temp, 220, 220, 10, 36, 5);
        Platform(500, 310, 0, -4);
    }
    if (tl.at(7680)) Platform(500, 330, 10, -4);
    if (tl.at(7690)) Ring(bone2s, bone2temp, 420, 200, 10, 36, 5);
    if (tl.at(7720)) {
        Platform(500, 310, 0, -4);
        BaseBone({.at = {500, 377}, .speed = {-8, 0}, .halfLength = 30});
    }
    if (tl.at(7730)) {
        BaseBone({.at = {500, 377}, .speed = {-8, 0}, .halfLength = 30});
        bone2 = GrowingBase(500, 262, 180, -5, 20, 57);
    }
    if (tl.at(7740)) Ring(bone3s, bone3temp, 120, 520, 20, 18, 10);
    if (tl.at(7750)) {
        PlaySound(Snd_SoulTurn, 1);
        if (auto* bone = game().find<Obj_Bone>(bone2)) bone->color = Colors::Cyan;
    }
    if (tl.at(7780)) {
        Platform(500, 340, 0, -4);
        MakeBone({.at = {500, 320}, .speed = {-3, 0}, .spin = -3, .halfLength = 30});
    }
    if (tl.at(7820)) Platform(500, 320, 0, -3);

    // 7900-8100: Irel's fire and the ladder of crossed swords, swaying bones, Zenk's bars.
    if (tl.at(7900)) rec.Player.SetState(Colors::Red, true);
    if (tl.during(7900, 8000)) {
        if (arena) arena->Resize(155, 125);
        if (f) {
            Puppet& irel = f->Irel;
            irel.alpha += 0.05;
            irel.Firealpha += 0.05;
            irel.Hand1Num = 0;
            irel.Hand2Num = 1;
            if (tl.every(4, 7900, 8000)) irel.FireNum1 += 1;
            Flicker(tl, irel);
        }
    }
    if (tl.every(5, 7900, 7920)) {
        double row = 260 + 8 * tl.since(7900);
        DrivingSword(320, row, 45, 30);  // only this one of the pair swings Irel
        Sword(320, row, -45, 30);
    }
    if (tl.at(8000)) {
        for (double by : {200.0, 420.0})
            for (double bx : {220.0, 210.0}) SideSway(bx, by, Colors::White, 0.2, 0.03, 95);
        for (double by : {220.0, 440.0})
            for (double bx : {420.0, 430.0}) SideSway(bx, by, Colors::White, -0.2, -0.03, 95);
        SideSway(195, 320, Colors::Cyan, 0, 0.03, 57);
        SideSway(445, 320, Colors::Cyan, 0, -0.03, 57);
    }
    if (f && tl.during(8000, 8100)) {
        f->Irel.alpha -= 0.05;
        Flicker(tl, f->Irel);
        Puppet& zenk = f->Zenk;
        zenk.alpha += 0.05;
        zenk.BodyNum = 2;
        zenk.Hand1Num = 1;
        zenk.Hand2Num = 2;
        zenk.Actalpha = zenk.alpha;
        Pose(tl, zenk, {{8000, 14}, {8010, 15}, {8020, 16}});
    }
    if (tl.at(8020)) {
        MakeBone(
            {.at = {320, 220}, .angle = 90, .color = Colors::Orange, .speed = {0, 5}, .halfLength = 72.5});
        MakeBone(
            {.at = {320, 420}, .angle = 90, .color = Colors::Orange, .speed = {0, -5}, .halfLength = 72.5});
    }

    // 8100-8600: Zenk leaves, the second circle, and the fade to black.
    if (f && tl.during(8100, 8350)) {
        f->Zenk.alpha -= 0.05;
        f->Zenk.Actalpha = f->Zenk.alpha;
    }
    if (tl.every(5, 8100, 8300)) CircleBlaster(tl.t());
    if (tl.during(8350, 8600)) {
        if (cover) cover->blend = Colors::Black;
        FadeCover(Top, 0.05);  // on 8350 outweighed by the -0.18 above: the sum is clamped once
    }

    // The rings open after everything else of the frame, until they stop for good.
    if (tl.during(7660, kRingsStop)) OpenRing(bone1s, bone1temp, 220, 220, 3);
    if (tl.during(7690, kRingsStop)) OpenRing(bone2s, bone2temp, 420, 200, -3);
    if (tl.during(7740, kRingsStop)) OpenRing(bone3s, bone3temp, 120, 520, 3);
}

}  // namespace quorvane
