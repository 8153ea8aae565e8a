/*
 * Moves and fades the shards of the opening and draws its counter. A shard removes itself once it
 * has faded, while the counter only draws the Number and alpha that the timeline writes into it.
 */
#include "p2_pieces.hpp"

#include "assets/sprite_ids.hpp"
#include "core/catalogue.hpp"
#include "core/globals.hpp"
#include "runtime/format.hpp"
#include "runtime/game.hpp"

namespace quorvane {

void Obj_P2_1::onCreate() {
    sprite = Spr_P2Shard;
    frameSpeed = 0;
    frame = double(game().random().range(0, 2));
    hs = double(game().random().range(-300, 300)) / 100;
}

void Obj_P2_1::onStep() {
    vs -= 0.3;
    x += hs;
    y += vs;
    // Fading starts on step 24, where vs is 5 - 24 * 0.3 = -2.2, and takes about 20 steps from
    // full alpha.
    if (vs <= -2) alpha -= 0.05;
    if (alpha < qv::kEpsilon) destroy();
}

void Obj_P2_1::visitFields(qv::FieldVisitor& v) const {
    v.field("hs", hs);
    v.field("vs", vs);
}

namespace {
const char32_t kWidest[] = U"64/64";
}

// Measuring the widest text keeps "64/" from shifting as the number changes width.
double Obj_P2_2::LeftEdge() const {
    const qv::Font* font = FontById(Font_Text);
    return font ? 320 - qv::Renderer::textWidth(*font, kWidest) / 2.0 : 320;
}

void Obj_P2_2::onDraw() {
    const qv::Font* font = FontById(Font_Text);
    if (!font) return;
    game().renderer().drawText(*font, LeftEdge(), y, "64/" + qv::formatNumber(Number), Colors::White, alpha);
}

void Obj_P2_2::visitFields(qv::FieldVisitor& v) const {
    v.field("Number", Number);
}

}  // namespace quorvane
