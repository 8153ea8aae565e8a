// Feeds any bytes to the sprite-index reader as sprites.idx, over a small atlas: it either refuses
// them with one line or gives sprites whose every value lies within the loader's limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "atlas_fixture.hpp"
#include "runtime/asset_format.hpp"
#include "runtime/asset_readers.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    qv::MemoryBudget pixels{qv::baked::kMaxPixelBytes};
    std::vector<qv::Sprite> sprites;
    std::string error;
    if (!qv::ReadSpriteIndex(text, "sprites.idx", qvfuzz::FuzzAtlas(), pixels, sprites, error)) {
        if (error.rfind("sprites.idx: ", 0) != 0 || error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    for (const qv::Sprite& s : sprites) {
        if (s.frames.empty() || s.frames.size() > size_t(qv::baked::kMaxNumber)) std::abort();
        if (!qv::baked::WithinOffset(
                {s.originX, s.originY, s.bbox.left, s.bbox.top, s.bbox.right, s.bbox.bottom}))
            std::abort();
        for (const qv::Image& f : s.frames)
            if (f.w != s.width || f.h != s.height || !qvfuzz::WellFormed(f)) std::abort();
    }
    return 0;
}
