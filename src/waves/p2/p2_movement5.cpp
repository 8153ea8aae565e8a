// Phase 2, frames 8600 to 11300: the large figure alone, its lines typed at the top, marching rows
// of glyphs and carriers that burst into falling sprays; then the three members come back one by
// one, the veil lifts, and the screen whitens for the finale.
#include <vector>

#include "core/catalogue.hpp"
#include "core/globals.hpp"
#include "p2_late_shapes.hpp"
#include "p2_shapes.hpp"
#include "projectiles/blaster.hpp"
#include "projectiles/factory.hpp"
#include "puppets/enemies.hpp"
#include "runtime/game.hpp"
#include "soul/arena.hpp"
#include "text/text_box.hpp"
#include "wave_p2.hpp"
#include "waves/backdrop.hpp"

namespace quorvane {

namespace {

using namespace p2;

constexpr double kTypeSpeed = 5;

// The figure's three pages, typed in silence and never skipped; the first two wait 300 frames.
// Short lines: the box starts at x 80 and should end before the figure.
const Pages kFigureLines{
    "[noskip][nosound]You came a long way.[n]The lines know you.[w:300][next] ",
    "[noskip][nosound]Your [color:purple]fear[color:white] weighs,[n]"
    "your [color:yellow]resolve[color:white] more.[w:300][next] ",
    "[noskip][nosound]Then keep moving.",
};

void ResizeArena(double w, double h) {
    if (Obj_Arena_Arena* arena = CurrentArena()) arena->Resize(w, h);
}

// The black lifts on a different stage: the figure in the members' place, the machine's eye open.
void FigureStage(Obj_Enemy_5* f) {
    if (Obj_BG* bg = CurrentBackdrop()) {
        bg->P2 = false;
        bg->Grad1alpha = 0;
        bg->Grad2alpha = 0;
        bg->DtmEye = true;
    }
    RemoveDriftingPieces();
    if (!f) return;
    f->HESK.alpha = 0;
    f->HESK.Bone1 = 0;
    f->Irel.alpha = 0;
    f->Zenk.alpha = 0;
    f->Orvath.alpha = 1;
}

// A glyph at the soul's height, taken now: the soul dodges by leaving that height.
void RowAtSoul(double speed) {
    GlyphRow(CurrentRecords().Player.y, speed);
}

int Carrier(double x, double vx) {
    return OrvathAttack(x, -60, vx, 6);
}

// The carrier sprays n glyphs upward and goes; they are kept for the gravity windows.
void Burst(int& carrier, int n, std::vector<int>& bursts) {
    auto* c = qv::game().find<Obj_OrvathAttack>(carrier);
    carrier = kNone;
    if (!c) return;
    for (int i = 0; i < n; ++i) {
        double vx = double(qv::game().random().range(-30, 30)) / 10;
        double vy = double(qv::game().random().range(-7, -4));
        bursts.push_back(OrvathAttack(c->x, c->y, vx, vy));
    }
    c->Remove();
}

void GravityOnBursts(const std::vector<int>& bursts) {
    for (int id : bursts) Fall(id);
}

// 8600-9450: the glyphs alone under the veil.
void GlyphVolleys(Wave_P2& w, const Timeline& tl) {
    if (tl.during(8600, 9450)) {
        FadeCover(w.Top, -0.03, 0.3);
        GravityOnBursts(w.bone1s);
    }
    if (tl.at(8660) || tl.at(8720)) RowAtSoul(3);
    if (tl.at(8800)) w.bone1 = Carrier(120, 3);
    if (tl.at(8850)) w.bone2 = Carrier(480, -3);
    if (tl.at(8870)) {
        Burst(w.bone1, 8, w.bone1s);
        w.bone3 = Carrier(320, -1);
    }
    if (tl.at(8900)) w.bone1 = Carrier(340, 3);
    if (tl.at(8920)) Burst(w.bone2, 10, w.bone1s);
    if (tl.at(8940)) Burst(w.bone3, 15, w.bone1s);
    if (tl.at(8970)) Burst(w.bone1, 10, w.bone1s);
    if (tl.at(9000)) RowAtSoul(5);
    if (tl.at(9050) || tl.at(9100) || tl.at(9150) || tl.at(9200))
        GlyphRow(double(w.game().random().range(290, 350)), 5);
    if (tl.at(9180)) w.bone1 = Carrier(0, 5);
    if (tl.at(9250)) Burst(w.bone1, 10, w.bone1s);
    if (tl.at(9280)) {
        GlyphRow(290, 5);
        GlyphRow(350, 5);
    }
}

// 9450-9950: each member steps in and out again, with a few bones and glyphs.
void MembersInTurn(Wave_P2& w, const Timeline& tl) {
    Obj_Enemy_5* f = w.FightSet();
    if (tl.during(9450, 9600)) {
        ResizeArena(155, 125);
        if (f) {
            f->Irel.alpha += 0.05;
            f->Irel.HeadNum = 20;
            f->Irel.BodyNum = 0;
            f->Irel.Hand1Num = 1;
            f->Irel.Hand2Num = 1;
        }
    }
    if (tl.at(9450) || tl.at(9500) || tl.at(9550))
        MakeBone({.at = {220, 220}, .angle = 90, .speed = {0, 3}, .halfLength = 95});
    if (tl.at(9475) || tl.at(9525))
        MakeBone({.at = {420, 220}, .angle = 90, .speed = {0, 3}, .halfLength = 95});
    if (f && tl.during(9600, 9700)) {
        f->Irel.alpha -= 0.05;
        f->HESK.alpha += 0.05;
        f->HESK.HeadNum = 19;
        f->HESK.Hand1Num = 1;
    }
    if (tl.at(9600)) MakeBone({.at = {220, 320}, .color = Colors::Cyan, .speed = {1, 0}, .halfLength = 57});
    if (tl.at(9620)) {
        GlyphRow(290, -5);
        GlyphRow(350, -5);
    }
    if (f && tl.during(9700, 9800)) {
        f->HESK.alpha -= 0.05;
        f->Zenk.alpha += 0.05;
        f->Zenk.HeadNum = 13;
        f->Zenk.BodyNum = 0;
        f->Zenk.Hand1Num = 0;
        f->Zenk.Hand2Num = 0;
    }
    if (f && tl.during(9800, 9950)) f->Zenk.alpha -= 0.05;
}

// 9950-11300: the three come back for good, the veil lifts and the screen whitens.
void MembersReturn(Wave_P2& w, const Timeline& tl) {
    GameRecords& rec = Records(w);
    Obj_Enemy_5* f = w.FightSet();
    if (f && tl.during(9950, 10050)) {
        f->Irel.alpha += 0.05;
        f->Irel.HeadNum = 21;
    }
    if (tl.every(10, 9950, 10000))
        LoadSword({.at = {rec.Player.x, rec.Player.y},
                   .angle = double(w.game().random().range(-30, 30)),
                   .fireAfter = 30,
                   .intro = false,
                   .fire = false});
    if (tl.during(10050, 10150)) {
        if (f) {
            f->HESK.alpha += 0.05;
            f->HESK.HeadNum = 18;
            f->Irel.HeadNum = 22;
        }
        GravityOnBursts(w.bone1s);
    }
    if (tl.at(10050)) w.bone1 = OrvathAttack(-20, 0, 12, 6);
    if (tl.at(10080)) Burst(w.bone1, 10, w.bone1s);
    if (tl.during(10150, 10350)) {
        if (f) {
            f->Zenk.alpha += 0.05;
            f->Zenk.HeadNum = 17;
            f->HESK.HeadNum = 19;
        }
        GravityOnBursts(w.bone1s);
    }
    if (f && tl.at(10350)) {
        f->Irel.HeadNum = 23;
        f->Zenk.HeadNum = 18;
    }
    if (f) Pose(tl, f->HESK, {{10350, 20}, {10353, 21}, {10356, 22}, {10950, 23}});
    if (tl.during(10350, 10850)) FadeCover(w.Top, -0.01);
    if (f && tl.at(10850)) f->Irel.HeadNum = 24;
    if (tl.during(10850, 11300)) {
        if (qv::Instance* cover = w.game().find(w.Top)) cover->blend = Colors::White;
        FadeCover(w.Top, 1.0 / 300);
    }
}

}  // namespace

void Wave_P2::Movement5(const Timeline& tl) {
    if (!tl.during(8600, 11300)) return;
    if (tl.at(8600)) {
        FigureStage(FightSet());
        ResizeArena(555, 125);
        GlyphRow(300, 3);
        Dialogue = CreateText(80, 90, Layer.Dialogue, kFigureLines, Font_Plain, Snd_Voice, kTypeSpeed)->id();
    }
    GlyphVolleys(*this, tl);
    MembersInTurn(*this, tl);
    if (tl.at(9950)) Release(Dialogue);
    MembersReturn(*this, tl);
}

}  // namespace quorvane
