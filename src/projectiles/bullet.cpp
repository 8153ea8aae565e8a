/*
 * Moves a generic projectile and tests its hits each step, drawing it into the arena mask or
 * leaving it visible for its own draw event.
 */
#include "bullet.hpp"

#include "colour_mark.hpp"
#include "runtime/game.hpp"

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
    // With no mask to draw into, even a masked bullet stays visible.
    visible = !(UseMask && DrawMarkedIntoMask(*this));
    shotDownTest();
}

void Obj_Bullet::onDraw() {
    qv::Instance::onDraw();
    DrawColourMark(game().renderer(), *this);
}

void Obj_Bullet::visitFields(qv::FieldVisitor& v) const {
    Projectile::visitFields(v);
    visitDrift(v);
}

}  // namespace quorvane
