#include "instance.hpp"

#include <cmath>

#include "angles.hpp"
#include "game.hpp"

namespace qv {

void Instance::onDraw() {
    if (sprite < 0) return;
    game().renderer().drawSprite(sprite, int(std::floor(frame)), x, y, xscale, yscale, rotation, blend,
                                 alpha);
}

void Instance::visitAll(FieldVisitor& v) const {
    // A sprite shows by name: sprite numbers change whenever the art gains a sprite.
    auto spriteField = [&](const char* name, const int& index) {
        v.storage(name, &index, sizeof index);
        if (const Sprite* s = game_->assets().sprite(index))
            v.text(name, s->name);
        else
            v.none(name);
    };
    v.field("id", id_);
    v.field("x", x);
    v.field("y", y);
    v.field("depth", depth);
    v.field("visible", visible);
    spriteField("sprite", sprite);
    spriteField("mask", mask);
    v.field("frame", frame);
    v.field("frameSpeed", frameSpeed);
    v.field("xscale", xscale);
    v.field("yscale", yscale);
    v.field("rotation", rotation);
    v.field("blend", blend);
    v.field("alpha", alpha);
    v.field("speed", speed);
    v.field("direction", direction);
    v.field("createdFrame", createdFrame_);
    v.unlisted(game_);
    v.unlisted(kind_);   // follows from its class
    v.unlisted(alive_);  // only live instances are listed
    visitFields(v);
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
