/*
 * Paints the first frame of a sprite as a tinted icon in several sizes. buildIcons checks the
 * colour, looks the sprite up among the definitions and saves one PNG per size. drawIcon makes
 * each picture: the box first if the size calls for one, then the enlarged art, blended onto it by
 * over.
 */
#include "build_icons.hpp"

#include <algorithm>
#include <filesystem>

#include "build_error.hpp"
#include "build_sprites.hpp"
#include "colors.hpp"
#include "png_file.hpp"

namespace fs = std::filesystem;

namespace assetc {

namespace {
// src painted over dst (straight alpha).
qv::Rgba over(qv::Rgba src, qv::Rgba dst) {
    const double a = src.a / 255.0, b = dst.a / 255.0 * (1 - a), out = a + b;
    // Two fully transparent pixels would otherwise lead to a division by zero below.
    if (out <= 0) return {};
    auto channel = [&](uint8_t s, uint8_t d) { return uint8_t((s * a + d * b) / out + 0.5); };
    return {channel(src.r, dst.r), channel(src.g, dst.g), channel(src.b, dst.b), uint8_t(out * 255 + 0.5)};
}
}  // namespace

qv::Image drawIcon(const qv::Image& art, qv::Rgba tint, int size) {
    const qv::Rgba black{0, 0, 0, 255}, white{255, 255, 255, 255};
    const bool framed = size >= kFramedIconSize;
    qv::Image icon(size, size, framed ? black : qv::Rgba{});
    if (framed) {
        // One pixel at size 48, 2 at 64 and 8 at 256.
        const int border = std::max(1, size / 32);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (std::min({x, y, size - 1 - x, size - 1 - y}) < border) icon.at(x, y) = white;
    }
    // A framed icon leaves an eighth of its width free on each side for the box.
    const int room = framed ? size * 3 / 4 : size;
    // At size 48 the room is 36, so 16 x 16 art is doubled to 32 and starts 8 pixels in. Art
    // larger than the room stays at scale 1.
    const int scale = std::max(1, room / std::max(art.w, art.h));
    const int left = (size - art.w * scale) / 2, top = (size - art.h * scale) / 2;
    for (int y = 0; y < art.h * scale; ++y)
        for (int x = 0; x < art.w * scale; ++x) {
            const int ix = left + x, iy = top + y;
            const qv::Rgba a = art.at(x / scale, y / scale);
            // Art larger than the icon gets a negative left or top, and its overhang is cropped
            // here.
            if (ix < 0 || iy < 0 || ix >= size || iy >= size) continue;
            auto times = [](uint8_t c, uint8_t t) { return uint8_t(c * t / 255); };
            icon.at(ix, iy) =
                over({times(a.r, tint.r), times(a.g, tint.g), times(a.b, tint.b), a.a}, icon.at(ix, iy));
        }
    return icon;
}

void buildIcons(const std::string& srcDir, const std::string& name, const std::string& tint,
                const std::string& outDir, const std::string& file) {
    const std::optional<qv::Rgba> colour = parseColor(tint);
    if (!colour) throw BuildError(tint, "is not a colour");
    for (const SpriteDef& def : readDefinitions(srcDir)) {
        if (def.name != name) continue;
        for (int size : kIconSizes) {
            const fs::path dir =
                fs::path(outDir) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
            fs::create_directories(dir);
            // front() needs a frame to exist; readDefinitions throws for a sprite without one.
            writePng((dir / (file + ".png")).string(), drawIcon(def.frames.front(), *colour, size));
        }
        return;
    }
    throw BuildError(srcDir, "no sprite is named " + name);
}

}  // namespace assetc
