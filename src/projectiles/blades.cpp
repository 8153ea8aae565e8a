/*
 * Moves and times three projectiles that count their own steps. Knife and sword compare the count
 * with firetimer to aim or wait before it and launch or strike at it. The sword does no hitting
 * itself: it summons a separate bullet and keeps that bullet's pose and width current in its end
 * step, so it must outlive it. The arrow's tag chooses straight flight or a swing round the soul.
 */
#include "blades.hpp"

#include <algorithm>
#include <cmath>

#include "assets/sound_ids.hpp"
#include "assets/sprite_ids.hpp"
#include "bullet.hpp"
#include "core/angles.hpp"
#include "core/camera.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "factory.hpp"
#include "puppets/rig.hpp"
#include "runtime/collision.hpp"
#include "runtime/game.hpp"
#include "soul/soul.hpp"

namespace quorvane {

namespace {

// The main soul's shield, hidden or not.
qv::Instance* Shield() {
    // Both handles are looked up afresh, so a missing soul or shield gives null, which callers
    // treat as no block.
    Obj_Player_Soul* soul = MainSoul();
    return soul ? qv::game().find(soul->shield) : nullptr;
}
}  // namespace

void Obj_Knife::onCreate() {
    sprite = Spr_Knife;
    frameSpeed = 0;
}

// Step firetimer belongs to both halves: the knife eases once more, then launches from the
// resulting rotation. The speed of -5 gains 0.8 in that same step, so it runs -4.2, -3.4 and on to
// 0.6 in the seventh, which gives the pull back before the shot.
void Obj_Knife::onStep() {
    blend = color;
    timer += 1;
    if (timer <= firetimer + kTiny) {
        x = Lerp(x, _x, 3);
        y = Lerp(y, _y, 3);
        rotation = Lerp(rotation, _angle, 3);
    }
    if (SameNumber(timer, firetimer)) {
        if (fire) PlayAtGain(Snd_KnifeFire, 1);
        direction = rotation + 90;
        speed = -5;
    }
    if (timer >= firetimer - kTiny) {
        speed += 0.8;
        hitTest();
    }
    removalTest();
}

void Obj_Knife::visitFields(qv::FieldVisitor& v) const {
    Projectile::visitFields(v);
    v.field("timer", timer);
    v.field("_x", _x);
    v.field("_y", _y);
    v.field("_angle", _angle);
    v.field("firetimer", firetimer);
    v.field("fire", fire);
}

void Obj_Sword::onCreate() {
    sprite = Spr_Sword;
    frameSpeed = 0;
}

void Obj_Sword::SetIrelBody(int body) const {
    if (auto* enemy = game().find<PuppetEnemy>(Records(*this).Enemy))
        if (Puppet* irel = enemy->Record("Irel")) irel->BodyNum = body;
}

void Obj_Sword::Strike() {
    if (change) SetIrelBody(2);
    visible = false;
    if (fire) PlayAtGain(Snd_SwordFire, 0.6);
    bullet = SummonBullet(Spr_Pixel, {.at = {x, y}, .angle = rotation, .masked = false});
    if (qv::Instance* blade = game().find(bullet)) {
        blade->xscale = 3;
        // The width of 3 lasts only until onEndStep, which at step 60 makes it 2 * sin(1.8) + 5,
        // about 6.95.
        blade->yscale = 640;  // 1280 pixels: across the view at any rotation
        blade->depth = Layer.Bullet - 1;
    }
    Camera_Shake(5, 5, 5);
}

void Obj_Sword::onStep() {
    timer += 1;
    if (SameNumber(timer, 1) && change) SetIrelBody(1);
    if (timer < firetimer - kTiny && std::fmod(timer, 5) < kTiny && intro) PlayAtGain(Snd_SwordIntro, 0.6);
    if (SameNumber(timer, firetimer)) Strike();
    if (SameNumber(timer, firetimer + 2) && change) SetIrelBody(3);
    // The fade starts 20 steps after the strike; from full opacity it takes 20 steps, while
    // bulletxscale falls from 5 to 2. The return keeps the check below from removing the sword
    // twice.
    if (timer >= firetimer + 20 - kTiny)
        if (qv::Instance* blade = game().find(bullet)) {
            blade->alpha = std::max(0.0, blade->alpha - 0.05);
            bulletxscale = std::max(0.0, bulletxscale - 0.15);
            if (blade->alpha < kTiny) {
                Remove();
                return;
            }
        }
    if (MenuRemove && !InAttackTurn()) Remove();
}

void Obj_Sword::onEndStep() {
    if (timer < firetimer - kTiny) return;
    auto* blade = game().find<Obj_Bullet>(bullet);
    if (!blade) return;
    blade->_x = x;
    blade->_y = y;
    blade->_angle = rotation;
    // The clamp keeps the sine from giving a negative scale, which would mirror the blade.
    blade->xscale = std::max(0.0, std::sin(timer * 0.03) * 2 + bulletxscale);
}

void Obj_Sword::Remove() {
    RemoveHandle(bullet);
    destroy();
}

void Obj_Sword::visitFields(qv::FieldVisitor& v) const {
    v.field("bullet", bullet);
    v.field("bulletxscale", bulletxscale);
    v.field("timer", timer);
    v.field("firetimer", firetimer);
    v.field("MenuRemove", MenuRemove);
    v.field("intro", intro);
    v.field("fire", fire);
    v.field("change", change);
}

// Shows frame 1 while the shield crosses a temporary strip laid from arrow to soul. At distance
// 100 the strip sits 50 ahead with xscale 50, or 100 pixels, as the pixel sprite is 2 wide.
void Obj_Arrow::PreviewShield() {
    GameRecords& rec = Records(*this);
    double d = std::hypot(rec.Player.x - x, rec.Player.y - y);
    double a = direction * kDegToRad;
    int id = CreateSprite(Spr_Pixel, x + d / 2 * std::cos(a), y - d / 2 * std::sin(a), depth);
    qv::Instance* strip = game().find(id);
    strip->xscale = d / 2;
    strip->yscale = 5;
    strip->rotation = direction;
    qv::Instance* shield = Shield();
    frame = shield && qv::placeMeeting(*strip, strip->x, strip->y, *shield) ? 1 : 0;
    strip->destroy();
}

// Within 200 pixels the radius is locked once, and the arrow turns 10 degrees a step around the
// soul's current position. Starting at _angle 270 the goal is 450: rotation passes 350, 0 and
// reaches 90, the wrapped goal, after 18 steps.
void Obj_Arrow::Swing() {
    GameRecords& rec = Records(*this);
    double d = std::hypot(rec.Player.x - x, rec.Player.y - y);
    if (!temp1 && d <= 200 + kTiny) {
        temp1 = true;
        temp2 = d;
    }
    // Counted from the angles taken into 0 .. 360, so a negative angle turns the same half circle.
    double goal = Wrap360(_angle) + 180;
    if (temp1 && !SameNumber(Wrap360(rotation), Wrap360(goal))) {
        speed = 0;
        rotation = Wrap360(std::min(goal, Wrap360(rotation) + 10));
        direction = Wrap360(rotation - 90);
        // Seen from the soul the arrow sits at rotation + 90 and heads for rotation - 90, so it
        // keeps facing the soul: at rotation 0 it is above, pointing down.
        double a = (rotation + 90) * kDegToRad;
        x = rec.Player.x + temp2 * std::cos(a);
        y = rec.Player.y - temp2 * std::sin(a);
    } else {
        speed = _speed;
    }
}

void Obj_Arrow::onStep() {
    spawntimer += 1;
    blend = color;
    if (tag == "Yellow") {
        sprite = Spr_Arrow_Unusual;
        Swing();
    } else {
        sprite = Spr_Arrow_Normal;
        PreviewShield();
    }
    // The shield comes before hitTest, so an arrow blocked in this step deals no damage in it.
    if (qv::Instance* shield = Shield(); shield && qv::placeMeeting(*this, x, y, *shield)) {
        PlayAtGain(Snd_SoulTurn, 1);
        Remove();
        return;
    }
    if (removalTest()) return;
    hitTest();
}

void Obj_Arrow::visitFields(qv::FieldVisitor& v) const {
    Projectile::visitFields(v);
    v.field("tag", tag);
    v.field("_angle", _angle);
    v.field("_speed", _speed);
    v.field("temp1", temp1);
    v.field("temp2", temp2);
}

}  // namespace quorvane
