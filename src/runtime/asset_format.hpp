#pragma once
// The baked asset files: what the asset builder (tools/assetc) writes and AssetStore reads. Both
// sides take the file names, headers and record layouts from here, so they cannot drift apart.
//
//   sprites.idx        the sprite index, one SpriteRecord a line; a sprite's id is its line's place
//   sprites.png        the atlas the sprite frames are cut from
//   fonts/NAME.fnt     a FontRecord line, then one GlyphRecord a line; a font's id is its number
//   fonts/NAME.png     that font's glyph atlas
//   sounds/sounds.idx  one SoundRecord a line; a sound's id is its number
//   sounds/NAME.wav    16-bit PCM, mono, 44100 Hz, in the plain 44-byte layout of WavHeader
//
// Each text file starts with its header line (format name and version); blank lines and lines
// starting with "//" say nothing.
#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace qv::baked {

inline constexpr const char* kSpriteIndexFile = "sprites.idx";
inline constexpr const char* kSpriteAtlasFile = "sprites.png";
inline constexpr const char* kFontDir = "fonts";
inline constexpr const char* kFontExtension = ".fnt";
inline constexpr const char* kSoundDir = "sounds";
inline constexpr const char* kSoundIndexFile = "sounds.idx";
inline constexpr const char* kSoundExtension = ".wav";

inline constexpr const char* kSpriteHeader = "qv-sprites 1";
inline constexpr const char* kFontHeader = "qv-font 1";
inline constexpr const char* kSoundHeader = "qv-sounds 1";

// Limits a damaged file cannot pass, so that nothing it says overflows a sum or makes the loader
// allocate without end. Each is far above what the real assets need.
//
// Font and sound numbers stay below this, and no sprite has more frames.
inline constexpr int kMaxNumber = 4096;
// Origins, collision boxes, glyph offsets, advances and line heights stay within this many pixels
// either way (the largest frame today is 660 x 500).
inline constexpr int kMaxOffset = 1 << 15;
// The side of an atlas PNG (today's sprite atlas is 1632 x 1741).
inline constexpr int kMaxAtlasSide = 16384;
// The pixels of all sprite frames and glyphs together, 4 bytes each (about 9 MB today), and of any
// one atlas.
inline constexpr uint64_t kMaxPixelBytes = uint64_t(256) << 20;
// The samples of all sounds together, 2 bytes each (about 59 MB today, nearly all of it music).
inline constexpr uint64_t kMaxSampleBytes = uint64_t(512) << 20;
// One baked text file: the sprite index, a font, the sound index (the largest is 11 KB today).
inline constexpr uint64_t kMaxTextBytes = uint64_t(16) << 20;

inline bool WithinOffset(std::initializer_list<int> values) {
    for (int v : values)
        if (v < -kMaxOffset || v > kMaxOffset) return false;
    return true;
}

namespace detail {
// Reads values in order; true when all were read and nothing is left over on the line.
template <typename... T>
bool ReadExactly(const std::string& line, T&... values) {
    std::istringstream in(line);
    ((in >> values), ...);
    std::string rest;
    return !in.fail() && !(in >> rest);
}
}  // namespace detail

// --- sprites.idx ---------------------------------------------------------------------------------

inline constexpr const char* kSpriteColumns =
    "// name width height originX originY bboxLeft bboxTop bboxRight bboxBottom frameCount,"
    " then x y of each frame in sprites.png";

struct SpriteRecord {
    struct At {
        int x = 0, y = 0;
    };
    std::string name;
    int width = 0, height = 0, originX = 0, originY = 0;
    int bboxLeft = 0, bboxTop = 0, bboxRight = 0, bboxBottom = 0;  // inclusive, frame pixels
    std::vector<At> frames;                                        // top-left corners in the atlas
};

inline std::string FormatSprite(const SpriteRecord& r) {
    std::ostringstream out;
    out << r.name << ' ' << r.width << ' ' << r.height << ' ' << r.originX << ' ' << r.originY << ' '
        << r.bboxLeft << ' ' << r.bboxTop << ' ' << r.bboxRight << ' ' << r.bboxBottom << ' '
        << r.frames.size();
    for (const SpriteRecord::At& at : r.frames) out << ' ' << at.x << ' ' << at.y;
    return out.str();
}

// On a malformed line returns false and says why in problem.
inline bool ParseSprite(const std::string& line, SpriteRecord& r, std::string& problem) {
    std::istringstream in(line);
    int frames = 0;
    in >> r.name >> r.width >> r.height >> r.originX >> r.originY >> r.bboxLeft >> r.bboxTop >> r.bboxRight >>
        r.bboxBottom >> frames;
    if (in.fail() || r.width <= 0 || r.height <= 0 || frames <= 0 || frames > kMaxNumber) {
        problem = "bad sprite entry";
        return false;
    }
    if (!WithinOffset({r.originX, r.originY, r.bboxLeft, r.bboxTop, r.bboxRight, r.bboxBottom})) {
        problem = r.name + "'s origin or collision box lies beyond " + std::to_string(kMaxOffset) + " pixels";
        return false;
    }
    r.frames.resize(size_t(frames));
    for (SpriteRecord::At& at : r.frames)
        if (!(in >> at.x >> at.y)) {
            problem = r.name + " lists too few frames";
            return false;
        }
    if (std::string rest; in >> rest) {
        problem = "extra values after " + r.name;
        return false;
    }
    return true;
}

// --- fonts/NAME.fnt ------------------------------------------------------------------------------

inline constexpr const char* kFontColumns = "// font name number lineHeight atlas";
inline constexpr const char* kGlyphColumns = "// glyph codePoint x y w h offsetX offsetY advance";

struct FontRecord {
    std::string name;
    int number = -1;
    int lineHeight = 0;
    std::string atlas;  // the PNG beside the .fnt
};

struct GlyphRecord {
    uint32_t code = 0;
    int x = 0, y = 0, w = 0, h = 0;  // in the atlas
    int offsetX = 0, offsetY = 0, advance = 0;
};

inline std::string FormatFont(const FontRecord& r) {
    return "font " + r.name + ' ' + std::to_string(r.number) + ' ' + std::to_string(r.lineHeight) + ' ' +
           r.atlas;
}

inline bool ParseFont(const std::string& line, FontRecord& r) {
    std::string keyword;
    return detail::ReadExactly(line, keyword, r.name, r.number, r.lineHeight, r.atlas) && keyword == "font" &&
           r.number >= 0 && r.number < kMaxNumber && r.lineHeight > 0 && r.lineHeight <= kMaxOffset;
}

inline std::string FormatGlyph(const GlyphRecord& g) {
    std::ostringstream out;
    out << "glyph " << g.code << ' ' << g.x << ' ' << g.y << ' ' << g.w << ' ' << g.h << ' ' << g.offsetX
        << ' ' << g.offsetY << ' ' << g.advance;
    return out.str();
}

// Code points past Unicode's last one are refused. On a malformed line returns false and says why
// in problem.
inline bool ParseGlyph(const std::string& line, GlyphRecord& g, std::string& problem) {
    std::string keyword, code;
    // Read as text first: a stream reads "-1" into an unsigned number as its largest value.
    if (!detail::ReadExactly(line, keyword, code, g.x, g.y, g.w, g.h, g.offsetX, g.offsetY, g.advance) ||
        keyword != "glyph" || !detail::ReadExactly(code, g.code) || code.front() == '-' ||
        g.code > 0x10FFFF) {
        problem = "bad glyph entry";
        return false;
    }
    if (!WithinOffset({g.offsetX, g.offsetY, g.advance})) {
        problem = "glyph " + std::to_string(g.code) + "'s offset or advance lies beyond " +
                  std::to_string(kMaxOffset) + " pixels";
        return false;
    }
    return true;
}

// --- sounds/sounds.idx ---------------------------------------------------------------------------

inline constexpr const char* kSoundColumns = "// number name (the sound is sounds/name.wav)";

struct SoundRecord {
    int number = -1;
    std::string name;
};

inline std::string FormatSound(const SoundRecord& r) {
    return std::to_string(r.number) + ' ' + r.name;
}

inline bool ParseSound(const std::string& line, SoundRecord& r) {
    return detail::ReadExactly(line, r.number, r.name) && r.number >= 0 && r.number < kMaxNumber;
}

// --- sounds/NAME.wav -----------------------------------------------------------------------------

inline constexpr uint32_t kWavRate = 44100;
inline constexpr uint16_t kWavFormatPcm = 1, kWavChannels = 1, kWavBits = 16;
inline constexpr size_t kWavHeaderBytes = 44;

// RIFF, the 16-byte format chunk, then the data chunk's head: dataBytes of samples follow.
inline std::string WavHeader(uint32_t dataBytes) {
    std::string h;
    auto put = [&h](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) h += char((value >> (8 * i)) & 0xff);
    };
    h += "RIFF";
    put(36 + dataBytes, 4);
    h += "WAVEfmt ";
    put(16, 4);
    put(kWavFormatPcm, 2);
    put(kWavChannels, 2);
    put(kWavRate, 4);
    put(kWavRate * kWavChannels * kWavBits / 8, 4);  // bytes per second
    put(kWavChannels * kWavBits / 8, 2);             // block align
    put(kWavBits, 2);
    h += "data";
    put(dataBytes, 4);
    return h;
}

}  // namespace qv::baked
