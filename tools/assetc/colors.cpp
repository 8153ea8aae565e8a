/*
 * Turns a colour word into RGBA, first by exact match against a table of names and then as
 * hexadecimal digits. An unknown name, a wrong length or a bad digit gives nullopt, leaving the
 * error message to the caller.
 */
#include "colors.hpp"

#include <cctype>
#include <utility>

namespace assetc {

namespace {

const std::pair<const char*, qv::Rgba> kNamed[] = {
    {"clear", {0, 0, 0, 0}},         {"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}},
    {"red", {255, 0, 0, 255}},       {"yellow", {255, 255, 0, 255}},  {"cyan", {0, 255, 255, 255}},
    {"orange", {255, 160, 64, 255}}, {"blue", {0, 0, 255, 255}},      {"green", {0, 128, 0, 255}},
    {"purple", {128, 0, 128, 255}},
};

// Reads two digits of either case, or returns -1 if one is not hexadecimal. The caller must have
// checked that at + 1 is within the word.
int hexByte(const std::string& s, size_t at) {
    auto digit = [](char c) {
        if (std::isdigit(uint8_t(c))) return c - '0';
        c = char(std::tolower(uint8_t(c)));
        return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    int hi = digit(s[at]), lo = digit(s[at + 1]);
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

}  // namespace

std::optional<qv::Rgba> parseColor(const std::string& word) {
    for (const auto& [name, rgba] : kNamed)
        if (word == name) return rgba;
    // The length test must precede the hexByte calls, which index without checking. #FFA040 gives
    // 255, 160, 64 with alpha 255, the same as orange.
    if (word.empty() || word[0] != '#' || (word.size() != 7 && word.size() != 9)) return std::nullopt;
    int r = hexByte(word, 1), g = hexByte(word, 3), b = hexByte(word, 5);
    int a = word.size() == 9 ? hexByte(word, 7) : 255;
    if (r < 0 || g < 0 || b < 0 || a < 0) return std::nullopt;
    return qv::Rgba{uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a)};
}

}  // namespace assetc
