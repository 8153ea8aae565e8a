/*
 * Sends a tilted streak down the screen at a fixed speed until it has faded out.
 */
#include "rain.hpp"

#include <algorithm>
#include <cmath>

#include "assets/sprite_ids.hpp"
#include "runtime/game.hpp"

namespace quorvane {

void Obj_Rain::onCreate() {
    sprite = Spr_Rain;
    frameSpeed = 0;
    xscale = 0.5;
    yscale = 10;
    rotation = 15;
}

void Obj_Rain::onStep() {
    direction = std::fmod(rotation + 270, 360.0);  // rotation - 90, kept in 0 .. 360
    speed = 5;
    if (y < 240) return;
    // From an alpha of 1 the fade takes 20 steps.
    alpha = std::max(0.0, alpha - 0.05);
    if (alpha < 1e-9) destroy();
}

}  // namespace quorvane
