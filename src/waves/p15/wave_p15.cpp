// Phase 1.5, its creation and its first half (frames 0 to 3600): Vosk's monologue under the falling
// streaks, his fade to white, the silhouette of the fourth member and the veil turning black.
#include "wave_p15.hpp"

#include <cmath>

#include "assets/font_ids.hpp"
#include "assets/sound_ids.hpp"
#include "core/camera.hpp"
#include "core/catalogue.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "p15_texts.hpp"
#include "puppets/enemies.hpp"
#include "runtime/game.hpp"
#include "text/text_box.hpp"
#include "waves/backdrop.hpp"
#include "waves/stage_sprites.hpp"

namespace quorvane {

namespace {

constexpr int kFirstSet = 3;
constexpr double kBlackSheetDepth = 48;  // above the cover and the reveal at 49
constexpr double kVeil = 0.6;

// Vosk's head for each line of the monologue.
struct HeadChange {
    int frame, head;
};
constexpr HeadChange kVoskHeads[] = {{1320, 2}, {1440, 3}, {1560, 4},  {1680, 5},  {2040, 6},  {2160, 7},
                                     {2340, 8}, {2400, 9}, {2520, 10}, {2580, 11}, {2640, 12}, {2700, 13}};

// The view's small circling sway.
void Sway(const Timeline& tl) {
    Camera_Focus_Ext(320 + 3 * std::sin(0.05 * tl.t()), 120 + 3 * std::sin(0.05 * tl.t() + 1.5), 480, 360, 1);
    Camera_SwayAbout(320, 120);
}

// Vosk trembles in place, wider each time, then stands still.
void Tremble(Puppet& vosk, const Timeline& tl, int from, int to, int reach) {
    if (tl.during(from, to)) vosk.x = double(qv::game().random().range(320 - reach, 320 + reach));
    if (tl.at(to)) vosk.x = 320;
}

}  // namespace

Obj_Enemy_2* Wave_P15::FirstSet() const {
    return game().find<Obj_Enemy_2>(Records(*this).Enemy);
}
Obj_Enemy_3* Wave_P15::SecondSet() const {
    return game().find<Obj_Enemy_3>(Records(*this).Enemy);
}

void Wave_P15::onCreate() {
    timer = kStart;
    if (game().find(Records(*this).Enemy)) ReplaceEnemy(kFirstSet);
    temp = MakeBar(320, 240, Layer.Top, 320, 320, Colors::White, 0);
    Top = CreateSheet(Colors::Black, kVeil, Layer.Top);
    temp0 = CreateSheet(Colors::Black, 0, kBlackSheetDepth);
    Camera_Focus_Ext(320, 120, 480, 360, 1);
    if (Obj_Enemy_2* set = FirstSet()) {
        set->Vosk.HeadNum = 0;
        set->Vosk.BodyNum = 0;
        set->Vosk.ShakeMode = 0;
        set->Vosk.alpha = 0;
        for (Puppet* member : {&set->HESK, &set->Irel}) {
            member->HeadNum = 0;
            member->BodyNum = 0;
            member->alpha = 0;
        }
    }
    if (Obj_BG* bg = CurrentBackdrop()) {
        bg->DrawDtm = false;
        bg->DtmAlpha = 0;
    }
    ParkOffStage();
}

void Wave_P15::RunTimeline(const Timeline& tl) {
    Opening(tl);
    Monologue(tl);
    Fading(tl);
    Reveal(tl);
    Entrance(tl);
    Arrival(tl);
    CloseUp(tl);
    LastLine(tl);
}

// Frames 0 to 1199: the lights come up on the three and Vosk steps out of his still figure.
void Wave_P15::Opening(const Timeline& tl) {
    Obj_BG* bg = CurrentBackdrop();
    Obj_Enemy_2* set = FirstSet();
    if (tl.during(0, 2860)) Sway(tl);
    if (tl.at(0)) {
        StartMusic(Snd_MusicP15);
        if (bg) bg->P15 = true;
    }
    if (bg && tl.during(300, 600)) {
        bg->Grad1 = bg->Grad2 = true;
        bg->Grad1y = 65;
        bg->Grad2y = -170;
        bg->Grad1alpha = bg->Grad2alpha = tl.since(300) / 60;
    }
    if (tl.during(600, 720)) {
        if (set) {
            for (Puppet* member : {&set->Vosk, &set->HESK, &set->Irel}) member->alpha += 0.02;
            set->HESK.x = Lerp(set->HESK.x, 170, 10);
        }
        if (bg) {
            bg->DrawDtm = true;
            bg->DtmAlpha += 0.02;
        }
    }
    if (!set) return;
    Puppet& vosk = set->Vosk;
    if (tl.at(720)) vosk.BodyNum = 1;
    if (tl.at(723)) vosk.BodyNum = 2;
    if (tl.at(840)) vosk.BodyNum = 3;
    Tremble(vosk, tl, 900, 905, 1);
    Tremble(vosk, tl, 960, 970, 2);
    Tremble(vosk, tl, 1020, 1050, 3);
    if (tl.at(1050)) {
        vosk.ShakeMode = 1;
        vosk.BodyNum = 0;
        vosk.CapeNum = 1;
        LoadMusic(Snd_Blip, 1, false);
    }
    if (tl.at(1053)) vosk.CapeNum = 2;
    if (tl.at(1110)) vosk.BodyNum = 1;
}

// Frames 1200 to 2759: the monologue, a new head for every line; Bran's faint figure comes and goes.
void Wave_P15::Monologue(const Timeline& tl) {
    Obj_Enemy_2* set = FirstSet();
    if (tl.at(1200)) {
        if (set) {
            set->HESK.ChangeHead(1);
            set->Irel.ChangeHead(1);
        }
        Dialogue = CreateText(p15::kMonologueAt.x, p15::kMonologueAt.y, Layer.Dialogue, p15::kMonologue,
                              Font_Monologue, Snd_VoiceDefault, 4)
                       ->id();
        if (set) {
            set->Vosk.ChangeHead(1);
            set->HESK.temp2 = set->Irel.temp2 = true;  // their head cross-fades start running
        }
    }
    if (!set) return;
    for (const HeadChange& change : kVoskHeads)
        if (tl.at(change.frame)) set->Vosk.ChangeHead(change.head);
    if (tl.at(1560)) set->HESK.ChangeHead(2);
    if (tl.during(2340, 2760)) set->Bran.alpha = std::min(0.6, set->Bran.alpha + 0.03);
    if (tl.at(2520)) set->HESK.ChangeHead(3);
    if (tl.at(2580)) set->Irel.ChangeHead(2);
}

// Frames 2760 to 3600: Vosk turns white and fades, the second text breaks off, the view trembles
// and tilts, the silhouette of the fourth rises and the veil closes to black.
void Wave_P15::Fading(const Timeline& tl) {
    Obj_Enemy_2* set = FirstSet();
    if (set) {
        Puppet& vosk = set->Vosk;
        if (tl.during(2760, 2800)) vosk.temp3 += 0.025;
        if (tl.during(2760, 2860)) set->Bran.alpha -= 0.01;
        if (tl.at(2800)) {
            vosk.temp1 = 0;
            vosk.temp3 = 1;
            vosk.temp4 = true;
            vosk.alpha = 0;  // only his white overlay is left
        }
    }
    if (tl.at(2800)) {
        Release(Dialogue);
        Dialogue = CreateText(p15::kMonologueAt.x, p15::kMonologueAt.y, Layer.Dialogue, p15::kBreakingOff,
                              Font_Monologue, Snd_VoiceDefault, 4)
                       ->id();
        if (set) set->HESK.HeadNum = 3;
    }
    if (set && tl.during(2800, 3600)) set->Vosk.temp3 -= 0.03;
    if (tl.at(2860)) {
        Camera_Focus_Ext(320, 120, 480, 360, 1);
        Camera_Shake(3, 3);
        if (set) {
            // Both heads show their held frame at once.
            set->HESK.temp0 = 4;
            set->Irel.temp0 = 3;
            for (Puppet* member : {&set->HESK, &set->Irel}) {
                member->temp1 = 0;
                member->temp2 = false;
            }
        }
    }
    if (set && tl.at(2920)) set->Irel.temp0 = 4;
    if (set && tl.at(2980)) set->Irel.temp0 = 5;
    if (set && tl.at(3040)) set->Irel.temp0 = 3;
    if (tl.at(3210)) {
        if (Obj_BG* bg = CurrentBackdrop()) bg->P15 = false;
        Camera_Shake(3, 3);
    }
    if (tl.during(3210, 3240))
        Camera_MoveTo_Ext(Camera_X(), Camera_Y(), double(game().random().range(-3, 3)));
    const double drift = 320 + 3 * std::sin(0.05 * tl.t()), tilt = std::sin(0.025 * tl.t());
    if (tl.during(3240, 3420)) {
        Camera_Focus_Ext(drift, 120, 480, 360, 1);
        Camera_MoveTo_Ext(Camera_X(), Camera_Y(), tilt);
        Camera_SwayAbout(320, 120);
    }
    if (tl.during(3420, 3600)) {
        if (set) set->Zenk.alpha += 0.02;
        AddAlpha(Top, 0.008);
        Camera_Focus_Ext(drift, 120, 240, 180, 10);
        Camera_MoveTo_Ext(Camera_X(), Camera_Y(), tilt);
        Camera_SwayAbout(320, 120);
    }
}

void Wave_P15::visitFields(qv::FieldVisitor& v) const {
    WaveBase::visitFields(v);
    v.field("temp", temp);
    v.field("temp0", temp0);
    v.field("Dialogue", Dialogue);
    v.field("Zenk", Zenk);
    v.field("ZenkIdx", ZenkIdx);
    v.field("IrelIdx", IrelIdx);
    v.field("DialogueBG", DialogueBG);
}

}  // namespace quorvane
