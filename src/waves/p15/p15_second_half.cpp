// Phase 1.5, its second half (phase 1.75, frames 3900 to 6720): Zenk revealed in the ring of digits,
// his entrance under a white flash, his lines and his act display, the close-up of Irel, the last
// line on black and the hand-over to phase 2.
#include <cmath>

#include "assets/font_ids.hpp"
#include "assets/sound_ids.hpp"
#include "assets/sprite_ids.hpp"
#include "core/camera.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/sprite.hpp"
#include "p15_texts.hpp"
#include "puppets/enemies.hpp"
#include "runtime/game.hpp"
#include "text/text_box.hpp"
#include "wave_p15.hpp"
#include "waves/backdrop.hpp"
#include "waves/stage_sprites.hpp"
#include "zenk_idx.hpp"

namespace quorvane {

namespace {

constexpr int kSecondSet = 4;
constexpr double kRevealDepth = 49;
constexpr double kAboveTheLine = -2;
constexpr double kStandingOffset = 97;  // the full-figure pictures stand this far above the anchor

qv::Instance* Find(int id) {
    return qv::game().find(id);
}

// A picture whose frames the timeline steps: shown at alpha 0, its animation held.
int HeldPicture(qv::SpriteId sprite, double x, double y, double depth) {
    int id = MakePart(sprite, x, y, depth);
    if (qv::Instance* in = Find(id)) {
        in->alpha = 0;
        in->frameSpeed = 0;
    }
    return id;
}

void SetFrame(int id, double frame) {
    if (qv::Instance* in = Find(id)) in->frame = frame;
}

void SetAlpha(int id, double alpha) {
    if (qv::Instance* in = Find(id)) in->alpha = alpha;
}

void Head(Puppet& p, int head, int body) {
    p.HeadNum = head;
    p.BodyNum = body;
}

// The close-up's frames while it plays.
struct Step {
    int frame;
    double picture;
};
constexpr Step kCloseUpFrames[] = {{5560, 1}, {5570, 2}, {5580, 3}, {5590, 4}, {5600, 5}, {5610, 4}};

}  // namespace

// Frames 3900 to 4199: the cut to the second set under the black, and the reveal.
void Wave_P15::Reveal(const Timeline& tl) {
    if (tl.at(3900)) {
        Release(Dialogue);
        ReplaceEnemy(kSecondSet);
        Zenk = MakePart(Spr_ZenkReveal, 320, 120, kRevealDepth);
        ZenkIdx = game().create<Obj_ZenkIdx>(320, 120, kRevealDepth)->id();
        Camera_Focus_Ext(320, 120, 480, 360, 1);
        Camera_MoveTo_Ext(Camera_X(), Camera_Y(), 0);
        SetAlpha(temp0, 1);
        if (Obj_Enemy_3* set = SecondSet()) set->Irel.BodyNum = 0;
    }
    // Four pulses: the sheet clamps at 0 and 1, so each shows the reveal for some 25 frames.
    if (tl.during(3900, 4140)) AddAlpha(temp0, int(tl.t()) % 60 < 30 ? -0.04 : 0.04);
}

// Frames 4200 to 4379: Zenk steps into the left place and the light comes up on the three.
void Wave_P15::Entrance(const Timeline& tl) {
    Obj_Enemy_3* set = SecondSet();
    if (tl.at(4200)) {
        Release(Zenk);
        Release(ZenkIdx);
        SetAlpha(Top, 0);
        double standing = 240;
        if (set) {
            Head(set->Zenk, 0, 0);
            set->Zenk.x = 170;
            set->Zenk.alpha = 0;
            Head(set->HESK, 1, 1);
            set->HESK.alpha = 0;
            set->HESK.x = 170;
            Head(set->Irel, 0, 0);
            set->Irel.x = 470;
            set->Irel.alpha = 0;
            standing = set->Zenk.y;
        }
        if (Obj_BG* bg = CurrentBackdrop()) bg->Grad1alpha = bg->Grad2alpha = 0;
        Zenk = HeldPicture(Spr_ZenkEntrance, 170, standing - kStandingOffset, Layer.Top);
    }
    if (tl.during(4200, 4320)) {
        AddAlpha(temp0, -0.01);
        if (set) {
            set->HESK.alpha += 0.04;
            set->Irel.alpha += 0.04;
            set->HESK.x = Lerp(set->HESK.x, 326, 5);
        }
        AddAlpha(Zenk, 0.01);
        if (tl.t() >= 4215) SetFrame(Zenk, 1);
    }
    if (tl.at(4320)) {
        SetAlpha(temp, 1);  // the flash hides the swap to the real puppet
        Release(Zenk);
        if (set) set->Zenk.alpha = 1;
    }
    if (tl.during(4320, 4340)) AddAlpha(temp, -0.05);
    if (!set) return;
    if (tl.at(4323)) set->Zenk.HeadNum = 1;
    if (tl.at(4326)) set->Zenk.HeadNum = 2;
    if (tl.at(4380)) {
        set->Zenk.HeadNum = 3;
        Dialogue = CreateText(p15::kMonologueAt.x, p15::kMonologueAt.y, Layer.Dialogue, p15::kZenkArrives,
                              Font_Monologue, Snd_VoiceDefault, 4)
                       ->id();
    }
}

// Frames 4470 to 5519: Zenk speaks, the white swells and breaks into red, and his act display opens.
void Wave_P15::Arrival(const Timeline& tl) {
    Obj_Enemy_3* set = SecondSet();
    Obj_BG* bg = CurrentBackdrop();
    if (bg && tl.during(4470, 4740)) bg->Grad2alpha += 0.02;
    if (tl.during(4470, 5070)) {
        Camera_Focus_Ext(320 + 10 * std::sin(0.02 * tl.since(4470)), 120, 480, 360, 1);
        Camera_SwayAbout(320, 120);
    }
    if (set) {
        Puppet& zenk = set->Zenk;
        if (tl.at(4470)) zenk.HeadNum = 4;
        if (tl.at(4530)) zenk.HeadNum = 5;
        if (tl.at(4590)) zenk.HeadNum = 6;
        if (tl.at(4640)) zenk.HeadNum = 7;
        if (tl.at(4740)) {
            zenk.HeadNum = 8;
            set->HESK.HeadNum = 2;
            set->Irel.HeadNum = 1;
        }
        if (tl.at(4920)) zenk.HeadNum = 9;
    }
    if (tl.during(4920, 5070)) AddAlpha(temp, 0.01);
    if (tl.at(5070)) {
        if (set) {
            Puppet& zenk = set->Zenk;
            zenk.ShakeMode = 1;
            Head(zenk, 0, 0);
            zenk.temp0 = zenk.temp1 = zenk.temp2 = 0;
            Head(set->HESK, 3, 2);
        }
        if (bg) {
            bg->Grad1 = bg->Grad2 = true;
            bg->Grad1c = bg->Grad2c = Colors::Red;
            bg->Grad1alpha = bg->Grad2alpha = 0.7;
        }
    }
    if (tl.during(5070, 5550)) {
        Camera_Shake(2, 2);
        AddAlpha(temp, -0.02);
    }
    if (!set) return;
    Puppet& zenk = set->Zenk;
    if (tl.at(5190)) zenk.HeadNum = 1;
    if (tl.at(5310)) Head(zenk, 2, 1);
    if (tl.during(5310, 5340)) {
        zenk.temp0 += 0.025;
        if (tl.every(5, 5310, 5340)) zenk.temp1 += 1;  // the act index steps its frames
    }
    if (tl.at(5340)) {
        zenk.temp0 = 0;
        zenk.temp2 = 1;
        zenk.HeadNum = 3;
    }
    if (tl.at(5400)) zenk.HeadNum = 4;
}

// Frames 5520 to 5720: the close-up of Irel on white, then back to the three.
void Wave_P15::CloseUp(const Timeline& tl) {
    Obj_Enemy_3* set = SecondSet();
    if (tl.at(5520)) {
        double irelY = set ? set->Irel.y : 240;
        IrelIdx = HeldPicture(Spr_IrelAction, 470, irelY - kStandingOffset, kAboveTheLine);
        if (set) set->Zenk.HeadNum = 5;
    }
    if (tl.during(5550, 5620)) {
        Camera_Focus_Ext(470, 120, 320, 240, 7);
        AddAlpha(temp, 0.08);
        if (tl.t() >= 5555) AddAlpha(IrelIdx, 0.08);
        for (const Step& step : kCloseUpFrames)
            if (tl.at(step.frame)) SetFrame(IrelIdx, step.picture);
    }
    if (tl.t() >= 5620) AddAlpha(IrelIdx, -0.08);
    if (tl.at(5650)) {
        Release(Dialogue);
        Camera_Focus_Ext(320, 120, 480, 360, 1);
        if (set) {
            Head(set->Zenk, 6, 0);
            set->Zenk.temp2 = 0;
            Head(set->HESK, 4, 3);
            Head(set->Irel, 2, 1);
        }
    }
    if (tl.during(5650, 5720)) AddAlpha(temp, -0.08);
}

// Frames 5650 to 6720: the view trembles, whitens, and the last line shows on black before
// everything fades out.
void Wave_P15::LastLine(const Timeline& tl) {
    if (tl.during(5650, 6209)) Camera_Shake(2, 2);
    if (tl.during(6120, 6240)) AddAlpha(temp, 0.03);
    if (tl.at(6240)) {
        Camera_Focus_Ext(320, 240, 640, 480, 1);
        SetAlpha(Top, 1);
        // The panel first, so the line draws over it at the same depth.
        DialogueBG = CreateSprite(Spr_TextBackdrop, 320, 240, -1);
        if (qv::Instance* panel = Find(DialogueBG)) panel->rotation = 180;
        Dialogue = CreateText(p15::kLastLineAt.x, p15::kLastLineAt.y, -1, p15::kLastLine, Font_Dialogue,
                              Snd_Voice, 5)
                       ->id();
        if (qv::Instance* white = Find(temp)) white->depth = kAboveTheLine;  // the final fade covers the line
    }
    if (tl.during(6240, 6480)) AddAlpha(temp, -0.03);
    if (tl.t() >= 6480) {
        if (qv::Instance* white = Find(temp)) white->blend = Colors::Black;
        AddAlpha(temp, 0.03);
    }
    if (tl.at(kHandOver)) Finish();
}

void Wave_P15::Finish() {
    for (int* id : {&temp, &temp0, &Top, &Dialogue, &Zenk, &IrelIdx, &ZenkIdx, &DialogueBG}) Release(*id);
    HandOver();
}

}  // namespace quorvane
