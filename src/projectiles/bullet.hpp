#pragma once
// The generic projectile: a sprite on a straight base path with optional sine wobbles. Blasters
// and swords use it for their beams and blades.
#include "core/drift.hpp"
#include "projectile.hpp"

namespace quorvane {

class Obj_Bullet : public ProjectileObject<Obj_Bullet>, public Drift {
public:
    static constexpr const char* kName = "Obj_Bullet";

    // The generic projectile calls its mask flag usemask.
    bool& usemask = UseMask;

    void onCreate() override;
    void onStep() override;
    void onDraw() override;  // unmasked: the sprite and its colour mark
    void visitFields(qv::FieldVisitor& v) const override;
};

}  // namespace quorvane
