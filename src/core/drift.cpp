/*
 * Keeps a base path apart from the instance's visible place. An owner calls advanceBase first and
 * applyWobbles after it in each frame, because advanceBase overwrites the instance's position and
 * rotation and would wipe offsets already added.
 */
#include "drift.hpp"

#include <cmath>

namespace quorvane {

// All three lists must grow at the same end, or entry i would mix the values of different wobbles.
void Drift::SetMovement(double which, double Speed, double Range) {
    Movement.which.insert(Movement.which.begin(), which);
    Movement.Speed.insert(Movement.Speed.begin(), Speed);
    Movement.Range.insert(Movement.Range.begin(), Range);
}

void Drift::advanceBase(qv::Instance& self) {
    _x += xspeed;
    _y += yspeed;
    _angle += anglespeed;
    self.x = _x;
    self.y = _y;
    self.rotation = _angle;
}

void Drift::applyWobbles(qv::Instance& self, double t) const {
    for (size_t i = 0; i < Movement.which.size(); ++i) {
        // With Range 10 and a sine of 1 the offset is 10: a base x of 100 shows as 110, while _x
        // stays 100.
        double offset = std::sin(t * Movement.Speed[i]) * Movement.Range[i];
        switch (int(Movement.which[i])) {
        case 1:
            self.x += offset;
            break;
        case 2:
            self.y += offset;
            break;
        case 3:
            self.rotation += offset;
            break;
        default:
            break;  // an unknown axis wobbles nothing
        }
    }
}

void MovementList::visitFields(qv::FieldVisitor& v) const {
    v.field("which", which);
    v.field("Speed", Speed);
    v.field("Range", Range);
}

void Drift::visitDrift(qv::FieldVisitor& v) const {
    v.field("_x", _x);
    v.field("_y", _y);
    v.field("_angle", _angle);
    v.field("xspeed", xspeed);
    v.field("yspeed", yspeed);
    v.field("anglespeed", anglespeed);
    v.field("Movement", Movement);
}

}  // namespace quorvane
