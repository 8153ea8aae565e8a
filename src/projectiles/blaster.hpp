#pragma once
// The blaster, which glides to its pose, fires a beam of two generic projectiles across the view
// and backs off while the beam fades; and the glyph projectile, a flying symbol with a heavy hit.
//
// Two choices of ours: from the sixth frame after firing the open mouth cycles through frames
// _7 to _10 (one every 3 frames) until the blaster is gone, so the throat glows while the beam is
// out; and a blaster whose beam was taken away early (the attack turn ended) is removed at once
// instead of backing off forever.
#include "core/common.hpp"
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
    double beemxscale = 0;              // base width factor of the beam
    Color color = Colors::White;
    bool Fire = false;  // play the firing sound

    Obj_OrvathBlaster_Main() { xscale = yscale = 2; }
    void onCreate() override;
    void onStep() override;
    void onEndStep() override;
    void Remove();  // the blaster and its beams
    void visitFields(qv::FieldVisitor& v) const override;

private:
    void Approach();
    void FireBeam();
    void AfterFiring();
    void SetFrame(int n);  // 1: the resting sprite, 2 .. 10: Spr_OrvathBlaster_Main_N
    int frameNumber = 1;
};

class Obj_OrvathAttack : public qv::Object<Obj_OrvathAttack> {
public:
    static constexpr const char* kName = "Obj_OrvathAttack";

    double timer = 0;
    int glyph = 1;  // 1 .. 26 the letters A .. Z, 27 .. 36 the digits 0 .. 9
    double xspeed = 0, yspeed = 0;
    int Collision = kNone;  // the square that takes the hits

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void Remove();  // the glyph and its square
    void visitFields(qv::FieldVisitor& v) const override;
};

}  // namespace quorvane
