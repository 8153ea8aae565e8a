/*
 * Turns the font table into one atlas image and one metrics file per entry. buildFonts numbers the
 * entries, collects the characters the texts need, and asks the entry's main face for each of
 * them, then its fallback. Outline faces are loaded through FaceCache and drawn by Rasteriser,
 * while faces drawn as sprites come from SpriteFace; both yield a BakedGlyph, so writeFont packs
 * and writes them alike. A face that cannot be read, a soft edge or a character that neither face
 * has ends the build with a BuildError. The id header comes last, once all fonts are baked.
 */
#include "build_fonts.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include <stb_truetype.h>

#include "build_error.hpp"
#include "charset.hpp"
#include "font_table.hpp"
#include "id_header.hpp"
#include "packer.hpp"
#include "png_file.hpp"
#include "runtime/asset_format.hpp"
#include "sprite_source.hpp"
#include "utf8.hpp"

namespace fs = std::filesystem;

namespace assetc {

namespace {

constexpr const char* kSystemFonts = "/usr/share/fonts";

// Fill data before initialising info and leave it unchanged afterwards, since info points into it.
struct FaceFile {
    std::string path;
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

// Each face file is read once and kept at a stable address (stbtt_fontinfo points into data).
class FaceCache {
public:
    FaceCache(std::string fontDir, std::string table)
        : fontDir_(std::move(fontDir)), table_(std::move(table)) {}

    // The key is the path as the table writes it, so two spellings of one file are loaded
    // separately. The reference stays valid as long as the cache, because entries are never
    // removed and the map holds only pointers to them.
    const FaceFile& get(const std::string& written, int line) {
        auto it = faces_.find(written);
        if (it != faces_.end()) return *it->second;
        std::string path = resolve(written);
        if (path.empty())
            throw BuildError(
                table_, line,
                "face " + written + " not found here, in " + fontDir_ + " or in " + kSystemFonts);
        auto face = std::make_unique<FaceFile>();
        face->path = path;
        std::ifstream in(path, std::ios::binary);
        face->data.assign(std::istreambuf_iterator<char>(in), {});
        // A file that is empty or cannot be opened leaves data empty; the -1 then keeps
        // stb_truetype from being handed nothing. Index 0 picks the first face of a font
        // collection.
        int offset = face->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(face->data.data(), 0);
        if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset))
            throw BuildError(path, "not a font file stb_truetype can read");
        // Stored only after the font has been initialised, so a face found here later is known to
        // be readable.
        return *faces_.emplace(written, std::move(face)).first->second;
    }

private:
    // Relative paths are tried in the fonts folder first, so a font kept there wins over a system
    // font with the same relative path. An empty result means not found.
    std::string resolve(const std::string& written) const {
        fs::path p(written);
        if (p.is_absolute()) return fs::is_regular_file(p) ? written : "";
        for (const fs::path& base : {fs::path(fontDir_), fs::path(kSystemFonts)})
            if (fs::is_regular_file(base / p)) return (base / p).string();
        return "";
    }

    std::string fontDir_, table_;
    std::map<std::string, std::unique_ptr<FaceFile>> faces_;
};

// Offsets run from the top-left of the text line to the bitmap. A character without pixels, such
// as a space, keeps an empty bitmap and still has its advance.
struct BakedGlyph {
    char32_t code = 0;
    qv::Image bitmap;
    int offsetX = 0, offsetY = 0, advance = 0;
};

// An outline face that draws pixels: every glyph edge lies on the pixel grid at this size, as it
// does for a pixel face at a whole multiple of its design size. A soft edge ends the build, so no
// blurred or thresholded glyph slips in beside the pixel art.
struct Rasteriser {
    // Only a reference, so the FaceCache that owns the file must outlive the rasteriser.
    const FaceFile& file;
    FaceSource source;
    std::string table;
    int line = 0;
    float scale = 0;

    // The scale turns font units into pixels: a face with 1000 units to the em at 16 px gets
    // 0.016.
    Rasteriser(const FaceFile& f, const FaceSource& s, std::string tablePath, int tableLine)
        : file(f),
          source(s),
          table(std::move(tablePath)),
          line(tableLine),
          scale(stbtt_ScaleForMappingEmToPixels(&f.info, float(s.size))) {}

    int ascent() const {
        int asc = 0, desc = 0, gap = 0;
        stbtt_GetFontVMetrics(&file.info, &asc, &desc, &gap);
        return int(std::lround(asc * scale));
    }
    // The descent is normally negative, so subtracting it adds its depth: 800, -200 and a gap of 0
    // at scale 0.016 give 16 px.
    int lineHeight() const {
        int asc = 0, desc = 0, gap = 0;
        stbtt_GetFontVMetrics(&file.info, &asc, &desc, &gap);
        return int(std::lround((asc - desc + gap) * scale));
    }

    // The glyph with the face's ascent line at the line's top, or nothing when the face lacks it.
    std::optional<BakedGlyph> bake(char32_t c) const {
        // Index 0 means that the face has no glyph for this character, and the caller then turns
        // to the fallback.
        int glyph = stbtt_FindGlyphIndex(&file.info, int(c));
        if (!glyph) return std::nullopt;
        BakedGlyph g;
        g.code = c;
        int advance = 0, bearing = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphHMetrics(&file.info, glyph, &advance, &bearing);
        stbtt_GetGlyphBitmapBox(&file.info, glyph, scale, scale, &x0, &y0, &x1, &y1);
        g.advance = int(std::lround(advance * scale));
        g.offsetX = x0;
        // y0 counts down from the baseline and is negative above it: with an ascent of 13 and y0 =
        // -10 the bitmap starts 3 px below the line's top.
        g.offsetY = ascent() + y0;
        int w = x1 - x0, h = y1 - y0;
        // Blank glyphs leave here, so the advance must already be set above.
        if (w <= 0 || h <= 0) return g;
        std::vector<unsigned char> coverage(size_t(w) * size_t(h));
        stbtt_MakeGlyphBitmap(&file.info, coverage.data(), w, h, w, scale, scale, glyph);
        g.bitmap = qv::Image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned char a = coverage[size_t(y) * size_t(w) + size_t(x)];
                if (a != 0 && a != 255)
                    throw BuildError(table, line,
                                     source.path + " at " + std::to_string(source.size) + " px draws " +
                                         describeCodePoint(c) +
                                         " with soft edges: use a pixel face at a whole multiple of "
                                         "its design size");
                g.bitmap.at(x, y) = {255, 255, 255, a};
            }
        return g;
    }
};

// A face drawn as a sprite of our own: FACE is written FILE.spr#SPRITE (relative to the fonts
// folder), and frame k holds the k-th character of kSpriteFaceCharacters, drawn at the sprite's
// full size from the line's top-left; the colour is left to the text's colour.
constexpr std::u32string_view kSpriteFaceCharacters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

struct SpriteFace {
    int width = 0, height = 0;
    std::vector<qv::Image> frames;

    static bool named(const std::string& written) { return written.find(".spr#") != std::string::npos; }

    // The part before the first # is the file, the rest the sprite's name. If the file has no such
    // sprite, frames stays empty and the count check below reports it. Frames beyond the 36 needed
    // are accepted and not used.
    SpriteFace(const std::string& fontDir, const std::string& written, const std::string& table, int line) {
        size_t hash = written.find('#');
        const std::string file = (fs::path(fontDir) / written.substr(0, hash)).string(),
                          name = written.substr(hash + 1);
        for (SpriteDef& def : parseSpriteFile(file))
            if (def.name == name) width = def.width, height = def.height, frames = std::move(def.frames);
        if (frames.size() < kSpriteFaceCharacters.size())
            throw BuildError(table, line,
                             written + ": needs a sprite with " +
                                 std::to_string(kSpriteFaceCharacters.size()) + " frames (A to Z, 0 to 9)");
    }

    // The glyph for c, or nothing when the face does not draw it.
    std::optional<BakedGlyph> bake(char32_t c) const {
        // The position in the string is the frame number: A is 0, Z is 25, 0 is 26 and 9 is 35.
        // Lower-case letters and punctuation are not found and go to the fallback face.
        size_t at = kSpriteFaceCharacters.find(c);
        if (at == std::u32string_view::npos) return std::nullopt;
        BakedGlyph g;
        g.code = c;
        // Every character is as wide as the sprite, and the offsets stay 0 because the frame
        // starts at the line's top-left.
        g.advance = width;
        g.bitmap = frames[at];
        for (qv::Rgba& px : g.bitmap.px) px = {255, 255, 255, px.a};
        return g;
    }
};

void writeFont(const FontEntry& font, int lineHeight, const std::vector<BakedGlyph>& glyphs,
               const fs::path& dir) {
    std::vector<PackSize> sizes;
    // Blank glyphs are passed on too, so that packed.at[i] keeps belonging to glyphs[i].
    for (const BakedGlyph& g : glyphs) sizes.push_back({g.bitmap.w, g.bitmap.h});
    PackResult packed = packRects(sizes);
    qv::Image atlas(packed.width, packed.height);

    const std::string metricsPath = (dir / (font.name + qv::baked::kFontExtension)).string();
    std::ofstream out(metricsPath, std::ios::binary);
    if (!out) throw BuildError(metricsPath, "cannot be written");
    out << qv::baked::kFontHeader << '\n'
        << qv::baked::kFontColumns << '\n'
        << qv::baked::FormatFont({font.name, font.number, lineHeight, font.name + ".png"}) << '\n'
        << qv::baked::kGlyphColumns << '\n';
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const BakedGlyph& g = glyphs[i];
        PackPos at = packed.at[i];
        for (int y = 0; y < g.bitmap.h; ++y)
            for (int x = 0; x < g.bitmap.w; ++x) atlas.at(at.x + x, at.y + y) = g.bitmap.at(x, y);
        out << qv::baked::FormatGlyph(
                   {uint32_t(g.code), at.x, at.y, g.bitmap.w, g.bitmap.h, g.offsetX, g.offsetY, g.advance})
            << '\n';
    }
    // Closing flushes what is still buffered, so the check after it also catches a write that
    // fails late, for instance on a full disk.
    out.close();
    if (!out) throw BuildError(metricsPath, "cannot be written");
    writePng((dir / (font.name + ".png")).string(), atlas);
}

// A font's number is its id. The fonts the table leaves unnumbered take the numbers after the
// highest one, in the table's order.
void numberTheRest(std::vector<FontEntry>& fonts) {
    // With the numbers 0, 4, -1, -1 next becomes 5, and the last two fonts get 5 and 6. When no
    // font has a number, counting starts at 0.
    int next = 0;
    for (const FontEntry& f : fonts) next = std::max(next, f.number + 1);
    for (FontEntry& f : fonts)
        if (f.number < 0) f.number = next++;
}

}  // namespace

void buildFonts(const std::string& fontDir, const std::string& outDir, const std::string& srcDir,
                const std::string& idHeader) {
    const std::string table = (fs::path(fontDir) / "fonts.txt").string();
    std::vector<FontEntry> fonts = parseFontTable(table);
    // Must come before the loop below, which writes each number into the metrics file, and before
    // the id header, so that both agree.
    numberTheRest(fonts);
    CharacterSet chars = collectCharacters(srcDir, (fs::path(fontDir) / "extra_chars.txt").string());
    FaceCache faces(fontDir, table);

    // Stale fonts would load as if still listed: the folder holds exactly the table's fonts.
    const fs::path dir = fs::path(outDir) / qv::baked::kFontDir;
    // The table and the characters have been read by now, so an error in either leaves the earlier
    // output in place.
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const FontEntry& font : fonts) {
        // The fallback is loaded even if the main face turns out to have every character, so each
        // entry needs a readable one.
        Rasteriser fallback(faces.get(font.fallback.path, font.line), font.fallback, table, font.line);
        // Exactly one of these two is filled, and drawn decides which is used below.
        std::optional<SpriteFace> drawn;
        std::optional<Rasteriser> outline;
        if (SpriteFace::named(font.face.path))
            drawn.emplace(fontDir, font.face.path, table, font.line);
        else
            outline.emplace(faces.get(font.face.path, font.line), font.face, table, font.line);

        std::vector<BakedGlyph> glyphs;
        for (const auto& [code, seenAt] : chars) {
            std::optional<BakedGlyph> g = drawn ? drawn->bake(code) : outline->bake(code);
            // A glyph from the fallback is placed by the fallback's own ascent, while the line
            // height further down comes from the main face.
            if (!g) g = fallback.bake(code);
            if (!g)
                throw BuildError(table, font.line,
                                 font.name + ": no glyph for " + describeCodePoint(code) + " (used at " +
                                     seenAt + ") in " + font.face.path + " or " + font.fallback.path);
            glyphs.push_back(std::move(*g));
        }
        writeFont(font, drawn ? drawn->height : outline->lineHeight(), glyphs, dir);
    }
    if (idHeader.empty()) return;
    std::vector<IdEntry> ids;
    for (const FontEntry& font : fonts)
        ids.push_back({font.number, font.name, table + ":" + std::to_string(font.line)});
    writeIdHeader(idHeader,
                  {"qv::FontId", "Font_", "kFontNames",
                   "A font's id is its number: the game's own from assets/fonts/fonts.txt, else one after "
                   "the highest."},
                  ids);
}

}  // namespace assetc
