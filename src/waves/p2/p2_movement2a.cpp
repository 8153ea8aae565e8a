// Phase 2, frames 2830 to 4199: the white-out clears onto the phase's own stage; the soul is
// slammed from side to side in the gravity mode, walls rise, combs and bars sweep through, Zenk
// heals the player once, and at the end the arena slides left and turns upside down.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "assets/sound_ids.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/soul_base.hpp"
#include "p2_shapes.hpp"
#include "projectiles/bone.hpp"
#include "projectiles/factory.hpp"
#include "projectiles/projectile.hpp"
#include "puppets/enemies.hpp"
#include "runtime/game.hpp"
#include "soul/arena.hpp"
#include "soul/plateform.hpp"
#include "wave_p2.hpp"
#include "waves/backdrop.hpp"

namespace quorvane {

namespace {

using namespace p2;

void Red() {
    CurrentRecords().Player.SetState(Colors::Red, true);
}
void Blue() {
    CurrentRecords().Player.SetState(Colors::Blue, true);
}
void SlamTo(double angle) {
    CurrentRecords().Player.Slam(angle, true);
}
void ResizeArena(double w, double h) {
    if (Obj_Arena_Arena* a = CurrentArena()) a->Resize(w, h);
}

// Ten bars above and ten below, coming from opposite sides (the upper ones from the left when
// side is 1, from the right when -1), so fast that all reach x 320 after `spread` frames.
void Fans(double base, double spread, double side) {
    for (int i = 1; i <= 10; ++i) {
        // A bone starts spread * v away from x 320, so all of them cover their distance in the
        // same time. With Fans(6, 30, 1) v runs from 6.8 to 14 and the upper ones start between x
        // 116 and -100; all arrive at 3090, as Walls begins. The upper bones end at y 310 and the
        // lower begin at 330, leaving 20 pixels between.
        double v = base + 0.8 * i;
        MakeBone({.at = {320 - side * spread * v, 220}, .speed = {side * v, 0}, .halfLength = 90});
        MakeBone({.at = {320 + side * spread * v, 420}, .speed = {-side * v, 0}, .halfLength = 90});
    }
}

// 2830-3060: the new stage, gravity and slams, a comb that turns orange and cyan.
void Slams(Wave_P2& w, const Timeline& tl) {
    Obj_Enemy_5* f = w.FightSet();
    // The first movement ended with the cover white, so backdrop, arena and poses all change
    // behind it; then the cover loses 0.05 a frame, 21 times, and is clear by 2850.
    if (tl.at(2830)) {
        if (Obj_BG* bg = CurrentBackdrop()) {
            bg->P2 = true;
            bg->Grad1 = true;
            bg->Grad1c = Colors::Cyan;
            bg->Grad1y = 0;
            bg->Grad2 = true;
            bg->Grad2c = Colors::Yellow;
            bg->Grad2y = 0;
        }
        ResizeArena(300, 125);
        if (f) {
            f->HESK.ShakeMode = 2;
            f->Zenk.ShakeMode = 2;
            f->HESK.BodyNum = 1;
            f->HESK.LegNum = 1;
            f->HESK.HeadNum = 2;
            f->HESK.Hand1Num = 3;
            f->HESK.Bone1 = 1;
            f->Zenk.BodyNum = 0;
            f->Zenk.HeadNum = 2;
            f->Irel.HeadNum = 2;
            f->Irel.BodyNum = 0;
            f->Irel.Hand1Num = 3;
            f->Irel.Hand2Num = 1;
            f->Irel.Bonealpha = 1;
        }
    }
    if (tl.during(2830, 2850)) FadeCover(w.Top, -0.05);
    if (tl.at(2850)) {
        // The state comes before the slam, here and at 4100, so that the slam meets a soul already
        // in the gravity mode.
        Blue();
        SlamTo(0);
    }
    if (tl.at(2860)) {
        MakeBoneWall({.at = {320, 377}, .scale = {40, 20}, .warn = 30, .hold = 30});
        MakeBoneWall({.at = {320, 262}, .angle = 180, .scale = {40, 20}, .warn = 30, .hold = 30});
    }
    if (tl.at(2900)) SlamTo(270);
    if (tl.at(2910)) {
        // The platform enters from x 150, left of the arena's edge at 170, and at 3 pixels a frame
        // it has covered 360 by the slam at 3030, past the right edge at 470.
        if (auto* p = w.game().find<Obj_Plateform>(CreatePlateform(150, 320, 90))) p->xspeed = 3;
        MakeBoneWall({.at = {175, 320}, .angle = -90, .scale = {13, 30}, .warn = 30, .hold = 120});
    }
    if (tl.during(2920, 2928)) {
        Play(Snd_Impact);
        // x moves 25 pixels a frame: upper bones at 200, 300 and 400, lower ones at 250 and 350.
        // The upper end at y 315 and the lower begin at 325, so the soul has to weave between
        // them. The ids are kept for 3030, when the comb starts to move.
        double x = 200 + 25 * tl.since(2920);
        if (tl.at(2920) || tl.at(2924) || tl.at(2928))
            w.bone1s.push_back(MakeBone({.at = {x, 220}, .halfLength = 95}));
        if (tl.at(2922) || tl.at(2926)) w.bone1s.push_back(MakeBone({.at = {x, 420}, .halfLength = 95}));
    }
    if (tl.at(3030)) {
        SlamTo(180);
        Play(Snd_Blip);
        for (int id : w.bone1s)
            if (auto* bone = w.game().find<Obj_Bone>(id)) {
                bone->xspeed = 5;
                bone->color = w.game().random().range(0, 1) == 0 ? Colors::Cyan : Colors::Orange;
            }
    }
    if (tl.at(3060)) {
        ResizeArena(200, 125);
        Red();
        // The last slam was to 180, so the rotation is put back to 0 as gravity ends.
        if (SoulBase* soul = CurrentSoul()) soul->rotation = 0;
        Fans(6, 30, 1);
    }
}

// 3090-3400: swords at the soul, walls from every side, a platform to stand on.
void Walls(Wave_P2& w, const Timeline& tl) {
    Obj_Enemy_5* f = w.FightSet();
    if (f && tl.at(3090)) {
        f->Irel.Hand1Num = 0;
        f->Irel.Bonealpha = 0;
    }
    if (tl.every(10, 3090, 3120)) DrivingSwordAtSoul(RandomWhole(0, 90), 30);
    // The warnings start ten frames apart, and the holds are matched to them: 3150 + 30 + 120,
    // 3160 + 30 + 110 and 3180 + 30 + 90 all give 3300. The ceiling alone lets go earlier, at
    // 3280.
    if (tl.at(3150))
        MakeBoneWall({.at = {225, 320}, .angle = -90, .scale = {13, 20}, .warn = 30, .hold = 120});
    if (tl.at(3160))
        MakeBoneWall({.at = {415, 320}, .angle = 90, .scale = {13, 20}, .warn = 30, .hold = 110});
    if (tl.at(3170))
        MakeBoneWall({.at = {320, 262}, .angle = 180, .scale = {10, 20}, .warn = 30, .hold = 80});
    if (tl.at(3180)) MakeBoneWall({.at = {320, 377}, .scale = {20, 10}, .warn = 30, .hold = 90});
    if (tl.at(3200)) {
        Play(Snd_Impact);
        // bone1 holds the platform's id until 3380. The platform is laid ten frames before 3210,
        // when gravity returns and the floor wall rises, so the soul has something to stand on.
        w.bone1 = CreatePlateform(320, 340, 0);
    }
    if (tl.at(3210)) Blue();
    if (tl.at(3220))
        MakeBoneWall({.at = {225, 320}, .angle = -90, .scale = {13, 45}, .warn = 20, .hold = 20});
    if (tl.at(3250)) MakeBoneWall({.at = {415, 320}, .angle = 90, .scale = {13, 45}, .warn = 20, .hold = 20});
    if (tl.at(3280)) MakeBoneWall({.at = {320, 377}, .scale = {20, 40}, .warn = 20, .hold = 20});
    if (tl.at(3310)) MakeOB({.from = {320, -20}, .to = {320, 170}, .ease = 8, .fireAfter = 60});
    if (tl.at(3320) || tl.at(3330) || tl.at(3340)) DrivingSwordAtSoul(90, 10);
    if (tl.at(3380)) WaveBase::Release(w.bone1);
    if (tl.at(3400)) {
        Red();
        if (f) {
            f->Zenk.HeadNum = 3;
            f->HESK.HeadNum = 3;
            f->Irel.BodyNum = 0;
            f->Irel.Hand1Num = 3;
            f->Irel.Bonealpha = 1;
            f->Irel.BoneNum = 1;
        }
    }
}

// 3420-3640: a wavy tunnel, crosses rolling along the edges, blasters from the left.
void Tunnel(const Timeline& tl) {
    if (tl.every(3, 3420, 3500)) {
        // Both bones take the same offset, so the tunnel sways by 10 pixels but keeps its height
        // of 30, from 210 + 95 = 305 to 430 - 95 = 335. One swing takes 2 pi / 0.06, about 105
        // frames, and a pair every 3 frames at speed 6 puts them 18 pixels apart.
        double wave = 10 * std::sin(0.06 * tl.t());
        MakeBone({.at = {220, 210 + wave}, .speed = {6, 0}, .halfLength = 95});
        MakeBone({.at = {220, 430 + wave}, .speed = {6, 0}, .halfLength = 95});
    }
    if (tl.every(10, 3460, 3500)) {
        Play(Snd_BoneRise);
        MakeBone({.at = {420, 320}, .color = Colors::Cyan, .speed = {-6, 0}, .halfLength = 57});
    }
    if (tl.at(3500)) {
        Play(Snd_BoneRise);
        Cross({.at = {0, 382}, .speed = {5, 0}, .spin = 5, .halfLength = 57});
        Cross({.at = {640, 257}, .speed = {-5, 0}, .spin = -5, .halfLength = 57});
    }
    // The direction of travel swaps, while the spin stays with the edge: 5 along the floor, -5
    // along the ceiling. Each pair has 320 pixels to go at 5 a frame and passes the middle 64
    // frames after it starts.
    if (tl.at(3540)) {
        Play(Snd_BoneRise);
        Cross({.at = {0, 257}, .speed = {5, 0}, .spin = -5, .halfLength = 57});
        Cross({.at = {640, 382}, .speed = {-5, 0}, .spin = 5, .halfLength = 57});
    }
    if (tl.at(3560)) {
        Play(Snd_BoneRise);
        MakeBone({.at = {420, 320}, .color = Colors::Cyan, .speed = {-5, 0}, .halfLength = 57});
        MakeBone({.at = {430, 320}, .color = Colors::Cyan, .speed = {-5, 0}, .halfLength = 57});
    }
    if (tl.at(3580)) {
        Play(Snd_BoneRise);
        MakeBone({.at = {220, 320}, .color = Colors::Orange, .speed = {5, 0}, .halfLength = 57});
        MakeBone({.at = {210, 320}, .color = Colors::Orange, .speed = {5, 0}, .halfLength = 57});
    }
    if (tl.at(3600)) {
        MakeOB(
            {.from = {-20, 300}, .angle = 90, .to = {170, 300}, .toAngle = 90, .ease = 8, .fireAfter = 50});
        MakeOB(
            {.from = {-20, 340}, .angle = 90, .to = {170, 340}, .toAngle = 90, .ease = 8, .fireAfter = 50});
    }
    if (tl.at(3640)) {
        ResizeArena(155, 125);
        // The bar is 145 long, the new width of 155 less 5 at each side, so there is no way round
        // its ends.
        SwayingBone({.at = {320, 400}, .angle = 90, .color = Colors::Cyan, .halfLength = 72.5},
                    {.axis = SwayArgs::UpAndDown, .speed = -0.03, .range = 120, .lives = 120, .growBy = 10});
    }
}

// 3670-3960: Zenk acts and heals the player, while blasters cross and bars rise.
void Heal(const Timeline& tl, Obj_Enemy_5* f) {
    GameRecords& rec = CurrentRecords();
    // Three volleys five frames apart, each 10 pixels lower; at 45 degrees they cross at y 310,
    // 320 and 330, and they fire at 3720, 3725 and 3730, the last as the healing lands.
    for (auto [at, y0, y1] : {std::tuple{3670, -30.0, 160.0}, {3675, -20.0, 170.0}, {3680, -10.0, 180.0}})
        if (tl.at(at)) {
            MakeOB(
                {.from = {-20, y0}, .angle = 45, .to = {170, y1}, .toAngle = 45, .ease = 8, .fireAfter = 50});
            MakeOB({.from = {660, y0},
                    .angle = -45,
                    .to = {470, y1},
                    .toAngle = -45,
                    .ease = 8,
                    .fireAfter = 50});
        }
    if (f && tl.during(3670, 3700)) {
        f->Irel.HeadNum = 3;
        f->HESK.HeadNum = 4;
        Puppet& zenk = f->Zenk;
        zenk.HeadNum = 4;
        zenk.BodyNum = 2;
        zenk.Hand1Num = 1;
        zenk.Hand2Num = 2;
        zenk.Actalpha += 0.05;
        zenk.Heal1alpha += 0.05;
    }
    if (tl.at(3730)) {
        if (f) {
            f->Zenk.Heal1alpha = 0;
            f->Zenk.Heal2alpha = 1;
        }
        // max can only raise the value: 10 becomes 32, while 40 stays 40.
        rec.Player.Hp = std::max(rec.Player.Hp, 32.0);
        rec.Player.Kr = 0;
    }
    if (f && tl.during(3760, 3790)) {
        f->Irel.HeadNum = 4;
        f->Irel.Hand1Num = 2;
        f->Irel.Hand2Num = 2;
        f->Irel.BoneNum = 0;
        f->Irel.Bonealpha = 0;
        f->HESK.HeadNum = 5;
        f->Zenk.HeadNum = 5;
        f->Zenk.Hand2Num = 3;
        f->Zenk.Actalpha -= 0.05;
        f->Zenk.Heal2alpha -= 0.05;
    }
    if (tl.at(3770) || tl.at(3790)) {
        MakeBone({.at = {220, 220}, .speed = {3, 0}, .halfLength = 95});
        MakeBone({.at = {420, 420}, .speed = {-3, 0}, .halfLength = 95});
    }
    if (tl.at(3780)) MakeBone({.at = {220, 320}, .color = Colors::Cyan, .speed = {5, 0}, .halfLength = 57});
    // Has to follow the block above, which on its last frame, 3790, still sets the head to 5.
    if (f && tl.at(3790)) f->Zenk.HeadNum = 6;
    if (tl.at(3830)) {
        if (f) f->Irel.Hand1Num = 1;
        Fans(3, 20, -1);
    }
    if (tl.every(10, 3850, 3870)) SwordAtSoul(RandomWhole(0, 90), 30);
    if (f && tl.at(3880)) {
        f->Zenk.HeadNum = 7;
        f->Zenk.Hand1Num = 2;
    }
    if (f && tl.at(3883)) f->Zenk.HeadNum = 8;
    if (tl.at(3900)) {
        // The two bars start 80 pixels below and above y 320 with opposite speeds, so they mirror
        // each other, and 100 frames of life take them to 4000, when the arena starts to slide.
        SwayingBone({.at = {320, 400}, .angle = 90, .color = Colors::Orange, .halfLength = 72.5},
                    {.axis = SwayArgs::UpAndDown, .speed = -0.05, .range = 120, .lives = 100});
        SwayingBone({.at = {320, 240}, .angle = 90, .color = Colors::Cyan, .halfLength = 72.5},
                    {.axis = SwayArgs::UpAndDown, .speed = 0.05, .range = 120, .lives = 100});
    }
    if (tl.every(2, 3900, 3960)) {
        // The inner ends lie at 295 and 345, so a channel 50 pixels wide stays open, and its
        // centre sways by 20 either side of x 320, about 126 frames a swing.
        double wave = 20 * std::sin(0.05 * tl.t());
        MakeBone({.at = {200 + wave, 430}, .angle = 90, .speed = {0, -5}, .halfLength = 95});
        MakeBone({.at = {440 + wave, 430}, .angle = 90, .speed = {0, -5}, .halfLength = 95});
    }
}

// 3998-4200: a last sword, then the arena slides off left and turns upside down.
void Overturn(const Timeline& tl, Obj_Enemy_5* f) {
    Obj_Arena_Arena* arena = CurrentArena();
    if (tl.at(3998)) {
        if (f) {
            f->Irel.HeadNum = 5;
            f->Irel.BodyNum = 3;
            f->Irel.Hand1Num = 0;
            f->HESK.HeadNum = 6;
        }
        // Fires after 2 frames, at 4000, together with the next step of Irel's swing and the first
        // of the arena's slide.
        Sword(400, 320, 0, 2);
    }
    if (f && tl.at(4000)) f->Irel.BodyNum = 2;
    if (f && tl.at(4002)) f->Irel.BodyNum = 1;
    if (arena && tl.during(4000, 4099)) {
        arena->x = Lerp(arena->x, 120, 10);
        arena->rotation = Lerp(arena->rotation, 180, 10);
    }
    if (tl.at(4010) || tl.at(4040))
        for (int n = 0; n < 2; ++n) {
            // The targets fill a square reaching 80 pixels each way from (120, 320), where the
            // arena is heading.
            double tx = RandomWhole(40, 200);
            double ty = RandomWhole(240, 400);
            Small(AimedBlaster({.from = {-20, -20}, .to = {tx, ty}, .ease = 8, .fireAfter = 60}));
        }
    if (tl.at(4100)) {
        Blue();
        SlamTo(0);
        // 30 frames of warning and 70 of hold last exactly until 4200, where the second half takes
        // over.
        MakeBoneWall({.at = {320, 377}, .scale = {32, 10}, .warn = 30, .hold = 70});
        if (f) {
            f->Irel.BodyNum = 0;
            f->Irel.Hand1Num = 3;
            f->Irel.BoneNum = 0;
            f->Irel.Bonealpha = 1;
        }
    }
    // Its last frame, 4200, is the second half's first: there the arena is put back at once.
    if (arena && tl.during(4100, 4200)) arena->x += 2;
}

}  // namespace

void Wave_P2::Movement2a(const Timeline& tl) {
    if (!tl.during(2830, 4200)) return;
    // Each of the five checks its own frames, and none of their ranges overlap, so their order
    // here doesn't matter.
    Slams(*this, tl);
    Walls(*this, tl);
    Tunnel(tl);
    Heal(tl, FightSet());
    Overturn(tl, FightSet());
}

}  // namespace quorvane
