#include "rectangles.hpp"

#include "projectile.hpp"

namespace quorvane {

Obj_Arena_Copy_Rectangle_CanIn::Obj_Arena_Copy_Rectangle_CanIn() {
    xscale = yscale = 0;
    toxscale = toyscale = 130;
}

void Obj_Arena_Copy_Rectangle_CanIn::Remove() {
    for (int piece : {BackGround, Collision, Collision1, Collision2, Collision3, Collision4}) RemoveHandle(piece);
    destroy();
}

void Obj_Arena_Copy_Rectangle_CantIn::Remove() {
    for (int piece : {Collision1, Collision2, Collision3, Collision4}) RemoveHandle(piece);
    destroy();
}

}  // namespace quorvane
