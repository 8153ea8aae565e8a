#include "bullet.hpp"

#include <nlohmann/json.hpp>

namespace quorvane {

void Obj_Bullet::onCreate() {
    _x = x;
    _y = y;
}

void Obj_Bullet::onStep() {
    spawntimer += 1;
    advanceBase(*this);
    applyWobbles(*this, spawntimer);
    blend = color;
    hitTest();
    if (removalTest()) return;  // gone before it is ever drawn
    maskDraw();
    shotDownTest();
}

void Obj_Bullet::dumpFields(nlohmann::json& out) const {
    Projectile::dumpFields(out);
    dumpDrift(out);
}

}  // namespace quorvane
