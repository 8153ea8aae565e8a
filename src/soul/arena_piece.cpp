/*
 * Decides when a piece in the arena goes away and how it is drawn; a step that calls removalTest
 * must stop when it returns true, because Remove has already run.
 */
#include "arena_piece.hpp"

#include "arena.hpp"
#include "core/globals.hpp"

namespace quorvane {

bool ArenaPiece::removalTest() {
    bool outside = use_system_destroy && (x <= -300 || x >= 940 || y <= -300 || y >= 780);
    // The tolerance absorbs rounding: a timer raised ten times by 0.1 still meets a RemoveTime of
    // 1.
    if (outside || SameNumber(spawntimer, RemoveTime) || (MenuRemove && !InAttackTurn())) {
        Remove();
        return true;
    }
    return false;
}

void ArenaPiece::maskDraw() {
    visible = !(UseMask && DrawSelfIntoMask(*this));
}

void ArenaPiece::visitFields(qv::FieldVisitor& v) const {
    v.field("color", color);
    v.field("MenuRemove", MenuRemove);
    v.field("use_system_destroy", use_system_destroy);
    v.field("RemoveTime", RemoveTime);
    v.field("spawntimer", spawntimer);
    v.field("UseMask", UseMask);
}

}  // namespace quorvane
