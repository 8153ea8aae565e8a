#include "bone.hpp"

#include "runtime/game.hpp"

namespace quorvane {

void Obj_Bone::onCreate() {
    _x = x;
    _y = y;
    xscale = 3;  // the shaft is drawn three times as wide as its sprite
    for (int* cap : {&Collision1, &Collision2}) {
        auto* top = game().create<Obj_Bone_Top>(0, 0, depth);
        top->Father = id();
        *cap = top->id();
    }
}

void Obj_Bone::SetToYscale(double target, double speed, double range) {
    _yscale = target;
    _yscale_Speed = speed;
    _yscale_Range = range;
}

void Obj_Bone::Remove() {
    for (int cap : {Collision1, Collision2})
        if (qv::Instance* top = game().find(cap)) top->destroy();
    destroy();
}

void Obj_Bone_Top::Remove() {
    if (auto* bone = game().find<Obj_Bone>(Father)) bone->Remove();
    else destroy();
}

void Obj_BoneWall::Remove() {
    for (int bone : bones) RemoveHandle(bone);
    destroy();
}

}  // namespace quorvane
