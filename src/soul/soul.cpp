/*
 * Drives the main soul. Its step handles the blink, then either steers by the arrow keys during an
 * attack or puts the soul where the current menu wants it, and finally drains KR and updates the
 * colour. The end step publishes position and colour to the player record, places the boxes and
 * tests for a landing. MainSoul finds the soul through the handle that CreateSoul stores.
 */
#include "soul.hpp"

#include <algorithm>
#include <cmath>

#include "assets/sprite_ids.hpp"
#include "core/angles.hpp"
#include "core/camera.hpp"
#include "core/catalogue.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "runtime/game.hpp"

namespace quorvane {

Obj_Player_Soul* MainSoul() {
    if (!qv::Game::hasCurrent()) return nullptr;
    return qv::game().find<Obj_Player_Soul>(CurrentRecords().Player.Soul);
}

int CreateSoul() {
    auto* soul = qv::game().create<Obj_Player_Soul>(320, 320, Layer.Player);
    CurrentRecords().Player.Soul = soul->id();
    return soul->id();
}

void Obj_Player_Soul::Run() {
    State = SoulMode::Run;
    PlaySound(Snd_Run, 0.6);
    sprite = Spr_Soul_Run;
    frame = 0;
    frameSpeed = 0.2;
}

void Obj_Player_Soul::Flash(double angle) {
    GameRecords& rec = Records(*this);
    int id = MakeShadow("Big", Colors::Blue, angle);
    // Moves the shadow to the recorded position, which dates from the last end step and can differ
    // from the current x and y.
    if (qv::Instance* s = game().find(id)) {
        s->x = rec.Player.x;
        s->y = rec.Player.y;
    }
}

void Obj_Player_Soul::onBeginStep() {
    HideCoverShield();
}

void Obj_Player_Soul::onStep() {
    Blink();
    if (InState(PlayState::Attacking))
        SteerByMode(kArrowKeys);
    else
        PlaceOutsideAttack();
    DrainKr();
    UpdateColour();
}

void Obj_Player_Soul::Blink() {
    GameRecords& rec = Records(*this);
    if (!rec.Player.Hurting.is) return;
    hurtt += 1;
    // With a cd of 27 the soul dims on steps 5, 15 and 25 and brightens on 10 and 20; it would end
    // dim, so the last step sets alpha back to 1.
    int phase = hurtt % 10;
    if (phase == 5) alpha = 0.7;
    if (phase == 0) alpha = 1;
    if (hurtt >= rec.Player.Hurting.cd) {
        alpha = 1;
        hurtt = 0;
        rec.Player.Hurting.is = false;
        rec.Player.Hurting.cd = 0;
    }
}

void Obj_Player_Soul::PlaceOutsideAttack() {
    GameRecords& rec = Records(*this);
    speed = 0;
    rotation = 0;
    // A state that sets no target below leaves the soul where it is.
    double tx = x, ty = y;
    if (InState(PlayState::Decision)) {
        // If several buttons are on, the last in this order decides.
        for (const ButtonRecord* b :
             {&rec.Buttons.Fight, &rec.Buttons.Act, &rec.Buttons.Items, &rec.Buttons.Mercy})
            if (b->on) {
                tx = b->x - 39 * std::cos(b->rotation * kDegToRad);
                ty = b->y - 39 * std::sin(b->rotation * kDegToRad);
            }
    }
    if (InState(PlayState::FightChooseEnemy) || InState(PlayState::ActChooseEnemy) ||
        InState(PlayState::ActMenu) || InState(PlayState::ItemMenu)) {
        tx = 72;
        ty = 286;
    }
    if (InState(PlayState::MercyMenu)) {
        tx = 72;
        ty = choosen == 2 ? 360 : 286;
    }
    bool running = State == SoulMode::Run;
    bool hidden =
        InState(PlayState::Fighting) || InState(PlayState::Dialogue) || (InState(PlayState::Win) && !running);
    // Runs after Blink, so outside attacks this value replaces the blink's alpha.
    alpha = hidden ? 0 : 1;
    // Running overrides any menu target: 3 pixels left per step at height 360.
    if (running) {
        tx = x - 3;
        ty = 360;
    }
    x = tx;
    y = ty;
}

void Obj_Player_Soul::DrainKr() {
    GameRecords& rec = Records(*this);
    // Never below 0: at 0 HP the cap Hp - 1 would otherwise make the counter negative.
    rec.Player.Kr = std::max(0.0, std::min(rec.Player.Hp - 1, rec.Player.Kr));
    if (rec.Player.Kr > 0) {
        krt += 1;
        // One HP and one KR go every 30 steps. The cap keeps KR at least 1 below HP, so the drain
        // alone cannot bring HP to 0: HP 10 with KR 12 is capped to 9 and ends at HP 1.
        if (krt % 30 == 0) {
            rec.Player.Hp -= 1;
            rec.Player.Kr -= 1;
        }
    } else {
        // Starting over gives new KR a full 30 steps before its first loss.
        krt = 0;
    }
}

void Obj_Player_Soul::onEndStep() {
    GameRecords& rec = Records(*this);
    rec.Player.x = x;
    rec.Player.y = y;
    // The record receives the drawn colour, not the soul's mode.
    rec.Player.State = blend;
    PlaceBoxes(7);
    // GroundTest stands before slam, so in Blue mode it runs even when no slam is under way. temp0
    // rises only after this test, so no slam lands in an end step that begins with it at 0.
    if (State == SoulMode::Blue && GroundTest() && slam && temp0 >= 1) LandSlam();
    temp0 += 1;
}

void Obj_Player_Soul::LandSlam() {
    Camera_Shake(5, 5, 5);
    slam = false;
    LoadMusic(Snd_Impact, 0.6, false);
}

void Obj_Player_Soul::visitFields(qv::FieldVisitor& v) const {
    SoulBody::visitFields(v);
    v.field("hurtt", hurtt);
    v.field("krt", krt);
    v.field("choosen", choosen);
}

}  // namespace quorvane
