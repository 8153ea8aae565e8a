#pragma once
// Plain pixel containers shared by the asset loader, the renderer and the tools.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qv {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// A game colour: blue * 65536 + green * 256 + red, as the game's data writes them.
using Color = uint32_t;
constexpr Color makeColor(int r, int g, int b) {
    return uint32_t(b) << 16 | uint32_t(g) << 8 | uint32_t(r);
}
constexpr int colorRed(Color c) {
    return int(c & 0xFF);
}
constexpr int colorGreen(Color c) {
    return int(c >> 8 & 0xFF);
}
constexpr int colorBlue(Color c) {
    return int(c >> 16 & 0xFF);
}

struct Image {
    int w = 0, h = 0;
    std::vector<Rgba> px;  // row-major, w * h

    Image() = default;
    Image(int width, int height, Rgba fill = {}) : w(width), h(height), px(size_t(width) * height, fill) {}
    Rgba& at(int x, int y) { return px[size_t(y) * w + x]; }
    const Rgba& at(int x, int y) const { return px[size_t(y) * w + x]; }
};

}  // namespace qv
