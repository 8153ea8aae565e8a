/*
 * Turns the text of the baked sprite index and of font files into sprites and fonts with images of
 * their own. The text is split into numbered lines behind its header; then each record is parsed,
 * its rectangle is held against the atlas, its memory is charged to the budget, and only then are
 * its pixels copied. That order matters, because the copying does no checks itself. Faults go
 * through helpers that write the message and return false, so a caller can return their result
 * directly.
 */
#include "asset_readers.hpp"

#include <algorithm>
#include <sstream>

#include "asset_format.hpp"

namespace qv {

namespace {

constexpr uint64_t kPixelBytes = sizeof(Rgba);

// In 64 bits, so that no coordinate of a damaged file can wrap the sums.
bool insideAtlas(const Image& atlas, int64_t x, int64_t y, int64_t w, int64_t h) {
    return x >= 0 && y >= 0 && w >= 0 && h >= 0 && x + w <= atlas.w && y + h <= atlas.h;
}

Image crop(const Image& atlas, int x, int y, int w, int h) {
    Image out(w, h);
    // Needed because insideAtlas lets an empty rectangle start at x == atlas.w, where at(x, y +
    // row) would name a pixel past the row. A height of 0 just skips the loop.
    if (w == 0) return out;  // a glyph may be no pixels wide (a space)
    for (int row = 0; row < h; ++row) std::copy_n(&atlas.at(x, y + row), w, &out.at(0, row));
    return out;
}

bool takeMemory(MemoryBudget& pixels, uint64_t bytes, std::string& error, const std::string& file, int line,
                const std::string& what) {
    // A refused take leaves the budget as it was, so the message can still quote what is left.
    if (pixels.take(bytes)) return true;
    return lineFault(error, file, line,
                     what + " needs " + ByteSize(bytes) + ", more than the " + ByteSize(pixels.bytes) +
                         " left of the " + ByteSize(baked::kMaxPixelBytes) +
                         " the sprites and fonts may take");
}

}  // namespace

std::string ByteSize(uint64_t bytes) {
    constexpr uint64_t kKB = 1 << 10, kMB = 1 << 20;
    if (bytes < kKB) return std::to_string(bytes) + " bytes";
    // Rounding up turns 1025 bytes into 2 KB, and one byte short of a megabyte reads 1024 KB.
    if (bytes < kMB) return std::to_string((bytes + kKB - 1) / kKB) + " KB";
    return std::to_string((bytes + kMB - 1) / kMB) + " MB";
}

bool lineFault(std::string& error, const std::string& file, int line, const std::string& what) {
    return AssetFault(error, file, "line " + std::to_string(line) + ": " + what);
}

bool AssetFault(std::string& error, const std::string& file, const std::string& what) {
    error = file + ": " + what;
    return false;
}

bool ReadBakedLines(const std::string& text, const std::string& file, const std::string& header,
                    std::vector<std::pair<int, std::string>>& lines, std::string& error) {
    std::istringstream in(text);
    std::string line;
    // Skipped lines are counted too, so a fault names the line's real place in the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line.rfind("//", 0) == 0) continue;
        lines.emplace_back(number, line);
    }
    // The list must come in empty, since its first entry is taken to be the header.
    if (lines.empty() || lines.front().second != header)
        return AssetFault(error, file, "does not start with '" + header + "'");
    lines.erase(lines.begin());
    return true;
}

// Sprites are appended as their lines pass, so after a failure the list and the budget hold a
// partial result that the caller has to drop.
bool ReadSpriteIndex(const std::string& text, const std::string& file, const Image& atlas,
                     MemoryBudget& pixels, std::vector<Sprite>& sprites, std::string& error) {
    std::vector<std::pair<int, std::string>> lines;
    if (!ReadBakedLines(text, file, baked::kSpriteHeader, lines, error)) return false;
    for (const auto& [number, line] : lines) {
        baked::SpriteRecord r;
        std::string problem;
        if (!baked::ParseSprite(line, r, problem)) return lineFault(error, file, number, problem);
        for (const baked::SpriteRecord::At& at : r.frames)
            if (!insideAtlas(atlas, at.x, at.y, r.width, r.height))
                return lineFault(error, file, number,
                                 r.name + " has a frame outside " + baked::kSpriteAtlasFile);
        // ParseSprite sets no upper limit on width and height; the atlas test above does, which
        // keeps this product small. Four 32 x 32 frames at 4 bytes a pixel cost 128 + 4 * (4096 +
        // 128) = 17024 bytes.
        const uint64_t frameBytes = uint64_t(r.width) * uint64_t(r.height) * kPixelBytes + kPieceBytes;
        if (!takeMemory(pixels, kPieceBytes + frameBytes * r.frames.size(), error, file, number, r.name))
            return false;
        Sprite s;
        s.name = r.name;
        s.width = r.width;
        s.height = r.height;
        s.originX = r.originX;
        s.originY = r.originY;
        s.bbox = {r.bboxLeft, r.bboxTop, r.bboxRight, r.bboxBottom};
        for (const baked::SpriteRecord::At& at : r.frames)
            s.frames.push_back(crop(atlas, at.x, at.y, s.width, s.height));
        sprites.push_back(std::move(s));
    }
    return true;
}

bool ReadFont(const std::string& text, const std::string& file, const AtlasReader& readAtlas,
              MemoryBudget& pixels, Font& font, std::string& error) {
    std::vector<std::pair<int, std::string>> lines;
    if (!ReadBakedLines(text, file, baked::kFontHeader, lines, error)) return false;
    baked::FontRecord head;
    // The header is already gone, so the font line comes first; a file with nothing after its
    // header ends here.
    if (lines.empty() || !baked::ParseFont(lines.front().second, head))
        return AssetFault(error, file, "the 'font NAME NUMBER LINEHEIGHT ATLAS' line is missing or bad");
    font.name = head.name;
    font.number = head.number;
    font.lineHeight = head.lineHeight;
    Image atlas;
    if (!readAtlas(head.atlas, atlas, error)) return false;

    for (size_t i = 1; i < lines.size(); ++i) {
        const auto& [number, line] = lines[i];
        baked::GlyphRecord r;
        std::string problem;
        if (!baked::ParseGlyph(line, r, problem)) return lineFault(error, file, number, problem);
        if (!insideAtlas(atlas, r.x, r.y, r.w, r.h))
            return lineFault(error, file, number, "glyph outside " + head.atlas);
        const std::string name = "glyph " + std::to_string(r.code);
        // Tested before anything is charged; emplace alone would silently keep the first glyph of
        // that code.
        if (font.glyphs.count(char32_t(r.code)))
            return lineFault(error, file, number, name + " listed twice");
        if (!takeMemory(pixels, uint64_t(r.w) * uint64_t(r.h) * kPixelBytes + kPieceBytes, error, file,
                        number, name))
            return false;
        font.glyphs.emplace(char32_t(r.code),
                            Glyph{crop(atlas, r.x, r.y, r.w, r.h), r.offsetX, r.offsetY, r.advance});
    }
    return true;
}

}  // namespace qv
