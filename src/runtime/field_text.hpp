#pragma once
// One field of an instance as the debug pages show it: numbers in the default number format,
// bools as true / false, enums by name.
#include <string>
#include <string_view>

namespace qv {

class Instance;

// The named property or own field (not one inside a list or record); "" when there is none.
std::string fieldText(const Instance& in, std::string_view name);

}  // namespace qv
