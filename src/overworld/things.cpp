/*
 * Creates the solids, characters and save points of a map and keeps their pictures and sizes
 * current. The character and the save point get a separate invisible block as their solid and keep
 * only its id. The event blocks share a base onCreate, which their own must call to get the sprite
 * and scale before they set their colour. Each visitFields hands a type's own fields to the
 * visitor under fixed names.
 */
#include "things.hpp"

#include "assets/sprite_ids.hpp"
#include "runtime/game.hpp"

namespace quorvane {

namespace {
constexpr double kEventBlockScale = 32;
constexpr double kSavePointSolid = 0.6;

Obj_Block* InvisibleBlock(qv::Instance& owner) {
    auto* block = owner.game().create<Obj_Block>(owner.x, owner.y, Depth.DownBG);
    block->alpha = 0;
    return block;
}
}  // namespace

void Obj_Block::onCreate() {
    sprite = Spr_Block;
    frameSpeed = 0;
}

void EventBlock::onCreate() {
    sprite = Spr_EventBlock;
    xscale = yscale = kEventBlockScale;
    frameSpeed = 0;
}

// The mark comes second to lie on top, at scale 1 and blended with white, so it takes neither the
// square's stretch nor its colour.
void EventBlock::onDraw() {
    qv::Renderer& r = game().renderer();
    r.drawSprite(sprite, 0, x, y, xscale, yscale, 0, blend, alpha);
    r.drawSprite(Spr_EventBlockMark, Mark(), x, y, 1, 1, 0, Colors::White, alpha);
}

void Obj_Block_Act1::onCreate() {
    EventBlock::onCreate();
    blend = Colors::Cyan;
}

void Obj_Block_Act2::onCreate() {
    EventBlock::onCreate();
    blend = Colors::Green;
}

void Obj_Block_Act2::visitFields(qv::FieldVisitor& v) const {
    v.field("Dialogue", Dialogue);
}

void Obj_Block_Act3::onCreate() {
    EventBlock::onCreate();
    blend = Colors::Yellow;
}

void Obj_Block_Act3::visitFields(qv::FieldVisitor& v) const {
    v.field("Name", Name);
    v.field("_x", _x);
    v.field("_y", _y);
}

void Obj_Npc::onCreate() {
    sprite = Spr_Npc;
    frameSpeed = 0.5;
    timer = 0;
    Collision = InvisibleBlock(*this)->id();
    FitCollision();
}

void Obj_Npc::onStep() {
    timer += 1;
    // Fitted again every step, so the solid follows a change of sprite or scale.
    FitCollision();
}

// The solid covers the character's picture as it is drawn.
void Obj_Npc::FitCollision() {
    auto* block = game().find<Obj_Block>(Collision);
    const qv::Sprite* picture = game().assets().sprite(sprite);
    if (!block || !picture) return;
    // A picture 32 pixels wide at xscale 2 gives 32 * 2 / 64 = 1, a solid 64 pixels wide.
    block->xscale = picture->width * xscale / Obj_Block::kSize;
    block->yscale = picture->height * yscale / Obj_Block::kSize;
}

void Obj_Npc::visitFields(qv::FieldVisitor& v) const {
    v.field("Dialogue", Dialogue);
    v.field("Font", Font);
    v.field("Snd", Snd);
    v.field("timer", timer);
    v.field("Collision", Collision);
}

void Obj_SavePoint::onCreate() {
    sprite = Spr_SavePoint_1;
    frameSpeed = 0;
    timer = 0;
    Obj_Block* block = InvisibleBlock(*this);
    block->xscale = block->yscale = kSavePointSolid;
    Collision = block->id();
}

// Two pictures, five frames each.
void Obj_SavePoint::onStep() {
    timer += 1;
    // Between these steps the sprite stays: the second picture comes at step 5, the first again at
    // step 10.
    if (timer % 10 == 0) sprite = Spr_SavePoint_1;
    if (timer % 10 == 5) sprite = Spr_SavePoint_2;
}

void Obj_SavePoint::visitFields(qv::FieldVisitor& v) const {
    v.field("timer", timer);
    v.field("Collision", Collision);
}

}  // namespace quorvane
