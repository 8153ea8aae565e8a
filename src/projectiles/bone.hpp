#pragma once
// Bones: a shaft (Obj_Bone) with two end caps (Obj_Bone_Top), and the bone wall that raises a
// row of them. These kinds carry their fields and what the factory sets; their steps (length
// modes, caps placement, the wall's warning box and timeline) are completed by the later work.
#include <string>
#include <vector>

#include "drift.hpp"
#include "projectile.hpp"

namespace quorvane {

class Obj_Bone : public ProjectileObject<Obj_Bone>, public Drift {
public:
    static constexpr const char* kName = "Obj_Bone";

    double yscale_mode = 1;    // 1 fixed, 2 eased, 3 pulsing
    double _yscale = 1;        // target half-length in pixels
    double _yscale_Speed = 0;  // easing divisor (2) or pulse speed in radians per frame (3)
    double _yscale_Range = 0;  // pulse amplitude (3)
    int Collision1 = kNone;    // far cap
    int Collision2 = kNone;    // near cap
    double tag = 1;            // cap style: 2 the Brannic caps, else the Drune ones
    std::string PositionTag = "Middle";  // "Middle" or "Bottom": the base is the near end

    void onCreate() override;
    void SetToYscale(double target, double speed, double range);
    void Remove() override;  // the shaft and both caps
};

class Obj_Bone_Top : public ProjectileObject<Obj_Bone_Top> {
public:
    static constexpr const char* kName = "Obj_Bone_Top";

    int Father = kNone;  // the bone it belongs to

    void Remove() override;  // a cap goes only with its whole bone
};

class Obj_BoneWall : public qv::Object<Obj_BoneWall> {
public:
    static constexpr const char* kName = "Obj_BoneWall";

    double timer = 0;
    double spawntimer = 30;  // the row rises when timer reaches it
    double firetimer = 30;   // frames the row is held
    std::vector<int> bones;  // newest first
    bool MenuRemove = true;
    bool fire = false;       // play the rising sound

    void Remove();  // its bones, then the wall
};

}  // namespace quorvane
