#pragma once
// The game's records, with the game's own field names, for the state dump.
#include <nlohmann/json.hpp>

#include "globals.hpp"

namespace quorvane {

nlohmann::json dumpGlobals(const GameRecords& rec);

}  // namespace quorvane
