#pragma once
// The global records' field list, with the game's own field names: the state dump and the replay
// checksum read the records through it.
#include <nlohmann/json.hpp>

#include "runtime/fields.hpp"

namespace quorvane {

void visitGlobals(qv::FieldVisitor& v);
// The records as JSON, for the state dump.
nlohmann::json dumpGlobals();

}  // namespace quorvane
