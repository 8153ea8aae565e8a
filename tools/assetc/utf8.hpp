#pragma once
// UTF-8 both ways, for the character scan and for messages that show a character.
#include <optional>
#include <string>
#include <string_view>

namespace assetc {

// Decodes the code point starting at s[i] and moves i past it; nothing (i unchanged) when the bytes
// there are not well-formed UTF-8.
std::optional<char32_t> decodeUtf8(std::string_view s, size_t& i);
std::string encodeUtf8(char32_t c);
// "U+4F60 '你'" for messages.
std::string describeCodePoint(char32_t c);

}  // namespace assetc
