#pragma once
// The game records' field list, with the game's own field names: the state dump and the replay
// checksum read the records through it.
#include <nlohmann/json.hpp>

#include "globals.hpp"
#include "runtime/fields.hpp"

namespace quorvane {

void visitGlobals(qv::FieldVisitor& v, const GameRecords& rec);
// The records as JSON, for the state dump.
nlohmann::json dumpGlobals(const GameRecords& rec);

}  // namespace quorvane
