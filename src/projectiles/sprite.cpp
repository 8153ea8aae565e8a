/*
 * Keeps a sprite object's alpha within 0 to 1, clamping it every step.
 */
#include "sprite.hpp"

#include <algorithm>

namespace quorvane {

void Obj_Sprite::onStep() {
    alpha = std::clamp(alpha, 0.0, 1.0);
}

}  // namespace quorvane
