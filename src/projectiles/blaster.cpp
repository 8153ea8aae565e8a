#include "blaster.hpp"

#include "factory.hpp"
#include "projectile.hpp"
#include "runtime/game.hpp"

namespace quorvane {

void Obj_OrvathBlaster_Main::Remove() {
    RemoveHandle(beem1);
    RemoveHandle(beem2);
    destroy();
}

void Obj_OrvathAttack::onCreate() {
    glyph = int(game().random().range(1, 5));
    Collision = CreateSprite("Spr_Pixel", x, y, Layer.Bullet);
}

void Obj_OrvathAttack::Remove() {
    RemoveHandle(Collision);
    destroy();
}

}  // namespace quorvane
