#pragma once
// Bones: a shaft (Obj_Bone) with two end caps (Obj_Bone_Top), all three hurting, and the bone wall
// that announces a row of bones along an edge of the arena, raises it, holds it and sinks it.
#include <string>
#include <vector>

#include "core/drift.hpp"
#include "projectile.hpp"

namespace quorvane {

// The shaft's sprite is 2 pixels long with its origin at its centre, so its y scale is the bone's
// half-length. Its axis is rotation + 90 (vertical at rotation 0); "ahead" is along that axis.
class Obj_Bone : public ProjectileObject<Obj_Bone>, public Drift {
public:
    static constexpr const char* kName = "Obj_Bone";

    double yscale_mode = 1;              // 1 fixed, 2 eased, 3 pulsing
    double _yscale = 1;                  // target half-length in pixels
    double _yscale_Speed = 0;            // easing divisor (2) or pulse speed in radians per frame (3)
    double _yscale_Range = 0;            // pulse amplitude (3)
    int Collision1 = kNone;              // far cap
    int Collision2 = kNone;              // near cap
    double tag = 1;                      // cap style: 2 the Brannic caps, else the Drune ones
    std::string PositionTag = "Middle";  // "Middle", or "Bottom": the base is the near end

    void onCreate() override;
    void onStep() override;
    void onEndStep() override;
    void onDraw() override;  // unmasked: the shaft and its colour mark
    void SetToYscale(double target, double growSpeed, double range);
    void Remove() override;  // the shaft and both caps
    void visitFields(qv::FieldVisitor& v) const override;

private:
    void UpdateLength();
    void PlaceCaps();
};

// A knob at one end of a bone; its sprite, place, colour and mask flag come from the bone.
class Obj_Bone_Top : public ProjectileObject<Obj_Bone_Top> {
public:
    static constexpr const char* kName = "Obj_Bone_Top";

    int Father = kNone;  // the bone it belongs to

    Obj_Bone_Top() {
        frameSpeed = 0;
        MenuRemove = false;  // goes with its bone
        use_system_destroy = false;
    }
    void onEndStep() override;
    void Remove() override;  // a cap goes only with its whole bone
    void visitFields(qv::FieldVisitor& v) const override;
};

// Draws only its warning box; the row it raises is made of ordinary bones.
class Obj_BoneWall : public qv::Object<Obj_BoneWall> {
public:
    static constexpr const char* kName = "Obj_BoneWall";

    double timer = 0;
    double spawntimer = 30;  // the row rises when timer reaches it
    double firetimer = 30;   // frames the row is held
    std::vector<int> bones;  // newest first
    bool MenuRemove = true;
    bool fire = false;  // play the rising sound

    void onStep() override;
    void onEndStep() override;  // the warning box, into the mask
    void onDraw() override {}
    void Remove();  // its bones, then the wall
    void visitFields(qv::FieldVisitor& v) const override;

private:
    void RaiseRow();
};

}  // namespace quorvane
