#pragma once
// The small atlas the loader fuzz targets cut their frames and glyphs from: 64 x 48 pixels.
#include "runtime/image.hpp"

namespace qvfuzz {

inline const qv::Image& FuzzAtlas() {
    static const qv::Image atlas = [] {
        qv::Image a(64, 48);
        for (int y = 0; y < a.h; ++y)
            for (int x = 0; x < a.w; ++x) a.at(x, y) = {uint8_t(x * 4), uint8_t(y * 5), uint8_t(x ^ y), 255};
        return a;
    }();
    return atlas;
}

// A cut holds exactly its pixels.
inline bool WellFormed(const qv::Image& cut) {
    return cut.w >= 0 && cut.h >= 0 && cut.w <= FuzzAtlas().w && cut.h <= FuzzAtlas().h &&
           cut.px.size() == size_t(cut.w) * size_t(cut.h);
}

}  // namespace qvfuzz
