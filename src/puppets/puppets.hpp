#pragma once
// What the battle needs from the puppets: the boss enemy for a stage.
#include "puppets/enemies.hpp"

namespace quorvane {

// Creates boss enemy object n (1..5, Obj_Enemy_1 .. Obj_Enemy_5) at (x, y), depth Monster, and
// returns its id; -4 for any other n.
int CreatePuppetEnemy(int n, double x, double y);

}  // namespace quorvane
