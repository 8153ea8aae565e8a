/*
 * Runs two attacks that steer helper instances through handles. The blaster's step count picks one
 * of three phases: easing to its pose, firing once, then backing off while the beam opens and
 * fades. The beam is two bullets, and each end step puts them back in front of the blaster with a
 * fresh width, so they follow its recoil. The glyph drags an invisible square along and tests that
 * against the soul's own collision box. In both, Remove() takes the helpers away with their owner.
 */
#include "blaster.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/sprite_ids.hpp"
#include "bullet.hpp"
#include "core/angles.hpp"
#include "core/camera.hpp"
#include "core/catalogue.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "factory.hpp"
#include "projectile.hpp"
#include "runtime/collision.hpp"
#include "runtime/game.hpp"
#include "soul/soul.hpp"

namespace quorvane {

namespace {
// White, orange and cyan beams each get a depth of their own, so overlapping beams of these
// colours keep a fixed order; other colours share the bullet layer.
double BeamDepth(Color c) {
    switch (c) {
    case Colors::White:
        return Layer.Bullet - 1;
    case Colors::Orange:
        return Layer.Bullet - 2;
    case Colors::Cyan:
        return Layer.Bullet - 3;
    default:
        return Layer.Bullet;
    }
}
}  // namespace

void Obj_OrvathBlaster_Main::onCreate() {
    frameSpeed = 0;
    SetFrame(1);
}

// Frame n is entry n - 1 of the table; a number outside 1 to 10 gives an empty sprite id instead
// of reading past the table.
void Obj_OrvathBlaster_Main::SetFrame(int n) {
    static constexpr qv::SpriteId kFrames[] = {Spr_OrvathBlaster_Main,   Spr_OrvathBlaster_Main_2,
                                               Spr_OrvathBlaster_Main_3, Spr_OrvathBlaster_Main_4,
                                               Spr_OrvathBlaster_Main_5, Spr_OrvathBlaster_Main_6,
                                               Spr_OrvathBlaster_Main_7, Spr_OrvathBlaster_Main_8,
                                               Spr_OrvathBlaster_Main_9, Spr_OrvathBlaster_Main_10};
    frameNumber = n;
    sprite = n >= 1 && n <= int(std::size(kFrames)) ? kFrames[n - 1] : qv::SpriteId{};
}

// The mouth opens just before the shot: with firetimer 40, frames 2, 3 and 4 come at steps 34, 36
// and 38, and FireBeam shows frame 5 at step 40.
void Obj_OrvathBlaster_Main::Approach() {
    x = Lerp(x, _x, Speed);
    y = Lerp(y, _y, Speed);
    rotation = Lerp(rotation, _angle, Speed);  // a plain number: no wrapping
    if (SameNumber(spawntimer, firetimer - 6)) SetFrame(2);
    if (SameNumber(spawntimer, firetimer - 4)) SetFrame(3);
    if (SameNumber(spawntimer, firetimer - 2)) SetFrame(4);
}

void Obj_OrvathBlaster_Main::FireBeam() {
    // Easing can stop short of the pose, so the blaster snaps to it before the beam takes its
    // position and angle.
    x = _x;
    y = _y;
    rotation = _angle;
    int* beams[2] = {&beem1, &beem2};
    const qv::SpriteId sprites[2] = {Spr_BeamStart, Spr_BeamBody};
    for (int k = 0; k < 2; ++k) {
        *beams[k] =
            SummonBullet(sprites[k], {.at = {x, y}, .angle = rotation, .color = color, .masked = false});
        auto* beam = game().find<Obj_Bullet>(*beams[k]);
        // Each piece starts with no width and no opacity; AfterFiring raises the opacity and
        // onEndStep sets the width.
        beam->xscale = 0;
        beam->use_system_destroy = false;
        beam->alpha = 0;
        beam->depth = BeamDepth(color);
    }
    if (auto* body = game().find(beem2)) body->yscale = 5000;
    // This points away from the beam, which leaves at rotation - 90. Speed stays 0 until
    // AfterFiring starts adding to it ten steps later.
    direction = rotation + 90;
    speed = 0;
    if (Fire) PlayAtGain(Snd_BlasterFire, 0.6);
    SetFrame(5);
    Camera_Shake(5, 5, 5);
}

// With t counted from the shot, frame 6 comes at 3, 7 at 6, 8 at 9, 9 at 12, 10 at 15, and 7 again
// at 18. At scale 2 the beam's base width grows by 0.15 a step to 1.8 in 12 steps, and its opacity
// is full after 13. From t = 30 blaster and beam fade together.
void Obj_OrvathBlaster_Main::AfterFiring() {
    auto* start = game().find(beem1);
    if (!start) {
        Remove();  // the beam was taken away early (end of the attack turn)
        return;
    }
    double t = spawntimer - firetimer;
    if (SameNumber(t, 3)) SetFrame(6);
    if (SameNumber(t, 6))
        SetFrame(7);
    else if (t > 6 && frameNumber >= 7 && std::fmod(t - 6, 3) < kTiny)
        SetFrame(frameNumber == 10 ? 7 : frameNumber + 1);
    if (t >= 10 - kTiny) speed += 0.35;
    qv::Instance* body = game().find(beem2);
    if (spawntimer < firetimer + 30 - kTiny) {
        for (qv::Instance* beam : {start, body})
            if (beam) beam->alpha = std::min(1.0, beam->alpha + 0.08);
        beemxscale = std::min(0.9 * xscale, beemxscale + 0.15);
        return;
    }
    alpha = std::max(0.0, alpha - 0.05);
    for (qv::Instance* beam : {start, body})
        if (beam) beam->alpha = std::max(0.0, beam->alpha - 0.05);
    beemxscale -= xscale / 30;
    // The blaster's own opacity decides the end; from 1 it reaches 0 after 20 steps, at t = 49.
    if (alpha < kTiny) Remove();
}

void Obj_OrvathBlaster_Main::onStep() {
    spawntimer += 1;
    blend = color;
    // firetimer has to be a whole number from 1 up: the count moves in ones, and only the step
    // that equals it makes the beam.
    if (spawntimer < firetimer - kTiny)
        Approach();
    else if (SameNumber(spawntimer, firetimer))
        FireBeam();
    else
        AfterFiring();
}

void Obj_OrvathBlaster_Main::onEndStep() {
    auto* start = game().find<Obj_Bullet>(beem1);
    if (!start) return;
    double a = (rotation - 90) * kDegToRad;
    // The width pulses between beemxscale - 0.8 and beemxscale, so 1.0 to 1.8 at full size; the
    // clamp matters while the beam is opening or closing.
    double width = std::max(0.0, beemxscale - 0.4 + 0.4 * std::sin(spawntimer * 0.1));
    auto* body = game().find<Obj_Bullet>(beem2);
    for (auto [beam, distance] : {std::pair{start, 15.0}, std::pair{body, 30.0}}) {
        if (!beam) continue;
        // At rotation 0 the angle is -90, so the near piece lies 15 pixels below the blaster and
        // the body 30.
        beam->_x = x + distance * std::cos(a);
        beam->_y = y - distance * std::sin(a);
        beam->xscale = width;
    }
}

void Obj_OrvathBlaster_Main::Remove() {
    RemoveHandle(beem1);
    RemoveHandle(beem2);
    destroy();
}

void Obj_OrvathBlaster_Main::visitFields(qv::FieldVisitor& v) const {
    v.field("spawntimer", spawntimer);
    v.field("_x", _x);
    v.field("_y", _y);
    v.field("_angle", _angle);
    v.field("Speed", Speed);
    v.field("firetimer", firetimer);
    v.field("beem1", beem1);
    v.field("beem2", beem2);
    v.field("beemxscale", beemxscale);
    v.field("color", color);
    v.field("Fire", Fire);
    v.field("frameNumber", frameNumber);
}

void Obj_OrvathAttack::onCreate() {
    glyph = int(game().random().range(1, 5));
    Collision = CreateSprite(Spr_Pixel, x, y, Layer.Bullet);
    if (qv::Instance* square = game().find(Collision)) square->alpha = 0;  // never seen, not even now
}

void Obj_OrvathAttack::onStep() {
    timer += 1;
    x += xspeed;
    y += yspeed;
    if (std::fmod(timer, 10) < kTiny) glyph = int(game().random().range(1, 36));
    qv::Instance* square = game().find(Collision);
    if (square) {
        square->x = x;
        square->y = y;
        // The pixel sprite is 2 wide, so scale 12 makes a square of 24 pixels.
        square->xscale = square->yscale = 12;
        square->alpha = 0;
    }
    Obj_Player_Soul* soul = MainSoul();
    qv::Instance* box = soul ? game().find(soul->Collision) : nullptr;
    // A hit needs both boxes to exist and the attack turn to be running; outside it the glyph
    // flies on harmlessly.
    if (square && box && InAttackTurn() && qv::placeMeeting(*square, square->x, square->y, *box))
        Records(*this).Player.Hurt(10, true, 1, 30);
    if (x <= -300 || x >= 940 || y <= -300 || y >= 780) Remove();
}

// Glyph numbers 1 to 26 are the letters A to Z, 27 to 36 the digits 0 to 9, in the symbol font.
void Obj_OrvathAttack::onDraw() {
    const qv::Font* font = FontById(Font_Wingding);
    // A glyph number out of range draws nothing, yet the square still moves and hits.
    if (!font || glyph < 1 || glyph > 36) return;
    char32_t c = glyph <= 26 ? char32_t(U'A' + glyph - 1) : char32_t(U'0' + glyph - 27);
    // Half of the 24 pixel square is taken off so that the symbol covers the area that hits.
    game().renderer().drawText(*font, x - 12, y - 12, std::u32string(1, c), Colors::White, 1);
}

void Obj_OrvathAttack::Remove() {
    RemoveHandle(Collision);
    destroy();
}

void Obj_OrvathAttack::visitFields(qv::FieldVisitor& v) const {
    v.field("timer", timer);
    v.field("glyph", glyph);
    v.field("xspeed", xspeed);
    v.field("yspeed", yspeed);
    v.field("Collision", Collision);
}

}  // namespace quorvane
