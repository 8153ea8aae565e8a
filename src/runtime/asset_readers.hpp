#pragma once
// The readers of the baked text files behind AssetStore::load, working on text already read, so that
// tests and fuzzing can feed them any bytes. Each stops at the first fault and gives one line in
// error, starting with the file's name as the caller calls it ("sprites.idx: line 4: ...").
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "assets.hpp"

namespace qv {

// The memory the loaded assets may still take: a damaged file that asks for more is refused
// instead of allocated.
struct MemoryBudget {
    uint64_t bytes = 0;
    bool take(uint64_t n) {
        if (n > bytes) return false;
        bytes -= n;
        return true;
    }
};

// What a sprite, a frame or a glyph is counted as taking besides its pixels, so that a file of
// countless tiny ones is refused too.
inline constexpr uint64_t kPieceBytes = 128;

// "512 bytes", "12 KB", "40 MB", rounded up.
std::string ByteSize(uint64_t bytes);

// One line: "FILE: WHAT", and "FILE: line N: WHAT".
bool AssetFault(std::string& error, const std::string& file, const std::string& what);
bool lineFault(std::string& error, const std::string& file, int line, const std::string& what);

// The meaningful lines of a baked text file with their numbers, "//" comment lines and blank lines
// left out. The first one must be the header (format name and version), and is not returned.
bool ReadBakedLines(const std::string& text, const std::string& file, const std::string& header,
                    std::vector<std::pair<int, std::string>>& lines, std::string& error);

// The sprites of an index, cut from its atlas; the memory they take is taken from pixels.
bool ReadSpriteIndex(const std::string& text, const std::string& file, const Image& atlas,
                     MemoryBudget& pixels, std::vector<Sprite>& sprites, std::string& error);

// Reads the atlas a font names; false, with error set, when it cannot.
using AtlasReader = std::function<bool(const std::string& name, Image& atlas, std::string& error)>;

// A font and its glyphs, cut from the atlas its first line names; the memory the glyphs take is
// taken from pixels.
bool ReadFont(const std::string& text, const std::string& file, const AtlasReader& readAtlas,
              MemoryBudget& pixels, Font& font, std::string& error);

}  // namespace qv
