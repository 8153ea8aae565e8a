#pragma once
// Added arena rectangles: an open one the soul may enter (a second arena box, sharing the arena's
// drawing, pieces and mask window) and a solid one it may not. The instance's own xscale / yscale
// hold the current inner size in pixels, as the arena's do. Neither returns to the centre between
// turns nor goes at the end of one: they live until their Remove.
#include "core/common.hpp"
#include "soul/arena.hpp"

namespace quorvane {

// Moves, spins and eases its size by a tenth per frame; its walls contain the soul together with
// the arena's, so the play area is the union of the boxes.
class Obj_Arena_Copy_Rectangle_CanIn : public ArenaBox {
public:
    static constexpr const char* kName = "Obj_Arena_Copy_Rectangle_CanIn";
    const char* objectName() const override { return kName; }

    double xspeed = 0, yspeed = 0, anglespeed = 0;

    Obj_Arena_Copy_Rectangle_CanIn();
    void onCreate() override;
    void onStep() override;
    void Remove();  // the rectangle, its border, its interior piece and its walls
    void visitFields(qv::FieldVisitor& v) const override;
};

// A block drawn over the projectiles and the soul; thin strips of the interior kind along its
// edges push the main soul out, 0.1 pixels at a time, in every battle state.
class Obj_Arena_Copy_Rectangle_CantIn : public qv::Object<Obj_Arena_Copy_Rectangle_CantIn> {
public:
    static constexpr const char* kName = "Obj_Arena_Copy_Rectangle_CantIn";

    double toxscale = 130, toyscale = 130;
    // Edge strips: right, top, left, bottom at rotation 0.
    int Collision1 = kNone, Collision2 = kNone, Collision3 = kNone, Collision4 = kNone;
    double xspeed = 0, yspeed = 0, anglespeed = 0;
    bool Draw_BackGround = true;

    Obj_Arena_Copy_Rectangle_CantIn() { xscale = yscale = 0; }
    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void Remove();  // the rectangle and its strips
    void visitFields(qv::FieldVisitor& v) const override;

private:
    void PlaceStrips();
    void PushOut();
};

}  // namespace quorvane
