/*
 * Creates plain sprites that callers then handle by id, and limits their opacity in each step.
 */
#include "sprite.hpp"

#include <algorithm>

#include "runtime/game.hpp"

namespace quorvane {

void Obj_Sprite::onStep() {
    alpha = std::clamp(alpha, 0.0, 1.0);
}

int CreateSprite(qv::SpriteId sprite, double x, double y, double depth) {
    auto* s = qv::game().create<Obj_Sprite>(x, y, depth);
    s->sprite = sprite;
    s->frameSpeed = 0;
    return s->id();
}

}  // namespace quorvane
