/*
 * Carries out the player record's operations: health is kept in the record, while movement, colour
 * mode and direction go to the soul found by its stored id. A contact enters through OnHit, which
 * judges the projectile's colour, and goes on to Hurt, which applies protection, damage and KR.
 */
#include <algorithm>

#include "catalogue.hpp"
#include "globals.hpp"
#include "helpers.hpp"
#include "runtime/game.hpp"
#include "soul_base.hpp"

namespace quorvane {

namespace {

// Tests the keys, not actual motion: a soul that stays in place while a key is held counts as
// moving.
bool MovementKeyHeld() {
    const qv::Input& in = qv::game().input();
    using qv::Key;
    for (Key k : {Key::Left, Key::Right, Key::Up, Key::Down, Key::W, Key::A, Key::S, Key::D})
        if (in.held(k)) return true;
    return false;
}
}  // namespace

SoulBase* CurrentSoul() {
    if (!qv::Game::hasCurrent()) return nullptr;
    return qv::game().find<SoulBase>(CurrentRecords().Player.Soul);
}

void PlayerRecord::Heal(double amount, bool withSound) {
    Hp = std::min(Hp + amount, MaxHp);
    if (withSound) PlaySound(Snd_Heal, 0.6);
}

void PlayerRecord::Move(double dx, double dy) {
    if (SoulBase* s = CurrentSoul()) {
        s->x += dx;
        s->y += dy;
    }
}

void PlayerRecord::MoveTo(double nx, double ny) {
    if (SoulBase* s = CurrentSoul()) {
        s->x = nx;
        s->y = ny;
    }
}

void PlayerRecord::Hurt(double amount, bool withSound, double type, double cooldown) {
    // A hit during the protection is dropped whole: no damage, no sound, no KR.
    if (Unhurt || Hurting.cd != 0) return;
    Hp = std::max(0.0, Hp - amount);
    if (withSound) PlaySound(Snd_Hurt, 0.6);
    // Uses the Hp already reduced. Hp 20, Kr 3 and a hit of 1 give Hp 19, Kr 4; with Hp 1 the
    // result is Hp 0 and Kr -1, which the next line lifts to 0.
    if (type == 2) Kr = std::min(Hp - 1, Kr + 1);
    Kr = std::max(0.0, Kr);  // below Hp and never negative, also when the hit took the last HP
    Hurting.is = true;
    Hurting.cd = cooldown;
}

void PlayerRecord::OnHit(const HitInfo& p) {
    SoulBase* soul = CurrentSoul();
    // A soul less than half opaque cannot be hit.
    if (!soul || soul->alpha < 0.5) return;
    bool hurts = false;
    switch (p.color) {
    case Colors::White:
    case Colors::Yellow:
        hurts = true;
        break;
    case Colors::Cyan:
        hurts = MovementKeyHeld();
        break;
    case Colors::Orange:
        hurts = !MovementKeyHeld();
        break;
    // Other colours never hurt.
    default:
        break;
    }
    if (hurts) Hurt(p.HurtNum, true, p.HurtType, 1);
}

// The soul operations do nothing at all, not even their sound, when no soul exists.
void PlayerRecord::SetState(Color mode, bool withSound) {
    SoulBase* s = CurrentSoul();
    if (!s) return;
    s->speed = 0;
    s->direction = -90;
    s->rotation = 0;
    s->State = mode;
    if (withSound) LoadMusic(Snd_SoulTurn, 0.6, false);
}

void PlayerRecord::Dir(double angle, bool withSound, bool withFlash) {
    SoulBase* s = CurrentSoul();
    if (!s) return;
    if (withSound) LoadMusic(Snd_SoulTurn, 0.6, false);
    // Angle 0 becomes direction -90, the same value SetState sets; angle 90 becomes 0.
    s->direction = angle - 90;
    if (withFlash) s->Flash(angle);
}

void PlayerRecord::Slam(double angle, bool withFlash) {
    SoulBase* s = CurrentSoul();
    if (!s) return;
    s->direction = angle - 90;
    s->slam = true;
    // Restarts the count, also when an earlier slam is still under way.
    s->temp0 = 0;
    if (withFlash) s->Flash(angle);
}

}  // namespace quorvane
