#pragma once
// The state dump (--dump) and the replay checksum, both read from the running game.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "runtime/game.hpp"

namespace quorvane::app {

// frame, room, globals and instances: the game state proper, which the replay checksum covers.
nlohmann::json stateJson(const qv::Game& game);
// The state plus what surrounds it: input, sounds (the audio log), voices, window.
nlohmann::json dumpJson(qv::Game& game);
// FNV-1a over the state's text. Audio timing is left out: it follows the device, not the logic.
uint64_t stateChecksum(const qv::Game& game);

}  // namespace quorvane::app
