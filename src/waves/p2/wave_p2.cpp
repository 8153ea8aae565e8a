/*
 * Runs phase 2 as one controller: onCreate lays out the opening's pieces, RunTimeline hands each
 * frame to every movement in turn, and each movement picks out its own frames. Pieces are kept as
 * handles and looked up again before use, so one that is gone is simply passed over. The change
 * from opening to fight has two steps, BringFightSet and then SetStage, reached either by the
 * timeline or at once by the skip key.
 */
#include "wave_p2.hpp"

#include <cmath>

#include "assets/sprite_ids.hpp"
#include "core/camera.hpp"
#include "core/catalogue.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "p2_pieces.hpp"
#include "projectiles/factory.hpp"
#include "puppets/enemies.hpp"
#include "runtime/game.hpp"
#include "waves/backdrop.hpp"
#include "waves/stage_sprites.hpp"
#include "waves/wave_host.hpp"

namespace quorvane {

namespace {

// These codes must summon the types that IntroSet and FightSet ask for; with another type those
// return nullptr and the poses are silently skipped.
constexpr int kIntroPuppets = 5, kFightPuppets = 6;
constexpr double kFightMaxHp = 32;
constexpr double kSwayFrom = 1010, kSwayTo = 12200;

}  // namespace

Obj_Enemy_4* Wave_P2::IntroSet() const {
    return game().find<Obj_Enemy_4>(Records(*this).Enemy);
}
Obj_Enemy_5* Wave_P2::FightSet() const {
    return game().find<Obj_Enemy_5>(Records(*this).Enemy);
}

void Wave_P2::onCreate() {
    GameRecords& rec = Records(*this);
    timer = 0;
    StartMusic(Snd_MusicP2);
    if (game().find(rec.Enemy)) ReplaceEnemy(kIntroPuppets);

    Top = CreateSheet(Colors::Black, 1, Layer.Top);
    Top2 = MakeBar(320, 240, -8, 320, 400, Colors::White, 0);
    DTM1 = MakePart(Spr_MachineHead, 320, -480, -2);
    DTM2 = MakePart(Spr_MachineGearLeft, 240, -240, -1);
    DTM3 = MakePart(Spr_MachineGearRight, 380, -240, -1);
    DTM4 = MakePart(Spr_MachinePanel, 320, -300, -3);
    if (qv::Instance* panel = game().find(DTM4)) {
        panel->alpha = 0;
        panel->frameSpeed = 0;
    }
    DTM5 = CreateSprite(Spr_MachineShade, 320, -130, -4);
    if (qv::Instance* shade = game().find(DTM5)) {
        shade->xscale = 100;
        shade->rotation = 180;
        shade->blend = Colors::Black;
    }
    DTM6 = MakeBar(320, 480, -4, 320, 10, Colors::Black, 1);
    Soul = CreateSprite(Spr_SoulWhole, 320, 480, -6);
    if (qv::Instance* soul = game().find(Soul)) soul->blend = Colors::Red;
    Obj_P2_2* counter = game().create<Obj_P2_2>(320, 300, -6);
    // Starting far below 0 delays the counter: the opening adds 0.05 a frame from 500, so it
    // begins to show only after about 40 frames.
    counter->alpha = -2;
    Text = counter->id();

    Camera_Focus_Ext(320, 120, 560, 420, 1);
    if (qv::Instance* enemy = game().find(rec.Enemy)) enemy->depth = -5;
    if (Obj_Enemy_4* intro = IntroSet()) {
        intro->HESK.alpha = 0;
        intro->HESK.y = 480;
        intro->Irel.alpha = 0;
        intro->Irel.x = 640;
        intro->Zenk.alpha = 0;
        intro->Zenk.x = 0;
    }
    if (Obj_BG* bg = CurrentBackdrop()) bg->DtmC = 2;
}

void Wave_P2::Keys() {
    Assist();
    Skip();
}

void Wave_P2::RunTimeline(const Timeline& tl) {
    Opening(tl);
    // Sway comes after Opening so that on frame 1010 its camera focus is the last one set.
    Sway(tl);
    Movement1(tl);
    Movement2a(tl);
    Movement2b(tl);
    Movement3(tl);
    Movement4(tl);
    Movement5(tl);
    Finale(tl);
}

void Wave_P2::Assist() {
    GameRecords& rec = Records(*this);
    if (!game().input().pressed(qv::Key::H) || NoobHeal <= 0) return;
    NoobHeal -= 1;
    LoadMusic(Snd_Assist, 1, false);
    rec.Player.Kr = 0;
    // Raises HP to 32 but never lowers it. The press is used up even when HP is already full.
    rec.Player.Hp = std::max(rec.Player.Hp, kFightMaxHp);
}

void Wave_P2::Skip() {
    if (!game().input().pressed(qv::Key::C) || timer > kLastSkipFrame) return;
    // The jump passes over frames 990 and 1010, so their work is done here by hand, in the same
    // order. The key also works after those frames, so both calls must stand being run twice.
    timer = kLastSkipFrame;
    BringFightSet();
    SetStage();
}

void Wave_P2::RemoveOpeningPieces() {
    // Top2 is left out on purpose: it is the flash that hides this change, and SetStage releases
    // it once it has faded.
    for (int* id : {&DTM1, &DTM2, &DTM3, &DTM4, &DTM5, &DTM6, &Soul, &Text}) Release(*id);
}

void Wave_P2::BringFightSet() {
    GameRecords& rec = Records(*this);
    RemoveOpeningPieces();
    if (qv::Instance* enemy = game().find(rec.Enemy)) enemy->depth = Layer.Monster;
    rec.Player.MaxHp = kFightMaxHp;
    // Only HP above the new maximum is cut: 50 becomes 32, while 20 stays 20.
    rec.Player.Hp = std::min(rec.Player.Hp, kFightMaxHp);
    if (qv::Instance* soul = game().find(rec.Player.Soul)) soul->sprite = Spr_Soul50;
    ReplaceEnemy(kFightPuppets);
    // The lookup must follow ReplaceEnemy, since before it the handle still leads to the opening's
    // set.
    if (Obj_Enemy_5* fight = FightSet()) {
        fight->HESK.ShakeMode = 1;
        fight->Zenk.ShakeMode = 1;
        fight->HESK.HeadNum = 0;
        fight->HESK.BodyNum = 0;
        fight->HESK.LegNum = 0;
        fight->Zenk.HeadNum = 0;
        fight->Zenk.BodyNum = 0;
    }
}

void Wave_P2::SetStage() {
    Release(Top2);
    if (Obj_Enemy_5* fight = FightSet()) {
        // The puppets are present but invisible, which is what leaves the stage empty after the
        // flash.
        for (Puppet* member : {&fight->Orvath, &fight->HESK, &fight->Irel, &fight->Zenk}) member->alpha = 0;
        fight->HESK.y = 240;
    }
    if (Obj_BG* bg = CurrentBackdrop()) {
        bg->Grad2 = true;
        bg->Grad2c = Colors::White;
        bg->Grad2y = 0;
    }
}

// The slow tilt of the whole fight: the view's corner swings on a sine, and so does its angle.
void Wave_P2::Sway(const Timeline& tl) {
    if (!tl.during(kSwayFrom, kSwayTo)) return;
    double s = std::sin(0.03 * tl.t());
    Camera_Focus_Ext(320 + 5 * s, 240 + 5 * s, 640, 480, 1);
    // Passing back the position just set changes the angle alone. Both use the same s, so at its
    // peak of 1 the focus is (325, 245) and the angle 0.05.
    Camera_Move_Ext(Camera_X(), Camera_Y(), 0.05 * s);
    Camera_SwayAbout(320, 240);
}

void Wave_P2::visitFields(qv::FieldVisitor& v) const {
    WaveBase::visitFields(v);
    v.field("Top2", Top2);
    v.field("DTM1", DTM1);
    v.field("DTM2", DTM2);
    v.field("DTM3", DTM3);
    v.field("DTM4", DTM4);
    v.field("DTM5", DTM5);
    v.field("DTM6", DTM6);
    v.field("Soul", Soul);
    v.field("Text", Text);
    v.field("bone1", bone1);
    v.field("bone2", bone2);
    v.field("bone3", bone3);
    v.field("bone4", bone4);
    v.field("bone5", bone5);
    v.field("bone1s", bone1s);
    v.field("bone2s", bone2s);
    v.field("bone3s", bone3s);
    v.field("bone1temp", bone1temp);
    v.field("bone2temp", bone2temp);
    v.field("bone3temp", bone3temp);
    v.field("Dialogue", Dialogue);
    v.field("NoobHeal", NoobHeal);
}

}  // namespace quorvane
