#include "assets.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include <stb_image.h>

#include "asset_format.hpp"

namespace fs = std::filesystem;

namespace qv {

namespace {

namespace baked = qv::baked;

bool fail(std::string& error, const fs::path& file, const std::string& what) {
    error = file.string() + ": " + what;
    return false;
}

bool readPng(const fs::path& path, Image& out, std::string& error) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    if (!data) return fail(error, path, fs::exists(path) ? "not a readable PNG" : "missing");
    out = Image(w, h);
    std::memcpy(out.px.data(), data, out.px.size() * sizeof(Rgba));
    stbi_image_free(data);
    return true;
}

Image crop(const Image& atlas, int x, int y, int w, int h) {
    Image out(w, h);
    for (int row = 0; row < h; ++row) std::copy_n(&atlas.at(x, y + row), w, &out.at(0, row));
    return out;
}

bool insideAtlas(const Image& atlas, int x, int y, int w, int h) {
    return x >= 0 && y >= 0 && w >= 0 && h >= 0 && x + w <= atlas.w && y + h <= atlas.h;
}

// The meaningful lines of a baked text file: "//" comment lines and blank lines left out. The first
// one must be the header (format name and version).
bool readBakedLines(const fs::path& path, const std::string& header,
                    std::vector<std::pair<int, std::string>>& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(error, path, "missing");
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        if (text.empty() || text.rfind("//", 0) == 0) continue;
        out.emplace_back(number, text);
    }
    if (out.empty() || out.front().second != header)
        return fail(error, path, "does not start with '" + header + "'");
    out.erase(out.begin());
    return true;
}

bool lineError(std::string& error, const fs::path& file, int line, const std::string& what) {
    return fail(error, file, "line " + std::to_string(line) + ": " + what);
}

bool loadSprites(const fs::path& dir, std::vector<Sprite>& sprites, std::string& error) {
    const fs::path indexPath = dir / baked::kSpriteIndexFile;
    std::vector<std::pair<int, std::string>> lines;
    if (!readBakedLines(indexPath, baked::kSpriteHeader, lines, error)) return false;
    Image atlas;
    if (!readPng(dir / baked::kSpriteAtlasFile, atlas, error)) return false;

    for (const auto& [number, text] : lines) {
        baked::SpriteRecord r;
        std::string problem;
        if (!baked::ParseSprite(text, r, problem)) return lineError(error, indexPath, number, problem);
        Sprite s;
        s.name = r.name;
        s.width = r.width, s.height = r.height, s.originX = r.originX, s.originY = r.originY;
        s.bbox = {r.bboxLeft, r.bboxTop, r.bboxRight, r.bboxBottom};
        for (const baked::SpriteRecord::At& at : r.frames) {
            if (!insideAtlas(atlas, at.x, at.y, s.width, s.height))
                return lineError(error, indexPath, number,
                                 s.name + " has a frame outside " + baked::kSpriteAtlasFile);
            s.frames.push_back(crop(atlas, at.x, at.y, s.width, s.height));
        }
        sprites.push_back(std::move(s));
    }
    return true;
}

bool loadFont(const fs::path& path, Font& font, std::string& error) {
    std::vector<std::pair<int, std::string>> lines;
    if (!readBakedLines(path, baked::kFontHeader, lines, error)) return false;
    baked::FontRecord head;
    if (lines.empty() || !baked::ParseFont(lines.front().second, head))
        return fail(error, path, "the 'font NAME NUMBER LINEHEIGHT ATLAS' line is missing or bad");
    font.name = head.name, font.number = head.number, font.lineHeight = head.lineHeight;
    Image atlas;
    if (!readPng(path.parent_path() / head.atlas, atlas, error)) return false;

    for (size_t i = 1; i < lines.size(); ++i) {
        const auto& [number, text] = lines[i];
        baked::GlyphRecord r;
        if (!baked::ParseGlyph(text, r)) return lineError(error, path, number, "bad glyph entry");
        if (!insideAtlas(atlas, r.x, r.y, r.w, r.h))
            return lineError(error, path, number, "glyph outside " + head.atlas);
        Glyph g{crop(atlas, r.x, r.y, r.w, r.h), r.offsetX, r.offsetY, r.advance};
        if (!font.glyphs.emplace(char32_t(r.code), std::move(g)).second)
            return lineError(error, path, number, "glyph " + std::to_string(r.code) + " listed twice");
    }
    return true;
}

uint32_t readLE(const char* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | uint8_t(p[i]);
    return v;
}

// The format the sound builder writes and the mixer plays. The samples are read straight into
// place: the music tracks are large, and a copy of the file would double them.
bool loadWav(const fs::path& path, SoundData& sound, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    const uintmax_t fileSize = fs::file_size(path, ec);
    if (!in || ec) return fail(error, path, fs::exists(path) ? "cannot be read" : "missing");
    char head[12];
    if (!in.read(head, 12) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
        return fail(error, path, "not a WAV file");
    bool haveFormat = false;
    for (uintmax_t at = 12; at + 8 <= fileSize;) {
        char chunk[8];
        if (!in.seekg(std::streamoff(at)) || !in.read(chunk, 8)) return fail(error, path, "cannot be read");
        const std::string id(chunk, 4);
        const uintmax_t size = readLE(chunk + 4, 4), body = at + 8;
        if (size > fileSize - body) return fail(error, path, "chunk '" + id + "' runs past the end");
        if (id == "fmt ") {
            char f[16];
            if (size < 16 || !in.read(f, 16) || readLE(f, 2) != baked::kWavFormatPcm ||
                readLE(f + 2, 2) != baked::kWavChannels || readLE(f + 4, 4) != baked::kWavRate ||
                readLE(f + 14, 2) != baked::kWavBits)
                return fail(error, path, "not 16-bit PCM mono at 44100 Hz");
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return fail(error, path, "data before the format chunk");
            sound.name = path.stem().string();
            sound.sampleRate = int(baked::kWavRate);
            sound.samples.resize(size_t(size / 2));
            if (!in.read(reinterpret_cast<char*>(sound.samples.data()),
                         std::streamsize(sound.samples.size() * 2)))
                return fail(error, path, "cannot be read");
            if constexpr (std::endian::native == std::endian::big)
                for (int16_t& v : sound.samples) v = int16_t(uint16_t(v) >> 8 | uint16_t(v) << 8);
            return true;
        }
        at = body + size + (size & 1);
    }
    return fail(error, path, "no sample data");
}

std::vector<fs::path> filesWithExtension(const fs::path& dir, const std::string& ext) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == ext) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Puts an asset at its number, refusing a number that is taken.
template <typename T>
bool placeAt(std::vector<T>& table, int number, T asset) {
    if (size_t(number) >= table.size()) table.resize(size_t(number) + 1);
    if (!table[size_t(number)].name.empty()) return false;
    table[size_t(number)] = std::move(asset);
    return true;
}

// Each id of one kind of asset, compared with what this build expects there.
std::string compareNames(const char* where, const char* kind, std::span<const char* const> expected,
                         size_t have, const std::function<const std::string*(size_t)>& nameAt) {
    for (size_t id = 0; id < std::max(expected.size(), have); ++id) {
        const char* want = id < expected.size() ? expected[id] : nullptr;
        const std::string* found = id < have ? nameAt(id) : nullptr;
        const std::string at = " (" + std::string(kind) + " " + std::to_string(id) + ")";
        if (want && !found) return std::string(where) + " lacks " + want + at;
        if (found && !want)
            return std::string(where) + " has " + *found + at + ", which this build does not know";
        if (want && *found != want)
            return std::string(where) + " has " + *found + " where this build expects " + want + at;
    }
    return {};
}

}  // namespace

bool AssetStore::load(const std::string& dir, std::string& error) {
    // Built aside and swapped in, so a failed load leaves the store as it was.
    AssetStore fresh;
    std::vector<Sprite> sprites;
    if (!loadSprites(dir, sprites, error)) return false;
    for (Sprite& s : sprites) {
        // A sprite's id is its line's place, so a name may stand on one line only.
        if (fresh.sprite(s.name))
            return fail(error, fs::path(dir) / baked::kSpriteIndexFile, s.name + " is listed twice");
        fresh.addSprite(std::move(s));
    }

    const fs::path fontDir = fs::path(dir) / baked::kFontDir, soundDir = fs::path(dir) / baked::kSoundDir;
    for (const fs::path& d : {fontDir, soundDir})
        if (!fs::is_directory(d)) return fail(error, d, "missing");
    for (const fs::path& p : filesWithExtension(fontDir, baked::kFontExtension)) {
        Font f;
        if (!loadFont(p, f, error)) return false;
        const int number = f.number;
        if (!placeAt(fresh.fonts_, number, std::move(f)))
            return fail(error, p, "font number " + std::to_string(number) + " is taken");
    }
    if (fresh.fonts_.empty()) return fail(error, fontDir, "holds no font (*.fnt)");

    const fs::path soundIndex = soundDir / baked::kSoundIndexFile;
    std::vector<std::pair<int, std::string>> lines;
    if (!readBakedLines(soundIndex, baked::kSoundHeader, lines, error)) return false;
    for (const auto& [line, text] : lines) {
        baked::SoundRecord r;
        if (!baked::ParseSound(text, r)) return lineError(error, soundIndex, line, "bad sound entry");
        SoundData s;
        if (!loadWav(soundDir / (r.name + baked::kSoundExtension), s, error)) return false;
        if (!placeAt(fresh.sounds_, r.number, std::move(s)))
            return lineError(error, soundIndex, line,
                             "sound number " + std::to_string(r.number) + " is taken");
        fresh.soundByName_[r.name] = r.number;
    }
    *this = std::move(fresh);
    return true;
}

std::string AssetStore::mismatch(const AssetNames& expected) const {
    auto named = [](const auto& table) {
        return [&table](size_t id) { return table[id].name.empty() ? nullptr : &table[id].name; };
    };
    std::string m =
        compareNames(baked::kSpriteIndexFile, "sprite", expected.sprites, sprites_.size(), named(sprites_));
    if (m.empty())
        m = compareNames("sounds/sounds.idx", "sound", expected.sounds, sounds_.size(), named(sounds_));
    if (m.empty()) m = compareNames("fonts/", "font", expected.fonts, fonts_.size(), named(fonts_));
    return m;
}

const Sprite* AssetStore::sprite(int index) const {
    return index >= 0 && index < int(sprites_.size()) ? &sprites_[size_t(index)] : nullptr;
}

const SoundData* AssetStore::sound(SoundId id) const {
    const size_t i = size_t(id.index);
    return id.index >= 0 && i < sounds_.size() && !sounds_[i].name.empty() ? &sounds_[i] : nullptr;
}

const Font* AssetStore::font(FontId id) const {
    const size_t i = size_t(id.index);
    return id.index >= 0 && i < fonts_.size() && !fonts_[i].name.empty() ? &fonts_[i] : nullptr;
}

const Sprite* AssetStore::sprite(const std::string& name) const {
    auto it = spriteByName_.find(name);
    return it == spriteByName_.end() ? nullptr : sprite(it->second);
}

const Font* AssetStore::font(const std::string& name) const {
    for (const Font& f : fonts_)
        if (!name.empty() && f.name == name) return &f;
    return nullptr;
}

const SoundData* AssetStore::sound(const std::string& name) const {
    return sound(soundId(name));
}

SoundId AssetStore::soundId(const std::string& name) const {
    auto it = soundByName_.find(name);
    return it == soundByName_.end() ? SoundId{} : SoundId{it->second};
}

SpriteId AssetStore::addSprite(Sprite s) {
    auto [it, fresh] = spriteByName_.emplace(s.name, int(sprites_.size()));
    s.index = it->second;
    if (fresh)
        sprites_.push_back(std::move(s));
    else
        sprites_[size_t(it->second)] = std::move(s);
    return {it->second};
}

SoundId AssetStore::addSound(SoundData s) {
    auto [it, fresh] = soundByName_.emplace(s.name, int(sounds_.size()));
    if (fresh)
        sounds_.push_back(std::move(s));
    else
        sounds_[size_t(it->second)] = std::move(s);
    return {it->second};
}

}  // namespace qv
