#pragma once
// Added arena rectangles: an open one the soul may enter (a second arena box, sharing the
// arena's drawing, pieces and mask window) and a solid one it may not. The instance's own
// xscale / yscale hold the current inner size in pixels, as the arena's do.
// These kinds carry their fields and what the factory sets; creating their pieces (border,
// interior, walls, edge strips), their motion, easing and push-out are completed by the later work.
#include "core/globals.hpp"
#include "soul/arena.hpp"

namespace quorvane {

class Obj_Arena_Copy_Rectangle_CanIn : public ArenaBox {
public:
    static constexpr const char* kName = "Obj_Arena_Copy_Rectangle_CanIn";
    const char* objectName() const override { return kName; }

    double xspeed = 0, yspeed = 0, anglespeed = 0;

    Obj_Arena_Copy_Rectangle_CanIn();
    void Remove();  // the rectangle, its border, its interior piece and its walls
};

class Obj_Arena_Copy_Rectangle_CantIn : public qv::Object<Obj_Arena_Copy_Rectangle_CantIn> {
public:
    static constexpr const char* kName = "Obj_Arena_Copy_Rectangle_CantIn";

    double toxscale = 130, toyscale = 130;
    // Edge strips of the interior kind: right, top, left, bottom.
    int Collision1 = kNone, Collision2 = kNone, Collision3 = kNone, Collision4 = kNone;
    double xspeed = 0, yspeed = 0, anglespeed = 0;
    bool Draw_BackGround = true;

    Obj_Arena_Copy_Rectangle_CantIn() { xscale = yscale = 0; }
    void Remove();  // the rectangle and its strips
};

}  // namespace quorvane
