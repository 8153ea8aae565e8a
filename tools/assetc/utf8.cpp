/*
 * Converts between UTF-8 bytes and code points. Decoding is strict and moves the caller's index
 * only on success; encoding expects a valid code point and doesn't check it.
 */
#include "utf8.hpp"

#include <cstdio>

namespace assetc {

// i must be below s.size(), because the lead byte is read before any length check.
std::optional<char32_t> decodeUtf8(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return uint8_t(s[k]); };
    uint8_t lead = byte(i);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + size_t(extra) >= s.size()) return std::nullopt;
    // The mask keeps the lead byte's payload bits. For C3 A9, extra is 1, so C3 & 1F = 3, and the
    // loop gives 3 << 6 | 29 = E9 (hex).
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + size_t(k)) & 0xC0) != 0x80) return std::nullopt;
        c = c << 6 | (byte(i + size_t(k)) & 0x3F);
    }
    static const char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, such as C0 80 for 0, along with surrogates and values past the
    // Unicode range.
    if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    i += size_t(extra) + 1;
    return c;
}

std::string encodeUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | c >> 6);
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | c >> 12);
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | c >> 18);
        out += char(0x80 | (c >> 12 & 0x3F));
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

std::string describeCodePoint(char32_t c) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
    return std::string(code) + " '" + encodeUtf8(c) + "'";
}

}  // namespace assetc
