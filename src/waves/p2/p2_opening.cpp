// Phase 2, frames 0 to 1929: the machine cracks the soul, the fight's puppets take over, and the
// stage stands empty while it slowly whitens.
#include <cmath>

#include "assets/sprite_ids.hpp"
#include "core/camera.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "p2_pieces.hpp"
#include "p2_shapes.hpp"
#include "puppets/enemies.hpp"
#include "runtime/game.hpp"
#include "wave_p2.hpp"
#include "waves/backdrop.hpp"

namespace quorvane {

namespace {

using p2::FadeCover;

// The counter's number after each blow: four falls of five steps.
struct CounterStep {
    int frame;
    double number;
};
// The first row of each fall lies on a frame of kBlows, so the number starts dropping with the
// hit; move both tables together. Between rows the counter keeps its last number, and it ends on
// 32, the HP cap that BringFightSet sets.
constexpr CounterStep kCounter[] = {
    {610, 62}, {615, 60}, {620, 58}, {625, 56}, {630, 55}, {720, 53}, {725, 50},
    {730, 48}, {735, 46}, {740, 45}, {830, 43}, {835, 41}, {840, 40}, {845, 39},
    {850, 38}, {940, 36}, {945, 34}, {950, 33}, {955, 32},
};
constexpr int kBlows[] = {610, 720, 830, 940};

qv::Instance* Piece(int id) {
    return qv::game().find(id);
}

}  // namespace

void Wave_P2::Opening(const Timeline& tl) {
    Obj_Enemy_4* intro = IntroSet();
    qv::Instance* head = Piece(DTM1);

    if (tl.during(1, 960)) {
        // From 160 the head bobs up to 5 either side of -120, the height it was eased towards; one
        // full swing takes 2*pi / 0.03, about 209 frames.
        if (head && tl.t() >= 160) head->y = -120 + 5 * std::sin(0.03 * (tl.t() - 100));
        if (qv::Instance* g = Piece(DTM2)) g->rotation += 1;
        if (qv::Instance* g = Piece(DTM3)) g->rotation -= 1;
    }
    if (tl.at(100)) Camera_Shake(5, 0, 20);
    if (tl.during(100, 160)) {
        if (intro) {
            intro->HESK.alpha += 1.0 / 6;
            intro->HESK.y = Lerp(intro->HESK.y, 240, 8);
        }
        if (head) {
            head->y = Lerp(head->y, -120, 8);
            // While the head comes down, the other parts copy its y plus their offset: at -120,
            // DTM2 and DTM3 hang at 120 and DTM4 at 60. After this window they keep their height
            // and only the head bobs.
            const std::pair<int, double> followers[] = {
                {DTM2, 240}, {DTM3, 240}, {DTM4, 180}, {DTM5, 310}, {DTM6, 320}};
            for (auto [id, offset] : followers)
                if (qv::Instance* part = Piece(id)) part->y = head->y + offset;
        }
    }
    if (tl.at(200)) Camera_Shake(5, 0, 20);
    if (intro) {
        Puppet& irel = intro->Irel;
        if (tl.during(200, 260)) {
            irel.alpha += 1.0 / 6;
            irel.x = Lerp(irel.x, 470, 10);
            intro->Zenk.alpha += 1.0 / 6;
            intro->Zenk.x = Lerp(intro->Zenk.x, 170, 10);
        }
        if (tl.at(300)) irel.HeadNum = 1;
        if (tl.at(303)) irel.HeadNum = 2;
        if (tl.at(306)) irel.HeadNum = 3;
        if (tl.at(309)) {
            irel.HeadNum = 4;
            irel.BodyNum = 1;
        }
        if (tl.at(312)) {
            irel.HeadNum = 5;
            irel.BodyNum = 2;
        }
        if (tl.during(312, 400)) {
            intro->HESK.HeadNum = 1;
            intro->HESK.BodyNum = 1;
            Camera_Focus_Ext(480, 120, 560, 420, 10);
            irel.Bonex = 600;
            irel.Bonealpha += 0.06;
            // The step itself grows, so the bone spins up: 50 frames in, at 362, it adds 9. The
            // next window also counts from 312, which keeps the spin from jumping at 400.
            irel.Boneangle += (tl.t() - 312) * 0.18;
        }
        if (tl.during(400, 430)) {
            irel.Boneangle += (tl.t() - 312) * 0.18;
            irel.Bonex = Lerp(irel.Bonex, 580, 10);
            // With Bonex still at 600 this gives 480, the focus held until now, so the camera
            // picks up the bone's move without a jump.
            Camera_Focus_Ext(irel.Bonex - 120, 120, 560, 420, 1);
            if (tl.every(6, 400, 430, 0)) irel.HeadNum = 6;
            if (tl.every(6, 400, 430, 3)) irel.HeadNum = 7;
        }
        if (tl.at(430)) {
            Camera_Shake(5, 0, 20);
            irel.Bonealpha = 0;
            irel.HeadNum = 5;
            irel.BodyNum = 3;
        }
        if (tl.at(433)) irel.BodyNum = 4;
        if (tl.at(436)) irel.BodyNum = 5;
        if (tl.at(450)) irel.BodyNum = 6;
        if (tl.at(453)) irel.BodyNum = 7;
    }
    if (tl.at(500)) Camera_Shake(5, 5, 20);
    if (tl.during(500, 600)) {
        if (intro) {
            intro->Irel.alpha -= 0.05;
            intro->Zenk.alpha -= 0.05;
            intro->Zenk.HeadNum = 1;
            intro->HESK.HeadNum = 2;
            intro->HESK.BodyNum = 2;
            intro->HESK.IpadNum = 2;
        }
        Camera_Focus_Ext(320, 180, 560, 420, 10);
        if (qv::Instance* soul = Piece(Soul)) soul->y = Lerp(soul->y, 280, 10);
        if (qv::Instance* panel = Piece(DTM4)) {
            panel->alpha += 0.05;
            if (tl.every(10, 500, 540)) panel->frame += 1;
        }
        // The counter starts at alpha -2, so about 40 frames pass before it begins to show and 20
        // more before it is full. The cap at 1 lets the fade-out at 960 start from full.
        if (qv::Instance* counter = Piece(Text)) counter->alpha = std::min(1.0, counter->alpha + 0.05);
    }
    OpeningBlow(tl);
    if (tl.during(960, 990)) {
        if (qv::Instance* counter = Piece(Text)) counter->alpha -= 0.08;
        Camera_Focus_Ext(320, 280, 80, 60, 8);
        // Twenty steps of 0.05 bring the flash from 0 to full, so the puppets change behind it at
        // 990.
        FadeCover(Top2, 0.05);
    }
    if (tl.at(990)) BringFightSet();
    if (tl.during(990, 1010)) FadeCover(Top2, -0.05);
    if (tl.at(1010)) {
        SetStage();
        Camera_Focus_Ext(320, 240, 640, 480, 1);
    }
    if (tl.during(1010, 1030)) FadeCover(Top, -0.05);
    // The cover turns white while it is faded out, so the change of colour is not seen; after
    // that, 400 steps of 0.0025 add up to 1.
    if (qv::Instance* cover = Piece(Top); cover && tl.at(1500)) cover->blend = Colors::White;
    if (tl.during(1500, 1900)) FadeCover(Top, 0.0025);
}

// The four blows on the soul: a shake, a spray of shards, a new crack, and the counter falling.
void Wave_P2::OpeningBlow(const Timeline& tl) {
    for (int blow = 0; blow < 4; ++blow) {
        if (!tl.at(kBlows[blow])) continue;
        Camera_Shake(8, 0, 20);
        for (int n = 1; n <= 8; ++n) {
            // Five shards are certain. Each one after that needs its own roll: the sixth is lost
            // on a 5, the seventh on a 5 or 6, the eighth on anything but an 8, and the first
            // failure ends the spray.
            if (n > 5 && game().random().range(5, 8) < n) break;
            game().create<Obj_P2_1>(320, 280, -5)->blend = Colors::Red;
        }
        if (qv::Instance* soul = Piece(Soul)) {
            soul->sprite = Spr_SoulAnimation;
            // The animation is held still, so each blow shows a single stage of the crack, frames
            // 0 to 3.
            soul->frameSpeed = 0;
            soul->frame = blow;
        }
    }
    if (auto* counter = game().find<Obj_P2_2>(Text))
        for (const CounterStep& step : kCounter)
            if (tl.at(step.frame)) counter->Number = step.number;
}

}  // namespace quorvane
