#pragma once
// Knives, swords and arrows. These kinds carry their fields and what the factory sets; their
// gliding, striking, shield and homing behaviour are completed by the later work.
#include <string>

#include "projectile.hpp"

namespace quorvane {

// Travels toward rotation + 90 once launched; never masked.
class Obj_Knife : public ProjectileObject<Obj_Knife> {
public:
    static constexpr const char* kName = "Obj_Knife";

    double timer = 0;
    double _x = 0, _y = 0, _angle = 0;  // the aiming pose
    double firetimer = 0;
    bool fire = false;  // play the firing sound

    Obj_Knife() {
        RemoveTime = 0;  // never reached: the counter is 1 in the first step
        UseMask = false;
    }
};

// Stands as a warning, then strikes as a blade (a generic projectile) along its axis.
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

    void Remove();  // the blade, then the sword
};

// Flies along its direction; at rotation 0 straight down. Never masked.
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
};

}  // namespace quorvane
