/*
 * Creates the plain sprites that waves build their scenery from, and swaps the current enemy. The
 * makers return a handle for the wave to keep and release.
 */
#include "stage_sprites.hpp"

#include "assets/sprite_ids.hpp"
#include "core/globals.hpp"
#include "core/sprite.hpp"
#include "runtime/game.hpp"
#include "waves/wave_host.hpp"

namespace quorvane {

int MakeBar(double x, double y, double depth, double xscale, double yscale, qv::Color colour, double alpha) {
    int id = CreateSprite(Spr_Pixel, x, y, depth);
    if (qv::Instance* bar = qv::game().find(id)) {
        bar->xscale = xscale;
        bar->yscale = yscale;
        bar->blend = colour;
        bar->alpha = alpha;
    }
    return id;
}

int MakePart(qv::SpriteId sprite, double x, double y, double depth) {
    int id = CreateSprite(sprite, x, y, depth);
    // Parts are drawn at twice their sprite's size.
    if (qv::Instance* part = qv::game().find(id)) part->xscale = part->yscale = 2;
    return id;
}

void AddAlpha(int sprite, double delta) {
    // The sum is not clamped here, so it can leave 0..1.
    if (qv::Instance* in = qv::game().find(sprite)) in->alpha += delta;
}

void ReplaceEnemy(int code) {
    // The old enemy goes first, while the record still holds its handle.
    if (qv::Instance* enemy = qv::game().find(CurrentRecords().Enemy)) enemy->destroy();
    SummonEnemy(code);
}

}  // namespace quorvane
