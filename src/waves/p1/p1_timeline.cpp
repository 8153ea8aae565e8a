// Phase 1 from frame 1000: the ring closes in, the members take turns, the white flashes and the
// two close-ups of HESK.
#include <algorithm>
#include <cmath>

#include "core/camera.hpp"
#include "core/helpers.hpp"
#include "projectiles/bone.hpp"
#include "projectiles/factory.hpp"
#include "puppets/enemies.hpp"
#include "runtime/game.hpp"
#include "wave_p1.hpp"

namespace quorvane {

namespace {

qv::Instance* Cover(int id) {
    return qv::game().find(id);
}

void Fade(int cover, double delta) {
    if (qv::Instance* sheet = Cover(cover)) sheet->alpha += delta;
}

void Flash(int cover) {
    if (qv::Instance* sheet = Cover(cover)) {
        sheet->blend = Colors::White;
        sheet->alpha += 0.2;
    }
}

void Pose(Puppet& member, int head, int body) {
    member.HeadNum = head;
    member.BodyNum = body;
}

// HESK close up, 2.25 times: it replaces the wander while it lasts.
void CloseUp() {
    Camera_Focus_Ext(320, 140, 640 / 2.25, 480 / 2.25, 1);
}

}  // namespace

// 1000-1150: one more spoke every 10 frames eases in to radius 60, the last-made first; a short
// bone sweeps up the right wall.
void Wave_P1::Contract(const Timeline& tl) {
    if (tl.during(1000, 1150)) {
        const size_t moving = std::min(bones.size(), size_t(std::floor(tl.since(1000) / 10)));
        for (size_t i = 0; i < moving; ++i) bones[i].leng = Lerp(bones[i].leng, kInnerRadius, 10);
    }
    if (tl.at(1000)) {
        int id = MakeBone({.at = {397.5, 420}, .angle = 90, .speed = {0, -4}, .halfLength = 35});
        if (auto* bone = game().find<Obj_Bone>(id)) bone->PositionTag = "Bottom";
    }
}

// 1000-1880: the members fade in and out in turn.
void Wave_P1::Turns(const Timeline& tl) {
    Obj_Enemy_1* group = Group();
    if (!group) return;
    Puppet &vosk = group->Vosk, &hesk = group->HESK, &irel = group->Irel;
    if (tl.during(1000, 1150)) vosk.alpha += 0.03;
    if (tl.during(1150, 1270)) {
        vosk.alpha -= 0.03;
        irel.alpha += 0.03;
    }
    if (tl.during(1270, 1400)) {
        irel.alpha -= 0.03;
        hesk.alpha += 0.03;
    }
    if (tl.during(1400, 1520)) hesk.alpha -= 0.03;
    if (tl.during(1520, 1640)) {
        vosk.alpha += 0.03;
        vosk.HeadNum = 1;
    }
    if (tl.during(1640, 1780)) {
        irel.alpha += 0.03;
        irel.HeadNum = 5;
    }
    if (tl.during(1780, 1880)) {
        hesk.alpha += 0.03;
        hesk.HeadNum = 6;
    }
}

// 2495-7030: white flashes on the beats, each thinning away slowly, with new poses behind them.
void Wave_P1::Flashes(const Timeline& tl) {
    Obj_Enemy_1* group = Group();
    if (tl.during(2495, 2500)) Flash(Top);
    if (tl.during(2500, 4025)) {
        Fade(Top, -0.01);
        if (group) {
            Pose(group->Vosk, 3, 4);
            Pose(group->HESK, 7, 1);
            Pose(group->Irel, 5, 2);
        }
    }
    if (tl.during(4025, 4030)) Flash(Top);
    if (tl.during(6525, 6530)) Flash(Top);
    if (tl.at(6530) && group) {
        Pose(group->Vosk, 4, 0);
        Pose(group->HESK, 1, 0);
        Pose(group->Irel, 1, 0);
    }
    if (tl.during(6530, 7030)) Fade(Top, -0.005);
}

// 4030-4630: two close-ups of HESK alone, the second whitening, then the group back at once.
void Wave_P1::CloseUps(const Timeline& tl) {
    Obj_Enemy_1* group = Group();
    if (tl.during(4030, 4400)) {
        CloseUp();
        Fade(Top, -0.01);
        if (group) {
            group->Vosk.alpha = group->Irel.alpha = 0;
            Pose(group->HESK, 3, 0);
        }
    }
    if (tl.during(4400, 4530)) {
        CloseUp();
        if (group) group->HESK.HeadNum = 6;
        Fade(Top, 0.008);
    }
    if (tl.during(4530, 4630)) {
        Fade(Top, -0.01);
        if (group) {
            group->Vosk.alpha = group->Irel.alpha = 1;
            Pose(group->Vosk, 5, 4);
            Pose(group->HESK, 7, 1);
            Pose(group->Irel, 5, 3);
        }
    }
}

}  // namespace quorvane
