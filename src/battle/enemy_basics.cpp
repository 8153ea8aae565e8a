#include "enemy_basics.hpp"

#include "runtime/game.hpp"

namespace quorvane {

void Obj_Enemy_Basics::onCreate() {
    EnemyBase::onCreate();
    sprite = game().assets().spriteIndex("Spr_Enemy_Basics");
    frameSpeed = 0;
}

}  // namespace quorvane
