#pragma once
// What the player record's operations need of the battle soul. The soul object derives from this.
#include "common.hpp"

namespace quorvane {

class SoulBase : public qv::Instance {
public:
    Color State = Colors::Red;  // the mode, a colour value (see the soul)
    bool slam = false;          // gravity mode: a slam is under way
    int temp0 = 0;              // frames since the last slam order

    // The blue flash of Dir and Slam, at the player record's position.
    virtual void Flash(double angle) = 0;

    void visitFields(qv::FieldVisitor& v) const override {
        v.field("State", State);
        v.field("slam", slam);
        v.field("temp0", temp0);
    }
};

// The battle soul, or nullptr when none exists.
SoulBase* CurrentSoul();

}  // namespace quorvane
