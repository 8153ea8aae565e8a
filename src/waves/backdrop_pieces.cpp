/*
 * Sets up the backdrop's pieces and ends each one by itself: streaks fade out past mid-view,
 * drifting pieces go once well outside it.
 */
#include "backdrop_pieces.hpp"

#include "assets/sprite_ids.hpp"
#include "core/globals.hpp"
#include "runtime/format.hpp"
#include "runtime/game.hpp"

namespace quorvane {

void Streak::onStep() {
    if (PastMiddle()) alpha -= 0.05;
    // Twenty cuts of 0.05 from 1 may leave a rounding remainder, so the test is against epsilon,
    // not 0.
    if (alpha < qv::kEpsilon) destroy();
}

void Obj_P05::onCreate() {
    sprite = Spr_P05;
    xscale = 0.5;
    yscale = 10;
    rotation = 180;
    speed = 5;
    direction = 90;
}

void Obj_P15::onCreate() {
    sprite = Spr_P15Streak;
    xscale = 0.5;
    yscale = 10;
    speed = double(game().random().range(400, 1000)) / 100;
    direction = 270;
}

void Obj_P2_3::onCreate() {
    sprite = Spr_P2_3;
    qv::Random& random = game().random();
    bool fromLeft = random.range(0, 1) == 0;
    y = double(random.range(80, 400));
    double pace = double(random.range(3, 5));
    // Replaces the 0, 0 the backdrop passes in; both starts lie 80 pixels inside the removal
    // bounds in onStep.
    if (fromLeft) {
        x = -20;
        xscale = -1;
        xspeed = pace;
    } else {
        x = 660;
        xspeed = -pace;
    }
    blend = Colors::Yellow;
    if (random.range(0, 1) == 0) blend = Colors::Cyan;
}

void Obj_P2_3::onStep() {
    x += xspeed;
    if (x <= -100 || x >= 740) destroy();
}

void Obj_P2_3::visitFields(qv::FieldVisitor& v) const {
    v.field("xspeed", xspeed);
}

}  // namespace quorvane
