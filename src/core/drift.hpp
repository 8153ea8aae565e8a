#pragma once
// A base path (position and rotation moved by constant speeds) with sine wobbles around it.
// Shared by the generic projectile, the bone and the platform.
#include <vector>

#include "runtime/instance.hpp"

namespace quorvane {

// Three parallel lists; entry i is one wobble.
struct MovementList {
    std::vector<double> which;  // 1 x, 2 y, 3 rotation
    std::vector<double> Speed;  // radians per frame of the owner's counter
    std::vector<double> Range;  // amplitude in pixels or degrees

    void visitFields(qv::FieldVisitor& v) const;
};

class Drift {
public:
    double _x = 0, _y = 0, _angle = 0;  // base position and rotation
    double xspeed = 0, yspeed = 0, anglespeed = 0;
    MovementList Movement;

    // A new wobble goes to the front of the lists; several add up, also on one axis.
    void SetMovement(double which, double Speed, double Range);

protected:
    // The base moves by its speeds and the instance is put on it.
    void advanceBase(qv::Instance& self);
    // Offsets around the base; they never accumulate into it.
    void applyWobbles(qv::Instance& self, double t) const;
    void visitDrift(qv::FieldVisitor& v) const;
};

}  // namespace quorvane
