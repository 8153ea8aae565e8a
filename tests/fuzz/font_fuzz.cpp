// Feeds any bytes to the font reader as a .fnt file whose atlas is a small image: it either refuses
// them with one line or gives glyphs whose every value lies within the loader's limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "atlas_fixture.hpp"
#include "runtime/asset_format.hpp"
#include "runtime/asset_readers.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Any atlas name but one is found, so that both ways are taken.
    auto readAtlas = [](const std::string& name, qv::Image& atlas, std::string& error) {
        if (name == "missing.png") return qv::AssetFault(error, name, "missing");
        atlas = qvfuzz::FuzzAtlas();
        return true;
    };
    qv::MemoryBudget pixels{qv::baked::kMaxPixelBytes};
    qv::Font font;
    std::string error;
    if (!qv::ReadFont(text, "fonts/Font_Fuzz.fnt", readAtlas, pixels, font, error)) {
        if (error.empty() || error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    if (font.lineHeight <= 0 || font.lineHeight > qv::baked::kMaxOffset || font.number < 0 ||
        font.number >= qv::baked::kMaxNumber)
        std::abort();
    for (const auto& [code, g] : font.glyphs)
        if (code > 0x10FFFF || !qv::baked::WithinOffset({g.offsetX, g.offsetY, g.advance}) ||
            !qvfuzz::WellFormed(g.bitmap))
            std::abort();
    return 0;
}
