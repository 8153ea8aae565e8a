#pragma once
// What the battle needs from the puppets: the boss enemy for a stage.
#include "puppets/enemies.hpp"

namespace quorvane {

// Creates boss enemy object n (1..5: Obj_Enemy_1 .. Obj_Enemy_5) at depth Monster and returns its
// id; -4 (and nothing created) for any other n. (x, y) is the creation point; the common enemy
// record then places every enemy at (320, 240), and the puppets stand at their own anchors.
int CreatePuppetEnemy(int n, double x, double y);

}  // namespace quorvane
