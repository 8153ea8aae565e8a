/*
 * Runs two kinds of added arena rectangle that move, turn and ease toward a target size. One
 * leaves its walls to inherited code; the other lays four strips along its edges and pushes the
 * main soul off them. Each step moves the box before placing its pieces, and the push comes last
 * because it tests against the strips' new places.
 */
#include "rectangles.hpp"

#include <cmath>

#include "assets/sprite_ids.hpp"
#include "core/angles.hpp"
#include "projectile.hpp"
#include "runtime/collision.hpp"
#include "runtime/game.hpp"
#include "soul/soul.hpp"

namespace quorvane {

namespace {
// Motion per frame, then a tenth of the way to the target size (the arena eases by an eighth).
template <class Box>
void MoveAndEase(Box& box) {
    box.x += box.xspeed;
    box.y += box.yspeed;
    box.rotation += box.anglespeed;
    // From 0 toward 130 this gives 13, then 24.7: the change slows as the gap closes.
    box.xscale += (box.toxscale - box.xscale) / 10;
    box.yscale += (box.toyscale - box.yscale) / 10;
}
}  // namespace

Obj_Arena_Copy_Rectangle_CanIn::Obj_Arena_Copy_Rectangle_CanIn() {
    // Opens from nothing to 130 by 130 unless the creator sets other sizes, as MakeRectangle does.
    xscale = yscale = 0;
    toxscale = toyscale = 130;
}

void Obj_Arena_Copy_Rectangle_CanIn::onCreate() {
    CreatePieces(depth - 1);
}

void Obj_Arena_Copy_Rectangle_CanIn::onStep() {
    MoveAndEase(*this);
    PlaceWalls();
}

void Obj_Arena_Copy_Rectangle_CanIn::Remove() {
    // The pieces are separate instances, so each is removed by its handle before the box goes;
    // RemoveHandle skips those already gone.
    for (int piece : {BackGround, Collision, Collision1, Collision2, Collision3, Collision4})
        RemoveHandle(piece);
    destroy();
}

void Obj_Arena_Copy_Rectangle_CanIn::visitFields(qv::FieldVisitor& v) const {
    ArenaBox::visitFields(v);
    v.field("xspeed", xspeed);
    v.field("yspeed", yspeed);
    v.field("anglespeed", anglespeed);
}

void Obj_Arena_Copy_Rectangle_CantIn::onCreate() {
    for (int* strip : {&Collision1, &Collision2, &Collision3, &Collision4})
        *strip = game().create<Obj_Arena_MainCollision>(x, y, depth - 1)->id();
}

void Obj_Arena_Copy_Rectangle_CantIn::PlaceStrips() {
    int strips[4] = {Collision1, Collision2, Collision3, Collision4};
    for (int k = 0; k < 4; ++k) {
        qv::Instance* strip = game().find(strips[k]);
        if (!strip) continue;
        // Strip k faces outward at 90 * k degrees from the box. For a box 100 wide and 60 high at
        // rotation 0, strip 0 is centred 51 right of the middle with a y scale of 30, and strip 1
        // is centred 31 above it with a y scale of 50.
        double r = rotation + 90 * k;
        double along = (k % 2 == 0 ? xscale : yscale) / 2;
        double across = (k % 2 == 0 ? yscale : xscale) / 2;
        strip->rotation = r;
        strip->x = x + (along + 1) * std::cos(r * kDegToRad);
        strip->y = y - (along + 1) * std::sin(r * kDegToRad);
        strip->xscale = 1;
        strip->yscale = across;
    }
}

void Obj_Arena_Copy_Rectangle_CantIn::PushOut() {
    Obj_Player_Soul* soul = MainSoul();
    if (!soul) return;
    for (int id : {Collision1, Collision2, Collision3, Collision4}) {
        qv::Instance* strip = game().find(id);
        if (!strip) continue;
        double a = strip->rotation * kDegToRad;
        // The strip's rotation points away from the box, so each step takes the soul 0.1 pixel
        // outward; the minus sign is there because y grows downward. The cap of 400 steps limits
        // the push to 40 pixels per strip.
        double dx = 0.1 * std::cos(a), dy = -0.1 * std::sin(a);
        // A strip is 2 pixels deep and the soul 16 across: 200 steps always clear it.
        constexpr int kPushOutCap = 400;
        for (int i = 0; i < kPushOutCap && qv::placeMeeting(*strip, strip->x, strip->y, *soul); ++i) {
            soul->x += dx;
            soul->y += dy;
        }
    }
}

void Obj_Arena_Copy_Rectangle_CantIn::onStep() {
    MoveAndEase(*this);
    PlaceStrips();
    PushOut();
}

void Obj_Arena_Copy_Rectangle_CantIn::onDraw() {
    if (!Draw_BackGround) return;
    qv::Renderer& r = game().renderer();
    // The black copy drawn next covers all but the extra 5 on each side, which stays as a white
    // border.
    r.drawSprite(Spr_Pixel, 0, x, y, xscale / 2 + 5, yscale / 2 + 5, rotation, Colors::White, 1);
    r.drawSprite(Spr_Pixel, 0, x, y, xscale / 2, yscale / 2, rotation, Colors::Black, 1);
}

void Obj_Arena_Copy_Rectangle_CantIn::Remove() {
    for (int piece : {Collision1, Collision2, Collision3, Collision4}) RemoveHandle(piece);
    destroy();
}

void Obj_Arena_Copy_Rectangle_CantIn::visitFields(qv::FieldVisitor& v) const {
    v.field("toxscale", toxscale);
    v.field("toyscale", toyscale);
    v.field("Collision1", Collision1);
    v.field("Collision2", Collision2);
    v.field("Collision3", Collision3);
    v.field("Collision4", Collision4);
    v.field("xspeed", xspeed);
    v.field("yspeed", yspeed);
    v.field("anglespeed", anglespeed);
    v.field("Draw_BackGround", Draw_BackGround);
}

}  // namespace quorvane
