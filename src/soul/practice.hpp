#pragma once
// A room for trying the soul and the arena by hand: every mode on a key, gravity turns and slams,
// a turning or growing box, platforms.
#include "runtime/game.hpp"

namespace quorvane {

void BuildSoulPractice(qv::Game& g);

}  // namespace quorvane
