#pragma once
// What every piece that lives in the arena shares, whether it hurts (projectiles) or not
// (platforms): its colour, the removal test and drawing through the arena mask.
#include "core/common.hpp"
#include "runtime/instance.hpp"

namespace quorvane {

// A RemoveTime that spawntimer never equals, since it is 1 in the first step.
constexpr double kNoRemoveTime = -1;

class ArenaPiece : public qv::Instance {
public:
    Color color = Colors::White;        // copied into the blend colour
    bool MenuRemove = true;             // goes away as soon as the state leaves Attacking
    bool use_system_destroy = true;     // goes away outside x -300 .. 940, y -300 .. 780
    double RemoveTime = kNoRemoveTime;  // goes away in the step where spawntimer equals it
    double spawntimer = 0;              // 1 in the first step
    bool UseMask = true;                // drawn only inside the arena

    // Destroys the piece and whatever belongs to it.
    virtual void Remove() { destroy(); }

    void visitFields(qv::FieldVisitor& v) const override;

protected:
    // Removes the piece when it is out of the area, at RemoveTime, or when the turn is over.
    // Returns true when it was removed.
    bool removalTest();
    // Into the mask surface when it exists and the flag is set (then hidden from the run time's
    // draw), otherwise visible and drawn normally.
    void maskDraw();
};

// Counters and positions are compared with a small tolerance, so fractional steps still meet.
constexpr double kTiny = 1e-9;
inline bool SameNumber(double a, double b) {
    return a - b < kTiny && b - a < kTiny;
}

}  // namespace quorvane
