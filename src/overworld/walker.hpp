#pragma once
// The walker, the character the player steers on the map, and its invisible collision probe: every
// collision and overlap test of the walker uses the probe's shape at the walker's position.
#include "core/common.hpp"
#include "runtime/collision.hpp"
#include "runtime/instance.hpp"
#include "text/walker_hook.hpp"

namespace quorvane {

class Obj_Player_Homo_Collision : public qv::Object<Obj_Player_Homo_Collision> {
public:
    static constexpr const char* kName = "Obj_Player_Homo_Collision";
    void onCreate() override;
    void Remove() { destroy(); }
};

// The directions of CheckCollision.
enum class Way { Up = 1, Down = 2, Left = 3, Right = 4 };

class Obj_Player_Homo : public qv::Object<Obj_Player_Homo>, public WalkerControl {
public:
    static constexpr const char* kName = "Obj_Player_Homo";

    double Speed = 2;  // set to 3, or 4 with X held, before moving
    int Wt = 0;        // frames the state has been OverWorld; 0 after each Z interaction
    int walktimer = 0;
    int Collision = kNone;  // the probe

    void onCreate() override;
    void onStep() override;
    void visitFields(qv::FieldVisitor& v) const override;
    void Remove() { destroy(); }

    void ResetCollision();
    // True when the probe, 0.1 pixel further that way, would overlap no solid block.
    bool CheckCollision(Way way);
    // The probe's shape where the walker stands (invalid without a probe).
    qv::Shape ProbeShape() const;

private:
    void Walk();
    void Step(Way way);
    void Animate();
    void TouchBlocks();
    void Interact();
    template <class T>
    bool InReach(const T& thing) const;
};

}  // namespace quorvane
