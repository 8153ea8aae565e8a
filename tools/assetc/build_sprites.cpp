/*
 * Gathers sprite definitions and their art from a source tree and bakes them into one atlas with
 * an index. readDefinitions joins each .spr definition with the PNG strip of the same name, if
 * there is one, and fills in missing bounding boxes. buildSprites packs all frames, copies them
 * into the atlas and writes one index line per sprite. The definitions come back sorted by name,
 * and that order sets both the index lines and the sprite ids.
 */
#include "build_sprites.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "build_error.hpp"
#include "id_header.hpp"
#include "packer.hpp"
#include "png_file.hpp"
#include "runtime/asset_format.hpp"
#include "sprite_source.hpp"

namespace fs = std::filesystem;

namespace assetc {

namespace {

std::vector<fs::path> sourceFiles(const std::string& dir) {
    if (!fs::is_directory(dir)) throw BuildError(dir, "is not a directory");
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory iteration has no fixed order. Sorting makes repeated builds read the files alike
    // and report the same duplicate.
    std::sort(files.begin(), files.end());
    return files;
}

// The art of a PNG strip: frames side by side, each as wide as the definition says.
void takeStrip(SpriteDef& def, const fs::path& png) {
    qv::Image strip = readPng(png.string());
    // For a 16 x 16 sprite, a strip of 48 x 16 gives three frames, while 40 x 16 is refused.
    if (strip.h != def.height || strip.w % def.width != 0)
        throw BuildError(png.string(), std::to_string(strip.w) + "x" + std::to_string(strip.h) +
                                           " is not a strip of " + std::to_string(def.width) + "x" +
                                           std::to_string(def.height) + " frames (" + def.name + " in " +
                                           def.file + ")");
    // The strip replaces any frames the .spr file gave.
    def.frames.clear();
    for (int x0 = 0; x0 < strip.w; x0 += def.width) {
        qv::Image frame(def.width, def.height);
        for (int y = 0; y < def.height; ++y)
            for (int x = 0; x < def.width; ++x) frame.at(x, y) = strip.at(x0 + x, y);
        def.frames.push_back(std::move(frame));
    }
}

// The opaque pixels' bounding box over all frames; the whole frame when nothing is opaque.
qv::BoundingBox opaqueBounds(const SpriteDef& def) {
    // The box starts inside out, so the first pixel with any opacity sets all four edges. A right
    // edge still at -1 means there was none. Edges are inclusive: a full frame 16 wide runs from 0
    // to 15.
    qv::BoundingBox b{def.width, def.height, -1, -1};
    for (const qv::Image& f : def.frames)
        for (int y = 0; y < f.h; ++y)
            for (int x = 0; x < f.w; ++x)
                if (f.at(x, y).a > 0) {
                    b.left = std::min(b.left, x);
                    b.top = std::min(b.top, y);
                    b.right = std::max(b.right, x);
                    b.bottom = std::max(b.bottom, y);
                }
    if (b.right < 0) return {0, 0, def.width - 1, def.height - 1};
    return b;
}

}  // namespace

std::vector<SpriteDef> readDefinitions(const std::string& srcDir) {
    std::map<std::string, SpriteDef> defs;
    std::map<std::string, fs::path> strips;
    for (const fs::path& file : sourceFiles(srcDir)) {
        if (file.extension() == ".png") {
            // Only the file name without its extension counts, so PNGs of the same name in two
            // folders clash.
            auto [it, fresh] = strips.emplace(file.stem().string(), file);
            if (!fresh)
                throw BuildError(file.string(),
                                 "a second PNG for " + it->first + " (" + it->second.string() + ")");
        } else if (file.extension() == ".spr") {
            for (SpriteDef& def : parseSpriteFile(file.string())) {
                auto found = defs.find(def.name);
                if (found != defs.end())
                    throw BuildError(def.file, def.line,
                                     def.name + " is already defined at " + found->second.file + ":" +
                                         std::to_string(found->second.line));
                // Copied first, so that the key does not depend on def, which is moved from in the
                // same call.
                std::string name = def.name;
                defs.emplace(name, std::move(def));
            }
        }
    }
    // Strips wait until all files are read, because a PNG may sort before the .spr file that
    // defines it.
    for (const auto& [name, png] : strips) {
        auto it = defs.find(name);
        if (it == defs.end())
            throw BuildError(png.string(), "no .spr file defines " + name + " (its size and origin)");
        takeStrip(it->second, png);
    }
    std::vector<SpriteDef> out;
    for (auto& [name, def] : defs) {
        if (def.frames.empty())
            throw BuildError(def.file, def.line, name + " has no frame and no " + name + ".png");
        // Must follow the strips, since the box is measured on the final frames. A box given in
        // the source is kept.
        if (!def.bbox) def.bbox = opaqueBounds(def);
        out.push_back(std::move(def));
    }
    return out;
}

void buildSprites(const std::string& srcDir, const std::string& outDir, const std::string& idHeader) {
    std::vector<SpriteDef> defs = readDefinitions(srcDir);
    std::vector<PackSize> sizes;
    for (const SpriteDef& def : defs)
        for (size_t i = 0; i < def.frames.size(); ++i) sizes.push_back({def.width, def.height});
    PackResult packed = packRects(sizes);

    qv::Image atlas(packed.width, packed.height);
    fs::create_directories(outDir);
    const std::string indexPath = (fs::path(outDir) / qv::baked::kSpriteIndexFile).string();
    std::ofstream index(indexPath, std::ios::binary);
    if (!index) throw BuildError(indexPath, "cannot be written");
    index << qv::baked::kSpriteHeader << '\n' << qv::baked::kSpriteColumns << '\n';
    std::vector<IdEntry> ids;
    size_t n = 0;
    for (const SpriteDef& def : defs) {
        // readDefinitions has given every sprite a box, so this is never empty.
        const qv::BoundingBox& b = *def.bbox;
        qv::baked::SpriteRecord r{def.name, def.width, def.height, def.originX, def.originY,
                                  b.left,   b.top,     b.right,    b.bottom,    {}};
        for (const qv::Image& frame : def.frames) {
            PackPos at = packed.at[n++];
            r.frames.push_back({at.x, at.y});
            for (int y = 0; y < frame.h; ++y)
                for (int x = 0; x < frame.w; ++x) atlas.at(at.x + x, at.y + y) = frame.at(x, y);
        }
        index << qv::baked::FormatSprite(r) << '\n';
        // The id is the sprite's place in name order. A new sprite that sorts between the first
        // and second moves the second from id 1 to 2, so code using the ids must be rebuilt along
        // with the index.
        ids.push_back({int(ids.size()), def.name, def.file + ":" + std::to_string(def.line)});
    }
    index.close();
    if (!index) throw BuildError(indexPath, "cannot be written");
    writePng((fs::path(outDir) / qv::baked::kSpriteAtlasFile).string(), atlas);
    if (!idHeader.empty())
        writeIdHeader(idHeader,
                      {"qv::SpriteId", "Spr_", "kSpriteNames",
                       "A sprite's id is its place in the baked sprite index (sprites.idx)."},
                      ids);
}

}  // namespace assetc
