#pragma once
// The state dump (--dump), read from the running game. The replay checksum is in state_values.hpp.
#include <nlohmann/json.hpp>

#include "runtime/game.hpp"

namespace quorvane::app {

// frame, room, globals and instances: the game state proper.
nlohmann::json stateJson(const qv::Game& game);
// The state plus what surrounds it: input, sounds (the audio log's recent
// frames), voices, window.
nlohmann::json dumpJson(qv::Game& game);

}  // namespace quorvane::app
