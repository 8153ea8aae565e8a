#include "wave_p05.hpp"

#include <cmath>

#include "assets/sound_ids.hpp"
#include "assets/sprite_ids.hpp"
#include "core/camera.hpp"
#include "core/globals.hpp"
#include "puppets/enemies.hpp"
#include "runtime/game.hpp"
#include "waves/backdrop.hpp"
#include "waves/stage_sprites.hpp"

namespace quorvane {

namespace {

constexpr int kPhaseOnePuppets = 2;
// The members stand on y 240; the peeks look at their heads, 2.5 times closer.
constexpr double kHeadsY = 140, kPeekW = 256, kPeekH = 192;
constexpr double kLeftX = 170, kMiddleX = 320, kRightX = 470;

void Peek(double x, double c) {
    Camera_Focus_Ext(x, kHeadsY, kPeekW, kPeekH, c);
}

}  // namespace

Obj_Enemy_1* Wave_P05::Group() const {
    return game().find<Obj_Enemy_1>(Records(*this).Enemy);
}

void Wave_P05::onCreate() {
    timer = kFirstFrame;
    if (game().find(Records(*this).Enemy)) ReplaceEnemy(kPhaseOnePuppets);
    temp = MakeBar(320, 240, Layer.Top, 320, 320, Colors::White, 0);
    Orvath1 = MakePart(Spr_OrvathHead, 320, 240, Layer.Top);
    Orvath2 = MakePart(Spr_OrvathBody, 320, 240, Layer.Top);
    for (int id : {Orvath1, Orvath2})
        if (qv::Instance* part = game().find(id)) part->alpha = 0;
    Top = CreateSheet(Colors::Black, 1, Layer.Top);
    Peek(kMiddleX, 1);
    if (Obj_Enemy_1* group = Group()) {
        group->Vosk.HeadNum = group->Vosk.BodyNum = 0;
        group->HESK.HeadNum = 3;
        group->HESK.BodyNum = 0;
        group->Irel.HeadNum = group->Irel.BodyNum = 0;
    }
    ParkOffStage();
    if (Obj_BG* bg = CurrentBackdrop()) bg->P05 = false;
}

void Wave_P05::RunTimeline(const Timeline& tl) {
    if (tl.at(0)) StartMusic(Snd_MusicP05);
    Glimpses(tl);
    Members(tl);
    Figure(tl);
    if (tl.at(kHandOverFrame)) {
        for (int* id : {&Top, &Orvath1, &Orvath2, &temp}) Release(*id);
        HandOver();
    }
}

// 0-300: under the cover the camera peeks at the left, the right and the middle member; each
// peek thins the cover to 0.1 for a moment (on the turning frame the two rows cancel).
void Wave_P05::Glimpses(const Timeline& tl) {
    if (tl.during(0, 30)) {
        Peek(kLeftX, 8);
        AddAlpha(Top, -0.03);
    }
    if (tl.during(30, 60)) {
        Peek(kLeftX, 8);
        AddAlpha(Top, 0.03);
    }
    if (tl.at(90)) Peek(kMiddleX, 1);
    if (tl.during(120, 150)) {
        Peek(kRightX, 8);
        AddAlpha(Top, -0.03);
    }
    if (tl.during(150, 180)) {
        Peek(kRightX, 8);
        AddAlpha(Top, 0.03);
    }
    if (tl.at(210)) Peek(kMiddleX, 1);
    if (tl.during(240, 270)) AddAlpha(Top, -0.03);
    if (tl.during(270, 300)) AddAlpha(Top, 0.03);
    if (tl.during(360, 420)) {
        if (Obj_BG* bg = CurrentBackdrop()) bg->P05 = true;
        AddAlpha(Top, -0.08);
        // Eased by 1/20 for 61 frames it stops some 96 % of the way, and stays so until 4300.
        Camera_Focus_Ext(kMiddleX, 120, 480, 360, 20);
        if (Obj_Enemy_1* group = Group())
            for (Puppet* member : {&group->Vosk, &group->HESK, &group->Irel}) member->alpha = 0;
    }
}

// 480-4020: the members fade in one by one and change faces on the music's phrases; the white
// flash at 2900 clears Irel and Vosk, who come back in new poses.
void Wave_P05::Members(const Timeline& tl) {
    Obj_Enemy_1* group = Group();
    if (!group) return;
    Puppet &vosk = group->Vosk, &hesk = group->HESK, &irel = group->Irel;
    if (tl.during(480, 720)) vosk.alpha += 0.03;
    if (tl.at(720)) vosk.HeadNum = 2;
    if (tl.during(960, 1200)) {
        irel.alpha += 0.03;
        vosk.HeadNum = 1;
    }
    if (tl.at(1200)) irel.HeadNum = 4;
    if (tl.during(1450, 1940)) {
        irel.HeadNum = 5;
        hesk.alpha += 0.03;
        if (Obj_BG* bg = CurrentBackdrop()) {
            bg->Grad1 = true;
            bg->Grad1y = 60;
            bg->Grad1alpha = tl.since(1450) / 60 - 0.1 + 0.1 * std::sin(0.03 * tl.t());
        }
    }
    if (tl.at(1940)) hesk.HeadNum = 6;
    if (tl.at(2420)) hesk.HeadNum = 2;
    if (tl.at(2660)) hesk.HeadNum = 1;
    if (tl.at(2900)) {
        hesk.HeadNum = 7;
        if (qv::Instance* cover = game().find(Top)) {
            cover->blend = Colors::White;
            cover->alpha = 1;
        }
    }
    if (tl.during(2900, 3300)) {
        irel.alpha -= 0.06;
        vosk.alpha -= 0.06;
        AddAlpha(Top, -0.08);
    }
    if (tl.during(3360, 3660)) {
        irel.alpha += 0.03;
        irel.HeadNum = 2;
        irel.BodyNum = 1;
    }
    if (tl.during(3880, 4020)) {
        vosk.alpha += 0.03;
        vosk.HeadNum = 5;
        vosk.BodyNum = 4;
    }
}

// 4200-5339: the screen whitens, then the white thins away to show the figure on black, which
// fades out in turn.
void Wave_P05::Figure(const Timeline& tl) {
    if (tl.during(4200, 4300)) {
        if (qv::Instance* cover = game().find(Top)) cover->blend = Colors::White;
        AddAlpha(Top, 0.0125);
    }
    if (tl.at(4300)) {
        // The four sheets were made at one depth, so they draw in the order they were made: white,
        // head, body, cover. From here the cover is the black ground under the figure and the
        // white sheet lies over it, so the cover goes one step below the figure and the white
        // sheet one step above.
        if (qv::Instance* cover = game().find(Top)) {
            cover->blend = Colors::Black;
            cover->depth = Layer.Top + 1;
        }
        if (qv::Instance* white = game().find(temp)) {
            white->alpha = 1;
            white->depth = Layer.Top - 1;
        }
        for (int id : {Orvath1, Orvath2})
            if (qv::Instance* part = game().find(id)) part->alpha = 0.7;
        Camera_Focus_Ext(320, 240, 640, 480, 1);
        if (Obj_BG* bg = CurrentBackdrop()) {
            bg->Grad1 = false;
            bg->Grad1y = 0;
            bg->P05 = false;
        }
    }
    if (tl.during(4300, 4830)) AddAlpha(temp, -0.01);
    if (tl.t() >= 4830)
        for (int id : {Orvath1, Orvath2}) AddAlpha(id, -0.03);
}

// The figure never breathes like the members: its head trembles by a degree and bobs, its body
// stands and swells a little.
void Wave_P05::Maintain() {
    qv::Instance* head = game().find(Orvath1);
    if (!head) return;
    const double wave = std::sin(0.03 * timer);
    head->rotation = double(game().random().range(-1, 1));
    head->frameSpeed = 0;
    head->y = 247 - 5 * wave;
    if (qv::Instance* body = game().find(Orvath2)) {
        body->y = 407;
        body->yscale = 2.05 + 0.05 * wave;
    }
}

void Wave_P05::visitFields(qv::FieldVisitor& v) const {
    WaveBase::visitFields(v);
    v.field("temp", temp);
    v.field("Orvath1", Orvath1);
    v.field("Orvath2", Orvath2);
}

}  // namespace quorvane
