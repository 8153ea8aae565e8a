// Phase 2, frames 4200 to 5559: gravity toward the ceiling under a sinking platform, a small
// square boxed in by walls, the ghost of Vosk beside Zenk, diagonal walls round a spinning bar,
// gravity toward the left wall, a circle of swords, blasters from three sides and a white-out.
#include <algorithm>
#include <cmath>

#include "assets/sound_ids.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "p2_shapes.hpp"
#include "projectiles/bone.hpp"
#include "projectiles/factory.hpp"
#include "projectiles/projectile.hpp"
#include "puppets/enemies.hpp"
#include "runtime/game.hpp"
#include "soul/arena.hpp"
#include "soul/plateform.hpp"
#include "wave_p2.hpp"

namespace quorvane {

namespace {

using namespace p2;

constexpr double kGhostAlpha = 0.7;  // Vosk never shows more than a ghost

void ResizeArena(double w, double h) {
    if (Obj_Arena_Arena* a = CurrentArena()) a->Resize(w, h);
}

// Walls rising from all four sides of the small square; only the right one sounds, so a box
// sounds once. Heights are given right, left, bottom, top.
void WallBox(double warn, double hold, double right, double left, double bottom, double top) {
    MakeBoneWall({.at = {387, 320}, .angle = 90, .scale = {13, right}, .warn = warn, .hold = hold});
    SilentWall({.at = {252, 320}, .angle = -90, .scale = {13, left}, .warn = warn, .hold = hold});
    SilentWall({.at = {320, 387}, .scale = {13, bottom}, .warn = warn, .hold = hold});
    SilentWall({.at = {320, 252}, .angle = 180, .scale = {13, top}, .warn = warn, .hold = hold});
}

// The pair that runs along the left wall while gravity points there.
void LeftWallPair() {
    // One hangs from the right wall and the other stands on the left, which is the floor here.
    // They come from opposite ends and pass at y 320 after about 33 frames, so the soul has to
    // clear the short one without rising into the long one.
    BaseBone({.at = {377, 220}, .angle = 90, .speed = {0, 3}, .halfLength = 35});
    BaseBone({.at = {262, 420}, .angle = -90, .speed = {0, -3}, .halfLength = 5});
}

// Floor and ceiling bones from both sides, with a low floor and a deep ceiling.
void FloorAndCeiling() {
    // With halfLengths of 5 and 33 the bones take 10 and 66 of the 115 pixels between y 262 and
    // 377, leaving 39 to pass through.
    BaseBone({.at = {220, 377}, .speed = {3, 0}, .halfLength = 5});
    BaseBone({.at = {220, 262}, .angle = 180, .speed = {3, 0}, .halfLength = 33});
    BaseBone({.at = {420, 377}, .speed = {-3, 0}, .halfLength = 5});
    BaseBone({.at = {420, 262}, .angle = 180, .speed = {-3, 0}, .halfLength = 33});
}

Obj_Bone* TheBar(const Wave_P2& w) {
    return w.game().find<Obj_Bone>(w.bone1);
}

// 4200-4410: gravity toward the ceiling, under a platform sinking into the arena upside down.
void Ceiling(Wave_P2& w, const Timeline& tl, Obj_Enemy_5* f) {
    GameRecords& rec = Records(w);
    if (tl.at(4200)) {
        if (f) f->Irel.HeadNum = 6;
        // Gravity turns to 180 in the same frame as the arena's rotation goes back to 0, so no
        // frame shows one change without the other.
        rec.Player.Dir(180, true, false);
        if (Obj_Arena_Arena* a = CurrentArena()) {
            a->x = 320;
            a->rotation = 0;
        }
        ResizeArena(400, 125);
        // Rises at 4230 and holds for 470 frames, up to the first box of walls at 4700.
        MakeBoneWall({.at = {320, 262}, .angle = 180, .scale = {40, 10}, .warn = 30, .hold = 470});
        // The id goes into bone1, through which the platform is moved below and released at 4410.
        // It starts above the ceiling, at y 240, and sinks toward 290.
        w.bone1 = CreatePlateform(320, 240, 180);
        // Two triplets start 20 pixels outside the arena's span of 120 to 520, and their leading
        // bones meet in the middle after about 37 frames. The cyan bone is a little longer than
        // its neighbours, so it shows above them.
        BaseBone({.at = {100, 377}, .speed = {6, 0}, .halfLength = 30});
        BaseBone({.at = {90, 377}, .color = Colors::Cyan, .speed = {6, 0}, .halfLength = 35});
        BaseBone({.at = {80, 377}, .speed = {6, 0}, .halfLength = 30});
        BaseBone({.at = {540, 377}, .speed = {-6, 0}, .halfLength = 30});
        BaseBone({.at = {550, 377}, .color = Colors::Cyan, .speed = {-6, 0}, .halfLength = 35});
        BaseBone({.at = {560, 377}, .speed = {-6, 0}, .halfLength = 30});
    }
    if (tl.during(4200, 4400))
        if (auto* p = w.game().find<Obj_Plateform>(w.bone1)) p->_y = Lerp(p->_y, 290, 10);
    if (tl.at(4230) || tl.at(4235) || tl.at(4240)) {
        BaseBone({.at = {100, 377}, .speed = {6, 0}, .halfLength = 25});
        BaseBone({.at = {540, 262}, .angle = 180, .speed = {-6, 0}, .halfLength = 25});
    }
    if (tl.at(4300))
        MakeOB({.from = {-20, 300}, .angle = 90, .to = {80, 300}, .toAngle = 90, .ease = 8, .fireAfter = 60});
    if (tl.at(4340)) MakeOB({.from = {320, -20}, .to = {320, 170}, .ease = 8, .fireAfter = 60});
    if (tl.at(4410)) {
        WaveBase::Release(w.bone1);
        rec.Player.Slam(0, true);
        ResizeArena(125, 125);
    }
}

// 4470-4760: the small square: short bones, swords, and boxes of walls.
void Square(const Timeline& tl, Obj_Enemy_5* f) {
    if (tl.at(4470)) Cross({.at = {200, 320}, .speed = {4, 0}, .spin = -4, .halfLength = 57});
    if (tl.at(4500) || tl.at(4520) || tl.at(4560))
        BaseBone({.at = {200, 377}, .speed = {3, 0}, .halfLength = 10});
    if (tl.at(4560)) BaseBone({.at = {200, 262}, .angle = 180, .speed = {3, 0}, .halfLength = 30});
    if (tl.at(4610)) {
        // Different speeds, same arrival: 90 pixels at 3 and 150 pixels at 5 both take 30 frames,
        // so the two pairs close on x 320 together at 4640, each with a gap of 31 pixels between
        // its halves.
        BaseBone({.at = {230, 377}, .speed = {3, 0}, .halfLength = 21});
        BaseBone({.at = {230, 262}, .angle = 180, .speed = {3, 0}, .halfLength = 21});
        BaseBone({.at = {470, 377}, .speed = {-5, 0}, .halfLength = 21});
        BaseBone({.at = {470, 262}, .angle = 180, .speed = {-5, 0}, .halfLength = 21});
    }
    if (tl.at(4630) || tl.at(4650)) Sword(320, 320, RandomWhole(-30, 30), 30);
    if (f && tl.during(4700, 4720)) {
        f->HESK.alpha -= 0.05;
        f->HESK.Bone1 -= 0.05;
        f->Zenk.alpha -= 0.05;
        f->Irel.HeadNum = 7;
        f->Irel.Hand2Num = 4;
    }
    if (tl.at(4700)) {
        // Right and bottom are the higher walls in this box, left and top in the next, and in the
        // third all are equal, so the open spot shifts across the middle and then back to it. A
        // box is called only once the last has held: 4700 + 10 + 10 = 4720, then 4725.
        WallBox(10, 10, 24.5, 20.5, 24.5, 20.5);
        CurrentRecords().Player.SetState(Colors::Red, true);
    }
    if (tl.at(4725)) WallBox(10, 10, 20.5, 24.5, 20.5, 24.5);
    if (tl.at(4750)) {
        if (f) {
            f->Irel.Hand1Num = 0;
            f->Irel.Bonealpha = 0;
        }
        // With the pair at 4755 this makes a star of four swords through the middle, firing at
        // 4780 and 4785; only the first of each pair drives Irel.
        DrivingSword(320, 320, 0, 30);
        Sword(320, 320, 90, 30);
        WallBox(10, 20, 17, 17, 17, 17);
    }
    if (tl.at(4755)) {
        DrivingSword(320, 320, 45, 30);
        Sword(320, 320, -45, 30);
    }
    if (tl.every(2, 4760, 4765))
        AimedBlaster(
            {.from = {-20, -20}, .to = {320 + RandomWhole(-30, 30), 170}, .ease = 8, .fireAfter = 35});
}

// 4800-4930: Vosk's ghost comes in; diagonal walls round a bar that spins up and down.
void SpinningBar(Wave_P2& w, const Timeline& tl, Obj_Enemy_5* f) {
    if (f && tl.during(4800, 4900)) {
        f->Irel.alpha -= 0.05;
        Puppet& zenk = f->Zenk;
        zenk.alpha += 0.05;
        zenk.HeadNum = 10;
        zenk.BodyNum = 0;
        zenk.Hand1Num = 0;
        zenk.Hand2Num = 0;
        // Steps of 0.03 from 0 reach the cap in 24 frames, and min holds the ghost there for the
        // rest of the window.
        f->Vosk.alpha = std::min(f->Vosk.alpha + 0.03, kGhostAlpha);
    }
    if (tl.at(4800)) {
        for (double theta : {45, 135, 225, 315}) {
            // y is subtracted because it grows downward: 45 degrees gives about (390.7, 249.3),
            // the upper right corner. theta + 90 then makes the wall grow toward the middle, as in
            // WallBox, where the right wall, at theta 0, has angle 90. One loud wall speaks for
            // all four.
            double rad = theta * 3.14159265358979323846 / 180;
            double x = 320 + 100 * std::cos(rad), y = 320 - 100 * std::sin(rad);
            (theta == 45 ? MakeBoneWall : SilentWall)(
                {.at = {x, y}, .angle = theta + 90, .scale = {13, 20}, .warn = 10, .hold = 80});
        }
        // Made without a length and then grown to 90. The id stays in bone1 so that LeftWall can
        // shrink the bar at 4900 and release it at 4930.
        w.bone1 = MakeBone({.at = {320, 320}, .color = Colors::Cyan, .masked = false});
        if (Obj_Bone* bar = TheBar(w)) {
            bar->yscale_mode = 2;
            bar->SetToYscale(90, 10, 0);
        }
    }
    // The turn grows by 0.6 a frame and is held at 5 from 4839 on.
    if (tl.during(4830, 4860))
        if (Obj_Bone* bar = TheBar(w)) bar->_angle += std::min(5.0, 0.6 * tl.since(4830));
    if (tl.at(4830)) {
        Play(Snd_BoneRise);
        MakeBone({.at = {220, 320}, .color = Colors::Cyan, .speed = {4, 0}, .halfLength = 57});
    }
    if (tl.at(4850)) {
        Play(Snd_BoneRise);
        Play(Snd_SoulTurn);
        MakeBone({.at = {420, 320}, .color = Colors::Orange, .speed = {-4, 0}, .halfLength = 57});
        if (Obj_Bone* bar = TheBar(w)) bar->color = Colors::White;
    }
    // Starts at 4861 so that the bar isn't turned twice on 4860. The turn falls from 4.2 by 0.8 a
    // frame, and max stops it at 0 from 4867, where it would otherwise go backward.
    if (tl.during(4861, 4900))
        if (Obj_Bone* bar = TheBar(w)) bar->_angle += std::max(0.0, 5 - 0.8 * tl.since(4860));
    if (tl.at(4870)) {
        Play(Snd_BoneRise);
        MakeBone({.at = {220, 320}, .color = Colors::Cyan, .speed = {4, 0}, .halfLength = 57});
        MakeBone({.at = {420, 320}, .color = Colors::Orange, .speed = {-4, 0}, .halfLength = 57});
    }
}

// 4900-5220: gravity toward the left wall while Zenk and the ghost fade and HESK returns.
void LeftWall(Wave_P2& w, const Timeline& tl, Obj_Enemy_5* f) {
    GameRecords& rec = Records(w);
    if (f && tl.during(4900, 5150)) {
        f->Zenk.alpha -= 0.05;
        // Zenk's own alpha is clamped only after this step; the ghost's is never, so keep it at 0 or more.
        f->Vosk.alpha = std::clamp(f->Zenk.alpha, 0.0, kGhostAlpha);
        f->Vosk.HeadNum = 0;
        f->HESK.alpha += 0.05;
        f->HESK.Bone1 += 0.05;
        f->HESK.HeadNum = 7;
    }
    if (tl.at(4900)) {
        // The bar gets 30 frames to shrink before its release at 4930.
        if (Obj_Bone* bar = TheBar(w)) bar->SetToYscale(0, 10, 0);
        rec.Player.SetState(Colors::Blue, true);
        rec.Player.Slam(-90, true);
        LeftWallPair();
    }
    if (tl.at(4930)) WaveBase::Release(w.bone1);
    if (tl.at(4940) || tl.at(4980)) LeftWallPair();
    if (tl.at(5020)) {
        MakeOB(
            {.from = {-20, -20}, .angle = 45, .to = {170, 170}, .toAngle = 45, .ease = 8, .fireAfter = 90});
        // Two combs of eight, 10 pixels apart, start beyond both ends of the left wall, at y 430
        // to 500 and 210 to 140; their leading bones meet after about 37 frames.
        for (int i = 1; i <= 8; ++i) {
            BaseBone({.at = {262, double(420 + 10 * i)}, .angle = -90, .speed = {0, -3}, .halfLength = 20});
            BaseBone({.at = {262, double(220 - 10 * i)}, .angle = -90, .speed = {0, 3}, .halfLength = 20});
        }
    }
    if (tl.at(5050)) MakeBone({.at = {420, 320}, .color = Colors::Cyan, .speed = {-4, 0}, .halfLength = 57});
    if (tl.at(5150)) {
        if (f) f->HESK.HeadNum = 8;
        ResizeArena(155, 125);
        rec.Player.Slam(0, true);
    }
    if (tl.at(5150) || tl.at(5180)) FloorAndCeiling();
    if (tl.at(5220)) {
        BaseBone({.at = {220, 377}, .speed = {3, 0}, .halfLength = 20});
        BaseBone({.at = {420, 377}, .speed = {-3, 0}, .halfLength = 20});
    }
}

// 5250-5559: a circle of swords, blasters from three sides, the white-out.
void Circle(Wave_P2& w, const Timeline& tl, Obj_Enemy_5* f) {
    if (f && tl.during(5250, 5350)) {
        Puppet& irel = f->Irel;
        irel.alpha += 0.05;
        irel.Bonealpha += 0.05;
        irel.HeadNum = 8;
        irel.BodyNum = 0;
        irel.Hand1Num = 3;
        irel.Hand2Num = 1;
        irel.BoneNum = 1;
    }
    if (tl.at(5250) || tl.at(5270) || tl.at(5290) || tl.at(5310)) {
        // 4 * t modulo 360 gives 120, 200, 280 and 0 on the four frames, so each sword is turned
        // 80 degrees on from the last, and it fires as the next one appears. bone1 keeps only the
        // newest id.
        w.bone1 = Sword(320, 320, std::fmod(4 * tl.t(), 360), 20);
        double y = tl.at(5250) || tl.at(5290) ? 220 : 420;
        MakeBone({.at = {220, y}, .color = Colors::Cyan, .speed = {3, 0}, .halfLength = 95});
    }
    if (tl.at(5300)) Records(w).Player.SetState(Colors::Red, true);
    if (f && tl.during(5350, 5450)) {
        Puppet& zenk = f->Zenk;
        zenk.alpha += 0.05;
        zenk.HeadNum = 9;
        zenk.BodyNum = 2;
        zenk.Hand1Num = 1;
        zenk.Hand2Num = 1;
        f->Vosk.HeadNum = 2;
        f->Vosk.alpha = std::min(f->Vosk.alpha + 0.03, kGhostAlpha);
    }
    if (tl.at(5350)) {
        // These two fire at 5400, 55 pixels above and below the middle; the one from the top
        // follows at 5410 and the corners at 5440. The second is silent, so the pair is heard
        // once.
        MakeOB(
            {.from = {-20, 265}, .angle = 90, .to = {150, 265}, .toAngle = 90, .ease = 8, .fireAfter = 50});
        MakeOB({.from = {-20, 375},
                .angle = 90,
                .to = {150, 375},
                .toAngle = 90,
                .ease = 8,
                .fireAfter = 50,
                .sound = false,
                .fire = false});
    }
    if (tl.at(5360)) MakeOB({.from = {320, -20}, .to = {320, 170}, .ease = 8, .fireAfter = 50});
    if (tl.at(5410)) {
        MakeOB(
            {.from = {-20, -20}, .angle = 45, .to = {170, 170}, .toAngle = 45, .ease = 8, .fireAfter = 30});
        MakeOB(
            {.from = {660, -20}, .angle = -45, .to = {470, 170}, .toAngle = -45, .ease = 8, .fireAfter = 30});
    }
    if (tl.at(5450) || tl.at(5460) || tl.at(5470)) SwordAtSoul(RandomWhole(-30, 30), 30);
    if (qv::Instance* cover = w.game().find(w.Top); cover && tl.at(5500)) cover->blend = Colors::White;
    // 51 steps of 0.02 add up to a little over 1, enough to fill the cover even from 0.
    if (tl.during(5500, 5550)) FadeCover(w.Top, 0.02);
}

}  // namespace

void Wave_P2::Movement2b(const Timeline& tl) {
    if (!tl.during(4200, 5559)) return;
    Obj_Enemy_5* f = FightSet();
    // The order matters on 4900, which SpinningBar and LeftWall share: the first still raises Zenk
    // and the ghost, then the second lowers Zenk and sets the ghost's alpha from the result.
    Ceiling(*this, tl, f);
    Square(tl, f);
    SpinningBar(*this, tl, f);
    LeftWall(*this, tl, f);
    Circle(*this, tl, f);
}

}  // namespace quorvane
