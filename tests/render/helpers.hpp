#pragma once
// Small builders and checks shared by the renderer tests.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "runtime/assets.hpp"
#include "runtime/image.hpp"

namespace qv::test {

using PixelSet = std::set<std::pair<int, int>>;

inline Sprite makeSprite(int w, int h, const std::function<Rgba(int, int)>& texel, int originX = 0,
                         int originY = 0) {
    Sprite s;
    s.name = "Spr_Test";
    s.width = w;
    s.height = h;
    s.originX = originX;
    s.originY = originY;
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.at(x, y) = texel(x, y);
    s.frames.push_back(img);
    return s;
}

inline Sprite solidSprite(int w, int h, Rgba c, int originX = 0, int originY = 0) {
    return makeSprite(
        w, h, [c](int, int) { return c; }, originX, originY);
}

// Every texel its own colour, so a misplaced texel is caught.
inline Rgba distinctTexel(int u, int v) {
    return Rgba{uint8_t(10 + u * 60), uint8_t(10 + v * 70), 200, 255};
}

// Pixels that differ from the colour the image was cleared to.
inline PixelSet paintedPixels(const Image& img, Rgba background) {
    PixelSet out;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
            if (!(img.at(x, y) == background)) out.insert({x, y});
    return out;
}

inline PixelSet rectPixels(int x1, int y1, int x2, int y2) {
    PixelSet out;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) out.insert({x, y});
    return out;
}

Image crop(const Image& img, int x, int y, int w, int h);

// Compares img with tests/fixtures/render/NAME.png; on a mismatch (or a missing fixture) writes
// NAME.actual.png into the build tree's tests/actual/ so the difference can be looked at.
::testing::AssertionResult matchesGolden(const Image& img, const std::string& name);

}  // namespace qv::test
