#include "soul.hpp"

#include <algorithm>
#include <cmath>

#include "assets/sprite_ids.hpp"
#include "core/angles.hpp"
#include "core/camera.hpp"
#include "core/catalogue.hpp"
#include "core/helpers.hpp"
#include "runtime/game.hpp"

namespace quorvane {

namespace {

bool InState(const char* name) {
    return State == name;
}
}  // namespace

Obj_Player_Soul* MainSoul() {
    if (!qv::Game::hasCurrent()) return nullptr;
    return qv::game().find<Obj_Player_Soul>(Player.Soul);
}

int CreateSoul() {
    auto* soul = qv::game().create<Obj_Player_Soul>(320, 320, Layer.Player);
    Player.Soul = soul->id();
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
    int id = MakeShadow("Big", Colors::Blue, angle);
    if (qv::Instance* s = game().find(id)) {
        s->x = Player.x;
        s->y = Player.y;
    }
}

void Obj_Player_Soul::onBeginStep() {
    HideCoverShield();
}

void Obj_Player_Soul::onStep() {
    Blink();
    if (InState(States.Attacking))
        SteerByMode(kArrowKeys);
    else
        PlaceOutsideAttack();
    DrainKr();
    UpdateColour();
}

void Obj_Player_Soul::Blink() {
    if (!Player.Hurting.is) return;
    hurtt += 1;
    double phase = std::fmod(hurtt, 10);
    if (phase == 5) alpha = 0.7;
    if (phase == 0) alpha = 1;
    if (hurtt >= Player.Hurting.cd) {
        alpha = 1;
        hurtt = 0;
        Player.Hurting.is = false;
        Player.Hurting.cd = 0;
    }
}

void Obj_Player_Soul::PlaceOutsideAttack() {
    speed = 0;
    rotation = 0;
    double tx = x, ty = y;
    if (InState(States.Decision)) {
        for (const ButtonRecord* b : {&Buttons.Fight, &Buttons.Act, &Buttons.Items, &Buttons.Mercy})
            if (b->on) {
                tx = b->x - 39 * std::cos(b->rotation * kDegToRad);
                ty = b->y - 39 * std::sin(b->rotation * kDegToRad);
            }
    }
    if (InState(States.FightChooseEnemy) || InState(States.ActChooseEnemy) || InState(States.ActMenu) ||
        InState(States.ItemMenu)) {
        tx = 72;
        ty = 286;
    }
    if (InState(States.MercyMenu)) {
        tx = 72;
        ty = choosen == 2 ? 360 : 286;
    }
    bool running = Color(State) == SoulMode::Run;
    bool hidden = InState(States.Fighting) || InState(States.Dialogue) || (InState(States.Win) && !running);
    alpha = hidden ? 0 : 1;
    if (running) {
        tx = x - 3;
        ty = 360;
    }
    x = tx;
    y = ty;
}

void Obj_Player_Soul::DrainKr() {
    // Never below 0: at 0 HP the cap Hp - 1 would otherwise make the counter negative.
    Player.Kr = std::max(0.0, std::min(Player.Hp - 1, Player.Kr));
    if (Player.Kr > 0) {
        krt += 1;
        if (std::fmod(krt, 30) == 0) {
            Player.Hp -= 1;
            Player.Kr -= 1;
        }
    } else {
        krt = 0;
    }
}

void Obj_Player_Soul::onEndStep() {
    Player.x = x;
    Player.y = y;
    Player.State = blend;
    PlaceBoxes(7);
    if (Color(State) == SoulMode::Blue && GroundTest() && slam && temp0 >= 1) LandSlam();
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
