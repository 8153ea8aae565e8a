#pragma once
// Platforms the soul stands on in its gravity mode. A platform shares the projectiles' removal
// and mask drawing but never hurts and stays when the attack turn ends. This kind carries its
// fields and what the factory sets; its step (motion, frame, carry) is completed by the later work.
#include <string>

#include "drift.hpp"
#include "projectile.hpp"

namespace quorvane {

class Obj_Plateform : public ProjectileObject<Obj_Plateform>, public Drift {
public:
    static constexpr const char* kName = "Obj_Plateform";

    double temp1 = 0, temp2 = 0;  // where the previous frame left it
    std::string tag = "Purple";   // "Purple" (frame 0) or "Green" (frame 1, carries the soul)

    Obj_Plateform() {
        frameSpeed = 0;
        MenuRemove = false;
    }
    void onCreate() override {
        temp1 = _x = x;
        temp2 = _y = y;
    }
};

}  // namespace quorvane
