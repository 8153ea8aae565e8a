#include "assets.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <stb_image.h>

namespace fs = std::filesystem;

namespace qv {

namespace {

// The baked files are written by tools/assetc; their layout is documented in assets/README.md.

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

// Reads values in order and checks that nothing is left over on the line.
template <typename... T>
bool parseExactly(const std::string& line, T&... values) {
    std::istringstream in(line);
    ((in >> values), ...);
    std::string rest;
    return !in.fail() && !(in >> rest);
}

bool loadSprites(const fs::path& dir, std::vector<Sprite>& sprites, std::string& error) {
    const fs::path indexPath = dir / "sprites.idx";
    std::vector<std::pair<int, std::string>> lines;
    if (!readBakedLines(indexPath, "qv-sprites 1", lines, error)) return false;
    Image atlas;
    if (!readPng(dir / "sprites.png", atlas, error)) return false;

    for (const auto& [number, text] : lines) {
        std::istringstream in(text);
        Sprite s;
        size_t frames = 0;
        in >> s.name >> s.width >> s.height >> s.originX >> s.originY >> s.bbox.left >> s.bbox.top >>
            s.bbox.right >> s.bbox.bottom >> frames;
        if (in.fail() || s.width <= 0 || s.height <= 0 || frames == 0 || frames > 4096)
            return lineError(error, indexPath, number, "bad sprite entry");
        for (size_t i = 0; i < frames; ++i) {
            int x = 0, y = 0;
            if (!(in >> x >> y)) return lineError(error, indexPath, number, s.name + " lists too few frames");
            if (!insideAtlas(atlas, x, y, s.width, s.height))
                return lineError(error, indexPath, number, s.name + " has a frame outside sprites.png");
            s.frames.push_back(crop(atlas, x, y, s.width, s.height));
        }
        if (std::string rest; in >> rest)
            return lineError(error, indexPath, number, "extra values after " + s.name);
        sprites.push_back(std::move(s));
    }
    return true;
}

bool loadFont(const fs::path& path, Font& font, std::string& error) {
    std::vector<std::pair<int, std::string>> lines;
    if (!readBakedLines(path, "qv-font 1", lines, error)) return false;
    std::string keyword, atlasName;
    if (lines.empty() ||
        !parseExactly(lines.front().second, keyword, font.name, font.number, font.lineHeight, atlasName) ||
        keyword != "font" || font.lineHeight <= 0)
        return fail(error, path, "the 'font NAME NUMBER LINEHEIGHT ATLAS' line is missing or bad");
    Image atlas;
    if (!readPng(path.parent_path() / atlasName, atlas, error)) return false;

    for (size_t i = 1; i < lines.size(); ++i) {
        const auto& [number, text] = lines[i];
        uint32_t code = 0;
        int x = 0, y = 0, w = 0, h = 0;
        Glyph g;
        if (!parseExactly(text, keyword, code, x, y, w, h, g.offsetX, g.offsetY, g.advance) ||
            keyword != "glyph")
            return lineError(error, path, number, "bad glyph entry");
        if (!insideAtlas(atlas, x, y, w, h))
            return lineError(error, path, number, "glyph outside " + atlasName);
        g.bitmap = crop(atlas, x, y, w, h);
        if (!font.glyphs.emplace(char32_t(code), std::move(g)).second)
            return lineError(error, path, number, "glyph " + std::to_string(code) + " listed twice");
    }
    return true;
}

uint32_t readLE(const char* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | uint8_t(p[i]);
    return v;
}

// 16-bit PCM, mono, 44100 Hz: what the sound builder writes and the mixer plays. The samples are
// read straight into place: the music tracks are large, and a copy of the file would double them.
bool loadWav(const fs::path& path, SoundData& sound, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    const uintmax_t fileSize = fs::file_size(path, ec);
    if (!in || ec) return fail(error, path, "cannot be read");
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
            if (size < 16 || !in.read(f, 16) || readLE(f, 2) != 1 || readLE(f + 2, 2) != 1 ||
                readLE(f + 4, 4) != 44100 || readLE(f + 14, 2) != 16)
                return fail(error, path, "not 16-bit PCM mono at 44100 Hz");
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return fail(error, path, "data before the format chunk");
            sound.name = path.stem().string();
            sound.sampleRate = 44100;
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
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.stem() < b.stem(); });
    return files;
}

}  // namespace

bool AssetStore::load(const std::string& dir, std::string& error) {
    // Built aside and swapped in, so a failed load leaves the store as it was.
    AssetStore fresh;
    std::vector<Sprite> sprites;
    if (!loadSprites(dir, sprites, error)) return false;
    for (Sprite& s : sprites) fresh.addSprite(std::move(s));

    const fs::path fontDir = fs::path(dir) / "fonts", soundDir = fs::path(dir) / "sounds";
    for (const fs::path& d : {fontDir, soundDir})
        if (!fs::is_directory(d)) return fail(error, d, "missing");
    for (const fs::path& p : filesWithExtension(fontDir, ".fnt")) {
        Font f;
        if (!loadFont(p, f, error)) return false;
        fresh.addFont(std::move(f));
    }
    if (fresh.fonts_.empty()) return fail(error, fontDir, "holds no font (*.fnt)");
    for (const fs::path& p : filesWithExtension(soundDir, ".wav")) {
        SoundData s;
        if (!loadWav(p, s, error)) return false;
        fresh.addSound(std::move(s));
    }
    *this = std::move(fresh);
    return true;
}

const Sprite* AssetStore::sprite(const std::string& name) const {
    return sprite(spriteIndex(name));
}

const Sprite* AssetStore::sprite(int index) const {
    return index >= 0 && index < int(sprites_.size()) ? &sprites_[size_t(index)] : nullptr;
}

int AssetStore::spriteIndex(const std::string& name) const {
    auto it = spriteByName_.find(name);
    return it == spriteByName_.end() ? -1 : it->second;
}

const Font* AssetStore::font(const std::string& name) const {
    for (const Font& f : fonts_)
        if (f.name == name) return &f;
    return nullptr;
}

const Font* AssetStore::fontByNumber(int number) const {
    if (number < 0) return nullptr;
    for (const Font& f : fonts_)
        if (f.number == number) return &f;
    return nullptr;
}

const SoundData* AssetStore::sound(const std::string& name) const {
    return sound(soundIndex(name));
}

int AssetStore::soundIndex(const std::string& name) const {
    auto it = soundByName_.find(name);
    return it == soundByName_.end() ? -1 : it->second;
}

const SoundData* AssetStore::sound(int index) const {
    return index >= 0 && index < int(sounds_.size()) ? &sounds_[size_t(index)] : nullptr;
}

// Adding under a name already present replaces that asset and keeps its index.
int AssetStore::addSprite(Sprite s) {
    auto [it, fresh] = spriteByName_.emplace(s.name, int(sprites_.size()));
    s.index = it->second;
    if (fresh)
        sprites_.push_back(std::move(s));
    else
        sprites_[size_t(it->second)] = std::move(s);
    return it->second;
}

void AssetStore::addFont(Font f) {
    for (Font& existing : fonts_)
        if (existing.name == f.name) {
            existing = std::move(f);
            return;
        }
    fonts_.push_back(std::move(f));
}

int AssetStore::addSound(SoundData s) {
    auto [it, fresh] = soundByName_.emplace(s.name, int(sounds_.size()));
    if (fresh)
        sounds_.push_back(std::move(s));
    else
        sounds_[size_t(it->second)] = std::move(s);
    return it->second;
}

}  // namespace qv
