#include "instance.hpp"

#include <cmath>

#include "angles.hpp"
#include "game.hpp"

namespace qv {

namespace {}

void Instance::onDraw() {
    if (sprite < 0) return;
    game().renderer().drawSprite(sprite, int(std::floor(frame)), x, y, xscale, yscale, rotation, blend,
                                 alpha);
}

void Instance::destroy() {
    alive_ = false;
}

// y grows downward, so a direction of 90 (counter-clockwise from the right) points up.
double Instance::hspeed() const {
    return speed * std::cos(direction * kDegToRad);
}
double Instance::vspeed() const {
    return -speed * std::sin(direction * kDegToRad);
}

void Instance::setVelocity(double hs, double vs) {
    speed = std::hypot(hs, vs);
    if (speed == 0) return;  // a still instance keeps its direction
    double d = std::atan2(-vs, hs) / kDegToRad;
    direction = d < 0 ? d + 360 : d;
}

}  // namespace qv
