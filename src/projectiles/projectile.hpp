#pragma once
// What every attack piece shares: its colour and damage settings, the hit test against the
// souls' hit boxes, the removal test, drawing through the arena mask and being shot down by the
// yellow soul's shots. Each kind runs these pieces in its own order from its own events.
#include "core/globals.hpp"
#include "runtime/asset_ids.hpp"
#include "runtime/instance.hpp"

namespace quorvane {

class Projectile : public qv::Instance {
public:
    Color color = Colors::White;  // copied into the blend colour; decides the colour rule of a hit
    double HurtNum = Hurt.Num;    // the Hurt defaults at the moment of creation
    double HurtType = Hurt.Mode;
    bool MenuHurt = false;           // also hurts outside attack turns
    bool MenuRemove = true;          // goes away as soon as the state leaves Attacking
    bool use_system_destroy = true;  // goes away outside x -300 .. 940, y -300 .. 780
    double RemoveTime = -1;          // goes away in the step where spawntimer equals it
    double spawntimer = 0;           // 1 in the first step
    bool UseMask = true;             // drawn only inside the arena

    // Destroys the piece and whatever belongs to it.
    virtual void Remove() { destroy(); }

    void dumpFields(nlohmann::json& out) const override;

protected:
    // Contact with a soul's hit box while hurting is allowed and the piece is opaque enough:
    // OnHit of the player record, which applies the colour rule.
    void hitTest();
    // Removes the piece when it is out of the area, at RemoveTime, or when the turn is over.
    // Returns true when it was removed.
    bool removalTest();
    // Into the mask surface when it exists and the flag is set (then hidden from the run time's
    // draw), otherwise visible and drawn normally.
    void maskDraw();
    // A yellow piece touched by shots: each touching shot is removed, and the piece through Remove.
    // Returns true when it was removed.
    bool shotDownTest();
};

// Gives a projectile kind its object name, as qv::Object does for plain instances.
template <class T, class Base = Projectile>
class ProjectileObject : public Base {
public:
    const char* objectName() const override { return T::kName; }
};

bool InAttackTurn();  // the battle state is Attacking
// A sound of the catalogue by number, at a gain (never looped).
void PlayAtGain(qv::SoundId sound, double gain);

// Removes what a handle names, if it still exists: through its own Remove for attack pieces.
void RemoveHandle(int id);

// Counters and positions are compared with a small tolerance, so fractional steps still meet.
constexpr double kTiny = 1e-9;
inline bool SameNumber(double a, double b) {
    return a - b < kTiny && b - a < kTiny;
}

}  // namespace quorvane
