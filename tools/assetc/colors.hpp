#pragma once
#include <optional>
#include <string>

#include "runtime/image.hpp"

namespace assetc {

// "#RRGGBB", "#RRGGBBAA", or one of the game's colour names (white, black, red, yellow, cyan,
// orange, blue, green, purple) or "clear". Nothing when the word is none of these.
std::optional<qv::Rgba> parseColor(const std::string& word);

}  // namespace assetc
