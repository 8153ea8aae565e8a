#pragma once
#include "runtime/game.hpp"

namespace quorvane {

// The rooms of the game, in room order: the title room first.
void RegisterRooms(qv::Game& game);

}  // namespace quorvane
