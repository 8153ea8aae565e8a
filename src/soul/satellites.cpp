// The soul's small companions: collision boxes, shield, shots and shadows.

#include "assets/sprite_ids.hpp"
#include "runtime/game.hpp"
#include "soul.hpp"

namespace quorvane {

void Obj_Player_Collision::onCreate() {
    sprite = Spr_SoulCollision;
    frameSpeed = 0;
    alpha = 0;
}

void Obj_Player_Shield::onCreate() {
    sprite = Spr_Shield;
    frameSpeed = 0;
    alpha = 0;
}

void Obj_PBullet::onCreate() {
    sprite = Spr_PBullet;
    frameSpeed = 0;
}

void Obj_PBullet::onStep() {
    // Nothing can take a shot down once it has left the view far behind.
    if (x < -100 || x > 740 || y < -100 || y > 580) Remove();
}

void Obj_Player_Soul_Shadow::onCreate() {
    sprite = Spr_Soul;
    frameSpeed = 0;
    if (Obj_Player_Soul* soul = MainSoul()) {
        x = soul->x;
        y = soul->y;
        blend = soul->blend;
    }
    alpha = 0.8;
}

void Obj_Player_Soul_Shadow::onStep() {
    alpha -= 0.05;
    if (tag == "Big") {
        xscale += 0.1;
        yscale += 0.1;
    }
    if (alpha < 1e-9) destroy();
}

void Obj_Player_Soul_Shadow::visitFields(qv::FieldVisitor& v) const {
    v.field("tag", tag);
}

}  // namespace quorvane
