#pragma once
// Knives, swords and arrows.
#include <string>

#include "projectile.hpp"

namespace quorvane {

// Glides to its aiming pose, then backs off and shoots toward rotation + 90 (up at rotation 0),
// gaining speed every frame. Harmless until it fires; never masked.
class Obj_Knife : public ProjectileObject<Obj_Knife> {
public:
    static constexpr const char* kName = "Obj_Knife";

    double& timer = spawntimer;         // the knife's own counter drives its RemoveTime too
    double _x = 0, _y = 0, _angle = 0;  // the aiming pose
    double firetimer = 0;
    bool fire = false;  // play the firing sound

    Obj_Knife() {
        RemoveTime = 0;  // never reached: the counter is 1 in the first step
        UseMask = false;
    }
    void onCreate() override;
    void onStep() override;
    void visitFields(qv::FieldVisitor& v) const override;
};

// Stands as a warning, then strikes as a long white blade (a generic projectile) along its axis,
// which holds, fades and goes. With `change` it swings the Irel puppet along.
class Obj_Sword : public qv::Object<Obj_Sword> {
public:
    static constexpr const char* kName = "Obj_Sword";

    int bullet = kNone;  // the blade
    double bulletxscale = 5;
    double timer = 0;
    double firetimer = 60;
    bool MenuRemove = true;
    bool intro = false;   // tick while waiting
    bool fire = false;    // play the strike sound
    bool change = false;  // drive the puppet's swing

    void onCreate() override;
    void onStep() override;
    void onEndStep() override;
    void Remove();  // the blade, then the sword
    void visitFields(qv::FieldVisitor& v) const override;

private:
    void Strike();
    void SetIrelBody(int body) const;
};

// Flies along its direction, at rotation 0 straight down; stopped by the green mode's shield.
// A yellow arrow stops near the soul, swings half way round it and comes from the other side.
// Never masked.
class Obj_Arrow : public ProjectileObject<Obj_Arrow> {
public:
    static constexpr const char* kName = "Obj_Arrow";

    std::string tag = "Normal";  // "Normal" or "Yellow"
    double _angle = 0;
    double _speed = 0;
    bool temp1 = false;  // the yellow arrow has locked on
    double temp2 = 0;    // the radius at which it locked on

    Obj_Arrow() {
        frameSpeed = 0;
        UseMask = false;
    }
    void onStep() override;
    void visitFields(qv::FieldVisitor& v) const override;

private:
    void PreviewShield();
    void Swing();
};

}  // namespace quorvane
