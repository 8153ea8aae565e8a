#include "practice.hpp"

#include "core/globals.hpp"
#include "projectiles/factory.hpp"
#include "projectiles/projectile.hpp"
#include "projectiles/rectangles.hpp"
#include "soul/arena.hpp"
#include "soul/plateform.hpp"
#include "soul/soul.hpp"
#include "waves/backdrop.hpp"
#include "waves/timeline.hpp"

namespace quorvane {

namespace {
// The practice box: 300 x 180 around (320, 300), so its edges are x 170 .. 470, y 210 .. 390.
constexpr double kBoxX = 320, kBoxY = 300, kBoxW = 300, kBoxH = 180;
constexpr double kFloor = kBoxY + kBoxH / 2, kLeft = kBoxX - kBoxW / 2, kTop = kBoxY - kBoxH / 2;

// A bone entering the box through its left edge.
void FromLeft(Color colour, double y, double speed, double half) {
    MakeBone({.at = {kLeft - 40, y}, .color = colour, .speed = {speed, 0}, .halfLength = half});
}
}  // namespace

void BuildProjectilePractice(qv::Game& g) {
    // Behind it all, the fight's backdrop: machine 2 with its eye, both edge gradients, drifting
    // pieces and rain.
    CreateBackdrop();
    if (Obj_BG* bg = CurrentBackdrop()) {
        bg->DtmC = 2;
        bg->DtmEye = true;
        bg->P2 = true;
        bg->Rain = true;
        bg->Grad1 = true;
        bg->Grad1c = Colors::Cyan;
        bg->Grad2 = true;
        bg->Grad2c = Colors::Yellow;
        bg->Grad1alpha = bg->Grad2alpha = 0.6;
    }
    CreateArena();
    if (Obj_Arena_Arena* arena = CurrentArena()) {
        arena->MoveTo(kBoxX, kBoxY);
        arena->ResizeImmediate(kBoxW, kBoxH);
    }
    CreateSoul();
    g.create<Obj_ProjectilePractice>(0, 0, Layer.Bottom);
}

void Obj_ProjectilePractice::onCreate() {
    GameRecords& rec = Records(*this);
    rec.State = PlayState::Attacking;
    rec.Player.Hp = rec.Player.MaxHp;
    rec.Player.MoveTo(kBoxX, kBoxY + 30);
}

void Obj_ProjectilePractice::onBeginStep() {
    GameRecords& rec = Records(*this);
    if (rec.Player.Hp < rec.Player.MaxHp / 2) {
        rec.Player.Hp = rec.Player.MaxHp;
        rec.Player.Kr = 0;
    }
}

void Obj_ProjectilePractice::onStep() {
    GameRecords& rec = Records(*this);
    timer += 1;
    Timeline tl(timer);
    // Sliding bones, white, cyan and orange, entering through the left edge and leaving through
    // the right one, so their caps are cut at the box's edge; one spinning bone in the middle.
    if (tl.every(20, 10, 110)) {
        FromLeft(Colors::White, kTop + 30, 2.5, 25);
        FromLeft(Colors::Cyan, kTop + 90, 3, 18);
    }
    if (tl.at(30)) {
        int id = MakeBone({.at = {kBoxX, kBoxY - 20}, .color = Colors::Orange, .spin = 2, .halfLength = 30});
        if (auto* b = game().find<Projectile>(id)) b->RemoveTime = 150;
    }
    // A wall from the floor: warning box, rise, hold, sink.
    if (tl.at(120)) MakeBoneWall({.at = {kBoxX, kFloor - 5.5}, .scale = {13, 28.5}, .warn = 30, .hold = 30});
    // Blasters: a white one from the left firing across the whole view, a cyan one from above.
    if (tl.at(200)) {
        MakeOB({.from = {-80, 200}, .to = {60, kBoxY - 40}, .toAngle = 90, .ease = 8, .fireAfter = 40});
        MakeOB({.from = {560, -80},
                .color = Colors::Cyan,
                .to = {400, 60},
                .ease = 8,
                .fireAfter = 50,
                .sound = false});
    }
    // Glyphs drifting through.
    if (tl.every(12, 260, 300)) OrvathAttack(700, kTop + 20 + timer % 36 * 3, -4, 0);
    // A sword where the soul is, and a knife.
    if (tl.at(320)) LoadSword({.at = {rec.Player.x, rec.Player.y}, .angle = 30, .fireAfter = 40});
    if (tl.at(330))
        MakeKnife({.from = {kBoxX + 200, kTop - 60},
                   .to = {kBoxX + 120, kTop - 20},
                   .toAngle = 135,
                   .fireAfter = 30});
    // The green mode with arrows: one from above (blocked by the shield facing up), one from the
    // right, and a yellow one that swings round.
    if (tl.at(400)) rec.Player.SetState(Colors::Green, true);
    if (tl.at(410)) MakeArrow({.at = {rec.Player.x, -20}, .speed = 4});
    if (tl.at(430)) MakeArrow({.at = {680, rec.Player.y}, .angle = 270, .speed = 4});
    if (tl.at(440)) MakeArrow({.at = {rec.Player.x - 60, -20}, .speed = 4, .tag = "Yellow"});
    if (tl.at(520)) rec.Player.SetState(Colors::Red, true);
    // Added rectangles: an open one beside the box and a solid block inside it.
    if (tl.at(530)) {
        open = MakeArena_Rectangle_CanIn({.at = {kBoxX + kBoxW / 2 + 50, kBoxY}, .toSize = {100, 100}});
        solid = MakeArena_Rectangle_CantIn({.at = {kBoxX - 70, kBoxY}, .spin = 1, .toSize = {50, 50}});
    }
    if (tl.every(30, 540, 640))
        MakeBone({.at = {kBoxX + kBoxW / 2 - 20, kTop - 20}, .speed = {0, 2}, .halfLength = 12});
    // The gravity mode on platforms: a purple one to stand on, a green one that carries.
    if (tl.at(660)) {
        // The solid block would push the falling soul off past the platform: it goes first.
        if (auto* r = game().find<Obj_Arena_Copy_Rectangle_CantIn>(solid)) r->Remove();
        solid = kNone;
        rec.Player.SetState(Colors::Blue, true);
        rec.Player.MoveTo(kBoxX - 60, kTop + 40);
        platforms[0] = CreatePlateform(kBoxX - 60, kFloor - 50, 0);
        platforms[1] = CreatePlateform(kBoxX + 60, kFloor - 90, 0);
        if (auto* green = game().find<Obj_Plateform>(platforms[1])) {
            green->tag = "Green";
            green->xspeed = -0.5;
        }
    }
    if (tl.at(700)) rec.Player.Slam(0, true);
    if (tl.at(780)) rec.Player.SetState(Colors::Red, true);
    if (tl.at(kLoop)) {
        if (auto* r = game().find<Obj_Arena_Copy_Rectangle_CanIn>(open)) r->Remove();
        if (auto* r = game().find<Obj_Arena_Copy_Rectangle_CantIn>(solid)) r->Remove();
        open = solid = kNone;
        for (int& id : platforms) RemoveHandle(id);
        timer = 0;
    }
}

void Obj_ProjectilePractice::visitFields(qv::FieldVisitor& v) const {
    v.field("timer", timer);
    v.field("open", open);
    v.field("solid", solid);
    v.field("platforms", platforms);
}

}  // namespace quorvane
