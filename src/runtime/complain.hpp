#pragma once
// The one way the game tells the player something went wrong: a single line on stderr, named.
#include <string>

namespace qv {

void complain(const std::string& line);

}  // namespace qv
