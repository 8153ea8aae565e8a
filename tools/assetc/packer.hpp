#pragma once
// Shelf packing of frames and glyphs into one atlas image.
#include <vector>

namespace assetc {

struct PackSize {
    int w = 0, h = 0;
};
struct PackPos {
    int x = 0, y = 0;
};
struct PackResult {
    int width = 0, height = 0;
    std::vector<PackPos> at;  // top-left of each input rectangle, in input order
};

// Rows of rectangles sorted by height; the atlas is roughly square. Empty rectangles get (0, 0).
PackResult packRects(const std::vector<PackSize>& sizes);

}  // namespace assetc
