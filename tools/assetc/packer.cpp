/*
 * Places rectangles on horizontal shelves, tallest first, and reports positions in input order.
 * The width is fixed before placing starts; the height follows from the shelves used.
 */
#include "packer.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace assetc {

PackResult packRects(const std::vector<PackSize>& sizes) {
    PackResult out;
    out.at.resize(sizes.size());
    double area = 0;
    int widest = 1;
    for (const PackSize& s : sizes) {
        area += double(s.w) * s.h;
        widest = std::max(widest, s.w);
    }
    // Four 32 x 32 rectangles have area 4096, so 64 * 1.1 = 70.4 rounds up to 80. Taking at least
    // the widest input ensures that any rectangle fits on an empty shelf.
    out.width = std::max(widest, int(std::ceil(std::sqrt(area) * 1.1 / 16)) * 16);

    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].h > sizes[b].h; });
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        const PackSize& s = sizes[i];
        if (s.w == 0 || s.h == 0) continue;
        if (x + s.w > out.width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        out.at[i] = {x, y};
        x += s.w;
        shelf = std::max(shelf, s.h);
    }
    out.height = std::max(1, y + shelf);
    return out;
}

}  // namespace assetc
