#pragma once
// The global records, with the game's own field names, for the state dump.
#include <nlohmann/json.hpp>

namespace quorvane {

nlohmann::json dumpGlobals();

}  // namespace quorvane
