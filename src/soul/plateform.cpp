/*
 * Moves a platform each step, picks its frame from its tag and draws it through the mask; removal
 * and drawing come last so that both use the position after the wobble.
 */
#include "plateform.hpp"

#include "assets/sprite_ids.hpp"
#include "runtime/game.hpp"

namespace quorvane {

void Obj_Plateform::onCreate() {
    sprite = Spr_Plateform;
    visible = false;  // drawn through the mask
    temp1 = _x = x;
    temp2 = _y = y;
    _angle = rotation;
}

void Obj_Plateform::onStep() {
    // Saved before any movement, so x - temp1 is this step's travel.
    temp1 = x;
    temp2 = y;
    spawntimer += 1;
    advanceBase(*this);
    if (tag == "Purple") frame = 0;
    if (tag == "Green") frame = 1;
    applyWobbles(*this, spawntimer);
    if (removalTest()) return;
    maskDraw();
}

void Obj_Plateform::visitFields(qv::FieldVisitor& v) const {
    ArenaPiece::visitFields(v);
    visitDrift(v);
    v.field("temp1", temp1);
    v.field("temp2", temp2);
    v.field("tag", tag);
}

}  // namespace quorvane
