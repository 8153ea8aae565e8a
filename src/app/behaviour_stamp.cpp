/*
 * Boils the behaviour version and the measurements of the assets down to one 64-bit number. Each
 * sprite, sound and font becomes an entry of numbers written as text, added in the store's order,
 * and stateChecksum reduces the list.
 */
#include "app/behaviour_stamp.hpp"

#include <algorithm>
#include <string>

#include "app/state_values.hpp"

namespace quorvane::app {

namespace {

template <class... T>
StateEntry entry(const std::string& label, T... numbers) {
    return {label, {std::to_string(numbers)...}, {}};
}

StateEntry fontEntry(const qv::Font& f) {
    StateEntry e = entry(f.name, f.number, f.lineHeight);
    std::vector<char32_t> codes;
    for (const auto& [code, glyph] : f.glyphs) codes.push_back(code);
    // Sorted so that the entry does not hang on the order in which the glyph container yields its
    // codes.
    std::sort(codes.begin(), codes.end());
    // Code 65 is written as "65:" and its advance, so swapping a glyph for another of the same
    // width still changes the entry.
    for (char32_t c : codes)
        e.values.push_back(std::to_string(long(c)) + ':' + std::to_string(f.glyphs.at(c).advance));
    return e;
}

}  // namespace

uint64_t behaviourStamp(const qv::AssetStore& assets) {
    StateValues what{entry("version", kBehaviourVersion)};
    for (const qv::Sprite& s : assets.allSprites()) {
        const qv::BoundingBox& b = s.bbox;
        what.push_back(entry(s.name, s.width, s.height, s.originX, s.originY, b.left, b.top, b.right,
                             b.bottom, s.frames.size()));
    }
    for (const qv::SoundData& s : assets.allSounds())
        what.push_back(entry(s.name, s.sampleRate, s.frameCount()));
    for (const qv::Font& f : assets.allFonts()) what.push_back(fontEntry(f));
    return stateChecksum(what);
}

}  // namespace quorvane::app
