/*
 * Turns puppet records into drawn sprites. At each draw the clock advances, the enemy's Compose
 * fills an emptied part list from its records, and the list goes to the renderer in order, so
 * later parts cover earlier ones. Steps only clamp the records; the animation clock moves with
 * draws, not steps. Selector lookups that find no sprite end as parts that are never added.
 */
#include "puppets/rig.hpp"

#include <algorithm>

#include "runtime/game.hpp"

namespace quorvane {

void Parts::Part(qv::SpriteId sprite, int frame, double x, double y, double rotation, double alpha) {
    if (sprite < 0) return;
    list_.push_back({.sprite = sprite, .frame = frame, .x = x, .y = y, .rotation = rotation, .alpha = alpha});
}

void Parts::Legs(qv::SpriteId sprite, Corner tl, Corner tr, Corner br, Corner bl, double alpha) {
    // The corners alone place a stretched part; its x, y, rotation and frame keep their defaults.
    if (sprite < 0) return;
    list_.push_back({.sprite = sprite, .alpha = alpha, .stretched = true, .quad = {tl, tr, br, bl}});
}

qv::SpriteId Pick(int n, std::initializer_list<qv::SpriteId> oneBased) {
    // The range is checked before indexing, as controllers may write any number: with three
    // sprites, 1 to 3 give entries 0 to 2, and 0 or 4 give none.
    if (n < 1 || n > int(oneBased.size())) return {};
    return oneBased.begin()[n - 1];
}

void ClampAlpha(Puppet& p) {
    p.alpha = std::clamp(p.alpha, 0.0, 1.0);
}

Puppet* PuppetEnemy::Record(std::string_view name) const {
    // Names are compared by content, and the first match wins. The pointer leads to the live
    // record inside this enemy, so writes through it show at the next draw.
    for (auto& [n, p] : records_)
        if (name == n) return p;
    return nullptr;
}

void PuppetEnemy::onStep() {
    EnemyBase::onStep();
    // An override of onStep that calls this first changes its records after the clamp, so those
    // changes are clamped only in the next step.
    ClampPuppets();
}

void PuppetEnemy::onDraw() {
    // Advancing before composing means the first frame is laid out at clock 1, not 0.
    timer += 1;
    // Without this the parts of earlier frames would stay in the list and be drawn again.
    parts_.clear();
    Compose(parts_);
    qv::Renderer& r = game().renderer();
    const qv::AssetStore& assets = game().assets();
    for (const PartDraw& d : parts_.list()) {
        if (!(d.alpha > 0)) continue;  // invisible, and NaN too
        const qv::Sprite* s = assets.sprite(d.sprite);
        if (!s) continue;
        // Corners go in the order top-left, top-right, bottom-right, bottom-left, already in room
        // pixels, so kPartScale applies only to the unstretched parts.
        if (d.stretched)
            r.drawSpriteQuad(*s, 0, d.quad[0].x, d.quad[0].y, d.quad[1].x, d.quad[1].y, d.quad[2].x,
                             d.quad[2].y, d.quad[3].x, d.quad[3].y, 0xFFFFFF, d.alpha);
        else
            r.drawSprite(*s, d.frame, d.x, d.y, kPartScale, kPartScale, d.rotation, 0xFFFFFF, d.alpha);
    }
}

void PuppetEnemy::visitFields(qv::FieldVisitor& v) const {
    EnemyBase::visitFields(v);
    v.field("timer", timer);
    // Each record is nested under the name its constructor gave to Own.
    for (auto& [name, p] : records_) v.field(name, *p);
    v.unlisted(records_);  // names the records above
    v.unlisted(parts_);    // composed again at every draw
}

void Puppet::visitFields(qv::FieldVisitor& v) const {
    v.field("x", x);
    v.field("y", y);
    v.field("alpha", alpha);
    v.field("HeadNum", HeadNum);
    v.field("BodyNum", BodyNum);
    v.field("ShakeMode", ShakeMode);
    v.field("CapeNum", CapeNum);
    v.unlisted(ChangeHead);  // a hook, not a value
    v.field("temp0", temp0);
    v.field("temp1", temp1);
    v.field("temp2", temp2);
    v.field("temp3", temp3);
    v.field("temp4", temp4);
    v.field("IpadNum", IpadNum);
    v.field("Bonex", Bonex);
    v.field("Boneangle", Boneangle);
    v.field("Bonealpha", Bonealpha);
    v.field("LegNum", LegNum);
    v.field("Hand1Num", Hand1Num);
    v.field("Hand2Num", Hand2Num);
    v.field("Bone1", Bone1);
    v.field("Bone2", Bone2);
    v.field("BoneNum", BoneNum);
    v.field("FireNum1", FireNum1);
    v.field("FireNum2", FireNum2);
    v.field("Firealpha", Firealpha);
    v.field("OBalpha", OBalpha);
    v.field("Actalpha", Actalpha);
    v.field("Heal1alpha", Heal1alpha);
    v.field("Heal2alpha", Heal2alpha);
}

}  // namespace quorvane
