/*
 * Runs the shared enemy set-up first, then sets its own sprite and a zero frame speed.
 */
#include "enemy_basics.hpp"

#include "assets/sprite_ids.hpp"
#include "runtime/game.hpp"

namespace quorvane {

void Obj_Enemy_Basics::onCreate() {
    EnemyBase::onCreate();
    sprite = Spr_Enemy_Basics;
    frameSpeed = 0;
}

}  // namespace quorvane
