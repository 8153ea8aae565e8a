#pragma once
#include "runtime/game.hpp"

namespace quorvane {

constexpr const char* kBattleRoom = "Room_Battle";

// The rooms of the game, in room order: 0 the title, 1 the battle, 2 the encounter that leads into
// the battle (the overworld's battle block asks for room 2), 3 the overworld, 4 game over, then the
// rooms for looking at one part of the game.
void RegisterRooms(qv::Game& game);

}  // namespace quorvane
