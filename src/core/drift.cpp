#include "drift.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

namespace quorvane {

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

void Drift::dumpDrift(nlohmann::json& out) const {
    out["_x"] = _x;
    out["_y"] = _y;
    out["_angle"] = _angle;
    out["xspeed"] = xspeed;
    out["yspeed"] = yspeed;
    out["anglespeed"] = anglespeed;
    out["wobbles"] = Movement.which.size();
}

}  // namespace quorvane
