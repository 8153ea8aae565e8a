#include "arena_piece.hpp"

#include <nlohmann/json.hpp>

#include "arena.hpp"

namespace quorvane {

bool ArenaPiece::removalTest() {
    bool outside = use_system_destroy && (x <= -300 || x >= 940 || y <= -300 || y >= 780);
    if (outside || SameNumber(spawntimer, RemoveTime) || (MenuRemove && !InAttackTurn())) {
        Remove();
        return true;
    }
    return false;
}

void ArenaPiece::maskDraw() {
    visible = !(UseMask && DrawSelfIntoMask(*this));
}

void ArenaPiece::dumpFields(nlohmann::json& out) const {
    out["color"] = color;
    out["MenuRemove"] = MenuRemove;
    out["use_system_destroy"] = use_system_destroy;
    out["RemoveTime"] = RemoveTime;
    out["spawntimer"] = spawntimer;
    out["UseMask"] = UseMask;
}

}  // namespace quorvane
