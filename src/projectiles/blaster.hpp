#pragma once
// The blaster, which fires a beam of two generic projectiles, and the glyph projectile. These
// kinds carry their fields and what the factory sets; their approach, firing, beam and flight
// are completed by the later work.
#include "core/globals.hpp"
#include "runtime/instance.hpp"

namespace quorvane {

class Obj_OrvathBlaster_Main : public qv::Object<Obj_OrvathBlaster_Main> {
public:
    static constexpr const char* kName = "Obj_OrvathBlaster_Main";

    double spawntimer = 0;
    double _x = 0, _y = 0, _angle = 0;  // the firing pose
    double Speed = 0;                   // easing divisor of the approach
    double firetimer = 0;               // the step in which it fires
    int beem1 = kNone, beem2 = kNone;   // near piece and body of the beam
    double beemxscale = 0;
    Color color = Colors::White;
    bool Fire = false;  // play the firing sound

    Obj_OrvathBlaster_Main() { xscale = yscale = 2; }
    void Remove();  // the blaster and its beams
};

class Obj_OrvathAttack : public qv::Object<Obj_OrvathAttack> {
public:
    static constexpr const char* kName = "Obj_OrvathAttack";

    double timer = 0;
    int glyph = 1;  // which character it shows
    double xspeed = 0, yspeed = 0;
    int Collision = kNone;  // the square that takes the hits

    void onCreate() override;
    void Remove();  // the glyph and its square
};

}  // namespace quorvane
