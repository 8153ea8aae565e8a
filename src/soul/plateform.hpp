#pragma once
// Platforms the soul stands on in its gravity mode. A platform shares the projectiles' removal
// and mask drawing but never hurts and stays when the attack turn ends. Its sprite (Spr_Plateform)
// is a 40 x 6 bar, standing surface on top at rotation 0; the whole bar is its shape.
#include <string>

#include "arena_piece.hpp"
#include "core/drift.hpp"

namespace quorvane {

class Obj_Plateform : public ArenaPiece, public Drift {
public:
    static constexpr const char* kName = "Obj_Plateform";
    const char* objectName() const override { return kName; }

    double temp1 = 0, temp2 = 0;  // where the previous frame left it
    std::string tag = "Purple";   // "Purple" (frame 0) or "Green" (frame 1, carries the soul)

    Obj_Plateform() {
        frameSpeed = 0;
        MenuRemove = false;
    }
    void onCreate() override;
    void onStep() override;
    void visitFields(qv::FieldVisitor& v) const override;
};

}  // namespace quorvane
