/*
 * Runs the scenery behind a fight: each step spawns pieces for the streams that are switched on,
 * and each draw paints the active layers, later ones over earlier. CreateBackdrop stores the
 * handle that CurrentBackdrop looks up, so it has to run first. Controllers then write the public
 * fields directly; step and draw read them afresh, so a switch needs no further call.
 */
#include "backdrop.hpp"

#include <algorithm>
#include <cmath>

#include "assets/sprite_ids.hpp"
#include "backdrop_pieces.hpp"
#include "core/globals.hpp"
#include "projectiles/rain.hpp"
#include "runtime/game.hpp"

namespace quorvane {

namespace {

// The caller raises Timer before testing, so k = 3 first fires on step 3, then 6 and 9; k must not
// be 0.
bool Every(int timer, int k) {
    return timer % k == 0;
}

void Draw(qv::SpriteId sprite, double x, double y, double xscale, double yscale, double angle, Color colour,
          double alpha) {
    qv::game().renderer().drawSprite(sprite, 0, x, y, xscale, yscale, angle, colour, alpha);
}

}  // namespace

int CreateBackdrop() {
    GameRecords& rec = CurrentRecords();
    rec.BackGround = qv::game().create<Obj_BG>(0, 0, Layer.Bottom)->id();
    return rec.BackGround;
}

Obj_BG* CurrentBackdrop() {
    return qv::game().find<Obj_BG>(CurrentRecords().BackGround);
}

// Clearing P2 only stops new pieces, and those already out would still drift to the far side.
// Streaks and rain are left alone.
void RemoveDriftingPieces() {
    qv::game().each<Obj_P2_3>([](Obj_P2_3& piece) { piece.Remove(); });
}

void Obj_BG::onStep() {
    Timer += 1;
    // Controllers add to this without a limit: phase 1 adds 0.015 a frame for some 100 frames,
    // about 1.5 in all, and the excess is cut here.
    DtmAlpha = std::clamp(DtmAlpha, 0.0, 1.0);
    qv::Random& random = game().random();
    if (Rain && Every(Timer, 3)) {
        double rx = double(random.range(-100, 540));
        game().create<Obj_Rain>(rx, -90, depth)->blend = Raincolor;
    }
    if (P05 && Every(Timer, 5)) game().create<Obj_P05>(double(random.range(-100, 540)), 500, depth);
    if (P15 && Every(Timer, 2)) game().create<Obj_P15>(double(random.range(0, 640)), -120, depth);
    if (P2 && Every(Timer, 10)) game().create<Obj_P2_3>(0, 0, depth);
}

void Obj_BG::onDraw() {
    if (P1) DrawPulsingFrames();
    if (EncounterBG) Draw(Spr_Encounter, 320, 253, 1, 1, 0, Colors::White, 1);
    DrawGradients();
    if (DrawDtm) DrawMachine();
}

// Four copies of the frame, breathing on the running time.
void Obj_BG::DrawPulsingFrames() {
    // In seconds, so the pace follows running time rather than steps; one breath takes about 6.3
    // seconds.
    double s = game().runningMs() * 0.001;
    struct Copy {
        double w, h;
        int grey;
    };
    // Array order is draw order: the steady copy, 289 to 291 wide, lies beneath three that swing
    // between 85 and 205, each offset in phase.
    const Copy copies[] = {
        {290 + std::sin(s), 220 + std::sin(s), 210},
        {145 + 60 * std::sin(s + 0.3), 110 + 60 * std::sin(s + 0.3), 170},
        {145 + 60 * std::sin(s + 1.5), 110 + 60 * std::sin(s + 1.5), 190},
        {145 + 60 * std::sin(s + 2), 110 + 60 * std::sin(s + 2), 140},
    };
    for (const Copy& c : copies)
        Draw(Spr_P1, 320, 240, c.w / 640, c.h / 480, 0, qv::makeColor(c.grey, c.grey, c.grey), 1);
}

void Obj_BG::DrawGradients() {
    struct Edge {
        bool on;
        double x, y, angle;
        Color colour;
        double alpha;
    };
    const Edge edges[] = {
        {Grad1, 320, 0 - Grad1y, 0, Grad1c, Grad1alpha},
        {Grad2, 320, 480 + Grad2y, 180, Grad2c, Grad2alpha},
        {Grad3, 0 - Grad3x, 240, 90, Grad3c, Grad3alpha},
        {Grad4, 640 + Grad4x, 240, 270, Grad4c, Grad4alpha},
    };
    for (const Edge& e : edges)
        if (e.on) Draw(Spr_Grad, e.x, e.y, 2, 1, e.angle, e.colour, std::min(1.0, e.alpha));
}

// The machine bobs on the global frame counter, not on the backdrop's own.
void Obj_BG::DrawMachine() {
    static constexpr qv::SpriteId machines[2][4] = {{Spr_DTM2, Spr_DTM3, Spr_DTM1, {}},
                                                    {Spr_DTM9, Spr_DTM10, Spr_DTM8, Spr_DTM7}};
    // The row is DtmC - 1, so this test must precede the indexing; other values, fractions
    // included, draw no machine.
    if (DtmC != 1 && DtmC != 2) return;
    const qv::SpriteId* parts = machines[int(DtmC) - 1];
    double timer = Records(*this).Timer;
    double bob = 10 * std::sin(0.025 * timer);
    // One radian ahead of bob, some 40 frames, so the parts do not move as one block.
    double lifted = std::sin(0.025 * timer + 1);
    Draw(parts[0], 240, 130 + bob, 2, 2, 0, Colors::White, DtmAlpha);
    Draw(parts[1], 400, 130 + bob, 2, 2, 0, Colors::White, DtmAlpha);
    Draw(parts[2], 320, -100 + 10 * lifted, 2, 2, 0, Colors::White, DtmAlpha);
    if (parts[3] >= 0 && DtmEye) Draw(parts[3], 320, 80 + 5 * lifted, 2, 2, 0, Colors::White, DtmAlpha);
}

void Obj_BG::visitFields(qv::FieldVisitor& v) const {
    v.field("Timer", Timer);
    v.field("EncounterBG", EncounterBG);
    v.field("Rain", Rain);
    v.field("Raincolor", Raincolor);
    v.field("Grad1", Grad1);
    v.field("Grad2", Grad2);
    v.field("Grad3", Grad3);
    v.field("Grad4", Grad4);
    v.field("Grad1y", Grad1y);
    v.field("Grad2y", Grad2y);
    v.field("Grad3x", Grad3x);
    v.field("Grad4x", Grad4x);
    v.field("Grad1c", Grad1c);
    v.field("Grad2c", Grad2c);
    v.field("Grad3c", Grad3c);
    v.field("Grad4c", Grad4c);
    v.field("Grad1alpha", Grad1alpha);
    v.field("Grad2alpha", Grad2alpha);
    v.field("Grad3alpha", Grad3alpha);
    v.field("Grad4alpha", Grad4alpha);
    v.field("DrawDtm", DrawDtm);
    v.field("DtmAlpha", DtmAlpha);
    v.field("DtmC", DtmC);
    v.field("DtmEye", DtmEye);
    v.field("P05", P05);
    v.field("P1", P1);
    v.field("P15", P15);
    v.field("P2", P2);
}

}  // namespace quorvane
