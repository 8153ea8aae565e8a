// Phase 2, frames 5560 to 7399 (and the flash's last step at 7400): pendulum bones under a dark
// veil, the arena sliding right, a run through a scrolling world with the left wall as the floor,
// the members' return, and volleys of beams that leave one gap, each with a slam.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "assets/sound_ids.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/soul_base.hpp"
#include "p2_shapes.hpp"
#include "projectiles/blaster.hpp"
#include "projectiles/bone.hpp"
#include "projectiles/factory.hpp"
#include "puppets/enemies.hpp"
#include "runtime/game.hpp"
#include "soul/arena.hpp"
#include "soul/plateform.hpp"
#include "wave_p2.hpp"
#include "waves/backdrop.hpp"

namespace quorvane {

namespace {

using namespace p2;

// Two pendulums swinging in from the sides, gone after 200 frames wherever they are.
void Pendulums(double leftX, double rightX) {
    for (auto [x, angle, sign] : {std::tuple{leftX, 20.0, 1.0}, {rightX, -20.0, -1.0}})
        if (auto* bone =
                qv::game().find<Obj_Bone>(MakeBone({.at = {x, 320}, .angle = angle, .halfLength = 57}))) {
            // The sign mirrors the second bone's lean and both of its movements, so the pair
            // swings towards each other.
            bone->SetMovement(1, 0.03 * sign, 210);
            bone->SetMovement(3, -0.015 * sign, 40);
            bone->RemoveTime = 200;
        }
}

// The bones start 100 either side of x 320 and close at 3 a frame each, so they meet on it after
// about 33 frames.
void CyanPair() {
    Play(Snd_BoneRise);
    MakeBone({.at = {220, 320}, .color = Colors::Cyan, .speed = {3, 0}, .halfLength = 57});
    MakeBone({.at = {420, 320}, .color = Colors::Cyan, .speed = {-3, 0}, .halfLength = 57});
}

// A bone that grows from nothing about its middle.
int Grown(double x, double y, double angle, double spin, double length) {
    int id = MakeBone({.at = {x, y}, .angle = angle, .spin = spin});
    if (auto* bone = qv::game().find<Obj_Bone>(id)) {
        bone->yscale_mode = 2;
        bone->SetToYscale(length, 10, 0);
    }
    // Callers keep the id, not the pointer: bone1 to bone5 are looked up again many frames later,
    // when the bone may be gone.
    return id;
}

void Platform(double x, double y, double angle, double speed) {
    if (auto* p = qv::game().find<Obj_Plateform>(CreatePlateform(x, y, angle))) p->xspeed = speed;
}

// Replaces the speed instead of adding to it, and does nothing if the bone no longer exists.
void Push(int bone, double vx, double vy) {
    if (auto* b = qv::game().find<Obj_Bone>(bone)) {
        b->xspeed = vx;
        b->yspeed = vy;
    }
}

// Four small silent beams among x 260 .. 380; the k-th place, drawn anew each time, stays free.
void GapVolley(double fireAfter) {
    // With k = 2 the place at x 290 stays empty and the beams stand at 260, 320, 350 and 380. k is
    // a double, but whole numbers this small compare exactly with i.
    double k = RandomWhole(1, 5);
    for (int i = 1; i <= 5; ++i) {
        if (i == k) continue;
        double x = 320 + 30 * (i - 3);
        Small(MakeOB({.from = {x, -20},
                      .to = {x, 170},
                      .ease = 8,
                      .fireAfter = fireAfter,
                      .sound = false,
                      .fire = false}));
    }
}

// A beam volley with a slam and a side blaster at height y.
void SlamVolley(double slam, double y, double fireAfter) {
    // Callers pair slam 180 with y 280 and slam 0 with y 360, so the side beam lies above or below
    // the arena's middle at 320 to match the slam.
    CurrentRecords().Player.Slam(slam, true);
    GapVolley(fireAfter);
    MakeOB({.from = {-20, y}, .angle = 90, .to = {170, y}, .toAngle = 90, .ease = 8, .fireAfter = fireAfter});
}

// One call covers only part of the way, so it has to run on each frame of a window. The targets
// come in the order Zenk, Irel, HESK.
void EaseMembers(Obj_Enemy_5& f, double zenk, double irel, double hesk) {
    f.Zenk.x = Lerp(f.Zenk.x, zenk, 10);
    f.Irel.x = Lerp(f.Irel.x, irel, 10);
    f.HESK.x = Lerp(f.HESK.x, hesk, 10);
}

// Without the set f, the backdrop and the arena are still prepared. Zenk's x is not set here, so
// Zenk stays where the earlier frames left it.
void DimStage(Obj_Enemy_5* f) {
    Obj_BG* bg = CurrentBackdrop();
    if (bg) {
        bg->Grad1alpha = bg->Grad2alpha = 0;
        bg->P2 = false;
    }
    RemoveDriftingPieces();
    if (f) {
        f->Zenk.HeadNum = 11;
        f->Zenk.BodyNum = 0;
        f->Zenk.Hand1Num = 0;
        f->Zenk.Hand2Num = 0;
        f->Zenk.alpha = 1;
        f->Irel.x = 320;
        f->Irel.alpha = 1;
        f->Irel.OBalpha = 0.7;
        f->HESK.HeadNum = 0;
        f->HESK.Hand1Num = 1;
        f->HESK.x = 470;
        f->HESK.alpha = 1;
        f->HESK.Bone1 = 0;
        f->Vosk.alpha = 0;
    }
    if (Obj_Arena_Arena* arena = CurrentArena()) arena->ResizeImmediate(155, 125);
}

// The members come back from the right, the backdrop returns, the right wall becomes the floor.
void ReturnStage(Obj_Enemy_5* f) {
    if (f) {
        Puppet& z = f->Zenk;
        z.HeadNum = 12;
        z.BodyNum = 2;
        z.Hand1Num = 1;
        z.Hand2Num = 1;
        z.alpha = 1;
        // Zenk, Irel and HESK start at 960, 810 and 1110, each exactly 640 right of the targets
        // 320, 170 and 470 that Movement3 eases them to. Change a start and its target together to
        // keep the formation.
        z.x = 960;
        Puppet& i = f->Irel;
        i.HeadNum = 8;
        i.BodyNum = 0;
        i.Hand1Num = 1;
        i.Hand2Num = 3;
        i.Bonealpha = 0;
        i.alpha = 1;
        i.x = 810;
        i.OBalpha = 0;
        Puppet& h = f->HESK;
        h.HeadNum = 9;
        h.Hand1Num = 3;
        h.Bone1 = 1;
        h.alpha = 1;
        h.x = 1110;
    }
    if (Obj_BG* bg = CurrentBackdrop()) {
        bg->P2 = true;
        bg->Grad1 = true;
        bg->Grad1c = Colors::Cyan;
        bg->Grad1y = 0;
        bg->Grad1alpha = 0;
        bg->Grad2 = true;
        bg->Grad2c = Colors::Yellow;
        bg->Grad2y = 0;
        bg->Grad2alpha = 0;
    }
    CurrentRecords().Player.Dir(90, true, false);
}

}  // namespace

void Wave_P2::Movement3(const Timeline& tl) {
    GameRecords& rec = Records(*this);
    if (!tl.during(5560, 7400)) return;
    // The set, the arena and the cover are fetched anew each frame and may be null, so each use
    // below is guarded.
    Obj_Enemy_5* f = FightSet();
    Obj_Arena_Arena* arena = CurrentArena();
    qv::Instance* cover = game().find(Top);

    // 5560-5930: the dim stage, pendulums and the narrow fall.
    if (tl.at(5560)) DimStage(f);
    if (tl.during(5560, 5600)) {
        // Runs from 255 at 5560 down to 15 at 5600, as the window includes its last frame. More
        // than 42 frames at this rate would take the grey below zero.
        if (cover) cover->blend = Grey(255 - 6 * tl.since(5560));
        FadeCover(Top, -0.06, 0.7);
    }
    // Each pair lives 200 frames and a new one comes every 60, so all three overlap from 5720 to
    // 5800.
    if (tl.at(5600) || tl.at(5720)) Pendulums(100, 540);
    if (tl.at(5660)) Pendulums(120, 560);
    if (tl.at(5630) || tl.at(5690) || tl.at(5750)) CyanPair();
    if (tl.at(5810)) {
        Play(Snd_BoneRise);
        Cross({.at = {520, 320}, .speed = {-3, 0}, .spin = 3, .halfLength = 57});
    }
    if (arena && tl.during(5810, 5840)) arena->x = Lerp(arena->x, 470, 10);
    if (tl.at(5840)) {
        // The walls stand at 470 ∓ 77.5, the side edges of the 155 wide arena at the place it is
        // still easing towards.
        MakeBoneWall({.at = {392.5, 320}, .angle = -90, .scale = {15, 10}, .warn = 20, .hold = 70});
        SilentWall({.at = {547.5, 320}, .angle = 90, .scale = {15, 10}, .warn = 20, .hold = 70});
    }
    if (tl.every(20, 5840, 5930))
        for (double sign : {1.0, -1.0})
            if (auto* bone =
                    game().find<Obj_Bone>(MakeBone({.at = {470, 220}, .speed = {0, 2}, .halfLength = 5}))) {
                bone->SetMovement(1, 0.03 * sign, 40);
                bone->spawntimer = tl.t();  // the two weave in the phase of the timeline
            }

    // 6000-6500: the run, the soul held near x 420 with the left wall as its floor.
    if (tl.at(6000)) {
        if (arena) arena->Resize(640, 125);
        rec.Player.SetState(Colors::Blue, true);
        rec.Player.Dir(-90, true, false);
    }
    if (arena && tl.during(6000, 6060)) arena->x = Lerp(arena->x, 320, 10);
    if (tl.during(6000, 6500)) {
        // The step itself grows by 0.8 a frame, so after 50 frames a member has gone 1020 to the
        // left. Frame 6500 still belongs to this window and subtracts 400, so ReturnStage must
        // come after it to set the new places.
        if (f)
            for (Puppet* member : {&f->Zenk, &f->Irel, &f->HESK}) member->x -= 0.8 * tl.since(6000);
        if (SoulBase* soul = CurrentSoul()) soul->x = Lerp(soul->x, 420, 3);
    }
    // Upper and lower walls alternate every 60 frames, which is the 30 of warning plus the 30 of
    // hold.
    if (tl.at(6060) || tl.at(6180))
        MakeBoneWall({.at = {320, 262}, .angle = 180, .scale = {65, 30}, .warn = 30, .hold = 30});
    if (tl.at(6120) || tl.at(6240))
        MakeBoneWall({.at = {320, 377}, .scale = {65, 30}, .warn = 30, .hold = 30});
    if (tl.every(3, 6300, 6400)) {
        // The bones reach 90 either way from y 210 and 430, which leaves a gap from 300 to 340.
        // The sine moves both alike, so the gap keeps its height of 40 while its middle drifts
        // between 290 and 350.
        double wave = 30 * std::sin(0.03 * tl.t());
        MakeBone({.at = {-30, 210 + wave}, .speed = {9, 0}, .halfLength = 90});
        MakeBone({.at = {-30, 430 + wave}, .speed = {9, 0}, .halfLength = 90});
    }
    if (tl.at(6430) || tl.at(6440) || tl.at(6450) || tl.at(6460)) SwordAtSoul(90 + RandomWhole(-10, 10), 40);

    // 6500-7000: the members' return under a lifting veil; platforms, a cross and long bars.
    if (tl.at(6500)) ReturnStage(f);
    if (tl.during(6500, 7000)) {
        if (Obj_BG* bg = CurrentBackdrop()) {
            // ReturnStage set both to 0, so they are full after 20 frames, and min holds them at 1
            // for the rest of the window.
            bg->Grad1alpha = std::min(1.0, bg->Grad1alpha + 0.05);
            bg->Grad2alpha = std::min(1.0, bg->Grad2alpha + 0.05);
        }
        FadeCover(Top, -0.04);
        if (f) EaseMembers(*f, 320, 170, 470);
    }
    if (tl.at(6530)) {
        rec.Player.Dir(0, true, false);
        // Warning and hold end at 6530 + 30 + 440 = 7000, the frame the arena narrows. Until then
        // the platforms at y 340 pass above these bones.
        MakeBoneWall({.at = {320, 377}, .scale = {65, 10}, .warn = 30, .hold = 440});
        Platform(700, 340, 0, -1.5);
    }
    if (tl.every(30, 6600, 6900)) {
        MakeBone({.at = {480, 220}, .speed = {0, 3}, .halfLength = 5});
        MakeBone({.at = {450, 420}, .speed = {0, -3}, .halfLength = 5});
        MakeBone({.at = {420, 220}, .speed = {0, 3}, .halfLength = 5});
    }
    if (tl.at(6660)) {
        // Two bones at right angles with the same centre and spin make a turning cross. They stay
        // separate objects, so both need the same push at 7000 or the cross comes apart.
        bone1 = Grown(320, 320, 0, 2, 40);
        bone2 = Grown(320, 320, 90, 2, 40);
    }
    if (tl.at(6740)) bone3 = Grown(200, 220, 0, 0, 100);
    if (tl.at(6745)) bone4 = Grown(180, 420, 0, 0, 100);
    if (tl.at(6750)) bone5 = Grown(160, 220, 0, 0, 100);
    if (tl.at(6900)) {
        Platform(-60, 340, 0, 2);
        // Bones 3 and 5 stand at the top and leave upwards, bone 4 stands at the bottom and leaves
        // downwards.
        Push(bone3, 0, -3);
        Push(bone5, 0, -3);
        Push(bone4, 0, 3);
    }

    // 7000-7400: volleys with a gap, each with a slam, and a short white flash.
    if (tl.at(7000)) {
        if (arena) arena->Resize(155, 125);
        Push(bone1, 3, 0);
        Push(bone2, 3, 0);
        SlamVolley(180, 280, 90);
    }
    // On frame 7000 the window above also runs, with the old targets; this later call then starts
    // the change of places.
    if (f && tl.during(7000, 7300)) EaseMembers(*f, 170, 470, 320);
    if (tl.at(7120)) {
        SlamVolley(0, 360, 60);
        if (f) f->HESK.HeadNum = 10;
    }
    if (tl.at(7200)) {
        SlamVolley(180, 280, 60);
        if (f) f->HESK.HeadNum = 11;
    }
    if (tl.at(7280)) {
        // Both diagonals pass through (320, 320), the arena's centre: 170 + 150 from the left and
        // 470 - 150 from the right.
        MakeOB(
            {.from = {-20, -20}, .angle = 45, .to = {170, 170}, .toAngle = 45, .ease = 8, .fireAfter = 50});
        MakeOB(
            {.from = {660, -20}, .angle = -45, .to = {470, 170}, .toAngle = -45, .ease = 8, .fireAfter = 50});
    }
    if (tl.at(7370)) {
        rec.Player.Slam(90, true);
        if (f) f->HESK.HeadNum = 12;
    }
    if (tl.at(7375)) rec.Player.Slam(-90, true);
    if (tl.at(7380)) {
        rec.Player.Slam(0, true);
        rec.Player.SetState(Colors::Red, true);
    }
    if (tl.during(7395, 7400)) {
        // The cover still has the dark grey of frame 5600, so it must turn white before it is
        // raised.
        if (cover) cover->blend = Colors::White;
        FadeCover(Top, 0.18);
    }
}

}  // namespace quorvane
