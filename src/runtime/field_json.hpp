#pragma once
// Field lists as JSON, for the state dump: each field under its own name, lists as arrays, records
// as objects, enums by name where they have one.
#include <functional>

#include <nlohmann/json.hpp>

#include "fields.hpp"

namespace qv {

class Instance;

// The JSON object of whatever `visit` lists.
nlohmann::json fieldsJson(const std::function<void(FieldVisitor&)>& visit);
// An instance's standard properties and own fields, and its object name under "object".
nlohmann::json instanceJson(const Instance& in);

}  // namespace qv
