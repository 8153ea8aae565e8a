/*
 * Places a row of glyphs 24 pixels apart, starting beyond x -20 or 660, and adds gravity to a
 * glyph's vertical speed one frame at a time.
 */
#include "p2_late_shapes.hpp"

#include "projectiles/blaster.hpp"
#include "projectiles/factory.hpp"
#include "runtime/game.hpp"

namespace quorvane::p2 {

void GlyphRow(double y, double speed, int count) {
    for (int i = 1; i <= count; ++i) {
        double x = speed > 0 ? -20 - 24 * i : 660 + 24 * i;
        OrvathAttack(x, y, speed, 0);
    }
}

void Fall(int glyph) {
    if (auto* g = qv::game().find<Obj_OrvathAttack>(glyph)) g->yspeed += kGlyphGravity;
}

}  // namespace quorvane::p2
