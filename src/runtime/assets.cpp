/*
 * Loads a folder of baked assets into an AssetStore and answers lookups by id or by name. Loading
 * goes through sprites, fonts and sounds in that order and stops at the first fault, with one line
 * in error. Sprites and fonts draw on one memory budget, sounds on another. Fonts and sounds sit
 * in their tables at their own numbers, so a table can have gaps; an entry with an empty name is
 * such a gap, and placing, lookups by id and the comparison with the expected names all rely on
 * that.
 */
#include "assets.hpp"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include <stb_image.h>

#include "asset_format.hpp"
#include "asset_readers.hpp"

namespace fs = std::filesystem;

namespace qv {

namespace {

namespace baked = qv::baked;

using Lines = std::vector<std::pair<int, std::string>>;

bool fail(std::string& error, const fs::path& file, const std::string& what) {
    return AssetFault(error, file.string(), what);
}

// What keeps a path from being used as a file (or, wantFolder, as a folder to list), or nothing when
// it can be tried. Never throws.
std::string unusable(const fs::path& path, bool wantFolder) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    // A missing path may set ec as well, so it is tested first to get the plain word.
    if (st.type() == fs::file_type::not_found) return "missing";
    if (ec) return (wantFolder ? "cannot be listed (" : "cannot be read (") + ec.message() + ")";
    // As a file, only a folder is refused here; a device or a pipe passes, which is why readText
    // limits what it takes.
    if (fs::is_directory(st) != wantFolder) return wantFolder ? "is not a folder" : "is a folder, not a file";
    return {};
}
std::string notAFile(const fs::path& path) {
    return unusable(path, false);
}
std::string notAFolder(const fs::path& path) {
    return unusable(path, true);
}

// The whole of a baked text file, refused past its limit (it may be endless, like a device).
bool readText(const fs::path& path, std::string& text, std::string& error) {
    if (const std::string why = notAFile(path); !why.empty()) return fail(error, path, why);
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(error, path, "cannot be read");
    char chunk[1 << 16];
    // The last, short chunk makes read fail although bytes arrived, so gcount has to be asked too.
    // A file of 70000 bytes comes as 65536, then 4464 with a failed read, then 0, which ends the
    // loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, size_t(in.gcount()));
        // Tested after each chunk, so the text never grows more than one chunk past the limit.
        if (text.size() > baked::kMaxTextBytes)
            return fail(error, path, "is larger than " + ByteSize(baked::kMaxTextBytes));
    }
    // Reaching the end sets only the eof and fail bits; bad means that the reading itself broke
    // off.
    if (in.bad()) return fail(error, path, "cannot be read");
    return true;
}

bool readLines(const fs::path& path, const std::string& header, Lines& lines, std::string& error) {
    std::string text;
    return readText(path, text, error) && ReadBakedLines(text, path.string(), header, lines, error);
}

// Its size is read first, so that a small file cannot make the decoder allocate a huge image.
bool readPng(const fs::path& path, Image& out, std::string& error) {
    int w = 0, h = 0, channels = 0;
    const std::string name = path.string();
    if (const std::string why = notAFile(path); !why.empty()) return fail(error, path, why);
    auto unreadable = [&] {
        return fail(error, path, std::string("not a readable PNG (") + stbi_failure_reason() + ")");
    };
    if (!stbi_info(name.c_str(), &w, &h, &channels)) return unreadable();
    const std::string side = std::to_string(baked::kMaxAtlasSide);
    // Both limits count: 16384 x 4096 pixels at 4 bytes are exactly 256 MB and pass, while 16384 x
    // 16384 keeps to the side limit but needs 1 GB. The product is taken in 64 bits because an int
    // could not hold it.
    if (w > baked::kMaxAtlasSide || h > baked::kMaxAtlasSide ||
        uint64_t(w) * uint64_t(h) * sizeof(Rgba) > baked::kMaxPixelBytes)
        return fail(error, path,
                    std::to_string(w) + " x " + std::to_string(h) +
                        " pixels is larger than an atlas may be (" + side + " a side, " +
                        ByteSize(baked::kMaxPixelBytes) + ")");
    // The 4 asks for four channels whatever the file holds, so that the copy below matches Rgba.
    // Width and height are written again here, and the image is sized from these values.
    unsigned char* data = stbi_load(name.c_str(), &w, &h, &channels, 4);
    if (!data) return unreadable();
    out = Image(w, h);
    std::memcpy(out.px.data(), data, out.px.size() * sizeof(Rgba));
    // The decoder's buffer is not owned by the image, so it is released once its pixels are
    // copied.
    stbi_image_free(data);
    return true;
}

bool loadSprites(const fs::path& dir, MemoryBudget& pixels, std::vector<Sprite>& sprites,
                 std::string& error) {
    const fs::path indexPath = dir / baked::kSpriteIndexFile;
    std::string text;
    if (!readText(indexPath, text, error)) return false;
    Image atlas;
    if (!readPng(dir / baked::kSpriteAtlasFile, atlas, error)) return false;
    return ReadSpriteIndex(text, indexPath.string(), atlas, pixels, sprites, error);
}

bool loadFont(const fs::path& path, MemoryBudget& pixels, Font& font, std::string& error) {
    std::string text;
    if (!readText(path, text, error)) return false;
    // The atlas name is taken relative to the folder of the .fnt file, not to the working folder.
    auto readAtlas = [&path](const std::string& name, Image& atlas, std::string& why) {
        return readPng(path.parent_path() / name, atlas, why);
    };
    return ReadFont(text, path.string(), readAtlas, pixels, font, error);
}

uint32_t readLE(const char* p, int bytes) {
    uint32_t v = 0;
    // Goes from the last byte to the first, so the first ends up lowest: 44 AC 00 00 in hex gives
    // 0xAC44, which is 44100. The cast keeps bytes from 0x80 up from being sign-extended. More
    // than 4 bytes would not fit the result.
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | uint8_t(p[i]);
    return v;
}

// The format the sound builder writes and the mixer plays. Only the head is read here: the samples
// are mapped, and come into memory as they are played.
bool loadWav(const fs::path& path, MemoryBudget& samples, SoundData& sound, std::string& error) {
    if (const std::string why = notAFile(path); !why.empty()) return fail(error, path, why);
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    const uintmax_t fileSize = fs::file_size(path, ec);
    if (ec) return fail(error, path, "cannot be read (" + ec.message() + ")");
    if (!in) return fail(error, path, "cannot be read");
    char head[12];
    // The size in bytes 4 to 7 is not looked at; the chunks below are measured against the real
    // file size instead.
    if (!in.read(head, 12) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
        return fail(error, path, "not a WAV file");
    bool haveFormat = false;
    for (uintmax_t at = 12; at + 8 <= fileSize;) {
        char chunk[8];
        if (!in.seekg(std::streamoff(at)) || !in.read(chunk, 8)) return fail(error, path, "cannot be read");
        const std::string id(chunk, 4);
        const uintmax_t size = readLE(chunk + 4, 4), body = at + 8;
        // The loop condition ensures body <= fileSize, so the subtraction cannot wrap.
        if (size > fileSize - body) return fail(error, path, "chunk '" + id + "' runs past the end");
        if (id == "fmt ") {
            char f[16];
            // The byte rate and block align in between are not compared. A longer format chunk is
            // accepted, its extra bytes skipped.
            if (size < 16 || !in.read(f, 16) || readLE(f, 2) != baked::kWavFormatPcm ||
                readLE(f + 2, 2) != baked::kWavChannels || readLE(f + 4, 4) != baked::kWavRate ||
                readLE(f + 14, 2) != baked::kWavBits)
                return fail(error, path, "not 16-bit PCM mono at 44100 Hz");
            haveFormat = true;
        } else if (id == "data") {
            // The samples are taken on the strength of the format check, so that chunk has to come
            // first.
            if (!haveFormat) return fail(error, path, "data before the format chunk");
            if (!samples.take(size))
                return fail(error, path,
                            "holds " + ByteSize(size) + " of samples, more than the " +
                                ByteSize(samples.bytes) + " left of the " + ByteSize(baked::kMaxSampleBytes) +
                                " the sounds may take");
            std::string why;
            // The size is halved because a sample is 2 bytes; an odd last byte is left out. Chunks
            // after the data are not read.
            sound.data = SoundSamples::map(path.string(), body, size_t(size / 2), why);
            if (!sound.data) return fail(error, path, why);
            sound.name = path.stem().string();
            sound.sampleRate = int(baked::kWavRate);
            return true;
        }
        // RIFF pads a chunk of odd size with one byte that its size leaves out: a 5-byte chunk at
        // 12 has its body at 20 and the next chunk at 26. Even an empty chunk moves 8 bytes on, so
        // the loop ends.
        at = body + size + (size & 1);
    }
    return fail(error, path, "no sample data");
}

// The files of a folder with that extension, in order. A folder that cannot be listed is an error;
// an entry whose kind cannot be told is kept, so that reading it says why.
bool filesWithExtension(const fs::path& dir, const std::string& ext, std::vector<fs::path>& files,
                        std::string& error) {
    if (const std::string why = notAFolder(dir); !why.empty()) return fail(error, dir, why);
    std::error_code ec;
    // A failed increment also ends the loop, so ec is looked at again afterwards; otherwise a
    // half-read folder would pass as complete.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        const bool regular = it->is_regular_file(kind);
        if ((regular || kind) && it->path().extension() == ext) files.push_back(it->path());
    }
    if (ec) return fail(error, dir, "cannot be listed (" + ec.message() + ")");
    // Folder order is unspecified; sorting makes the same file the first to fail on every machine.
    std::sort(files.begin(), files.end());
    return true;
}

// Puts an asset at its number, refusing a number that is taken.
template <typename T>
bool placeAt(std::vector<T>& table, int number, T asset) {
    // The number must not be negative; the parsers keep it within 0 .. kMaxNumber - 1, which also
    // bounds the table. Number 5 in an empty table makes six entries, the first five nameless. The
    // asset needs a name itself, or its place would still look free.
    if (size_t(number) >= table.size()) table.resize(size_t(number) + 1);
    if (!table[size_t(number)].name.empty()) return false;
    table[size_t(number)] = std::move(asset);
    return true;
}

// Each id of one kind of asset, compared with what this build expects there.
std::string compareNames(const std::string& where, const char* kind, std::span<const char* const> expected,
                         size_t have, const std::function<const std::string*(size_t)>& nameAt) {
    // Runs to the longer of the two lists, so extra assets are found as well as lacking ones. An
    // id without a name on both sides counts as agreement.
    for (size_t id = 0; id < std::max(expected.size(), have); ++id) {
        const char* want = id < expected.size() ? expected[id] : nullptr;
        const std::string* found = id < have ? nameAt(id) : nullptr;
        const std::string at = " (" + std::string(kind) + " " + std::to_string(id) + ")";
        if (want && !found) return where + " lacks " + want + at;
        if (found && !want)
            return std::string(where) + " has " + *found + at + ", which this build does not know";
        // If something is wanted here, found is set, since the lacking case has returned above.
        if (want && *found != want)
            return where + " has " + *found + " where this build expects " + want + at;
    }
    return {};
}

}  // namespace

bool AssetStore::load(const std::string& dir, std::string& error) {
    // Built aside and swapped in, so a failed load leaves the store as it was.
    AssetStore fresh;
    MemoryBudget pixels{baked::kMaxPixelBytes}, samples{baked::kMaxSampleBytes};
    std::vector<Sprite> sprites;
    if (!loadSprites(dir, pixels, sprites, error)) return false;
    for (Sprite& s : sprites) {
        // A sprite's id is its line's place, so a name may stand on one line only.
        if (fresh.sprite(s.name))
            return fail(error, fs::path(dir) / baked::kSpriteIndexFile, s.name + " is listed twice");
        // Ids are given in order of adding, and with repeated names refused above, each sprite
        // gets its line's place.
        fresh.addSprite(std::move(s));
    }

    const fs::path fontDir = fs::path(dir) / baked::kFontDir, soundDir = fs::path(dir) / baked::kSoundDir;
    std::vector<fs::path> fontFiles;
    if (!filesWithExtension(fontDir, baked::kFontExtension, fontFiles, error)) return false;
    // Checked before the fonts are read, so a missing sound folder is reported without decoding
    // them first.
    if (const std::string why = notAFolder(soundDir); !why.empty()) return fail(error, soundDir, why);
    for (const fs::path& p : fontFiles) {
        Font f;
        if (!loadFont(p, pixels, f, error)) return false;
        // Kept apart because f has been moved from by the time the message is built.
        const int number = f.number;
        if (!placeAt(fresh.fonts_, number, std::move(f)))
            return fail(error, p, "font number " + std::to_string(number) + " is taken");
    }
    // Sounds have no such rule: an index with only its header loads as no sounds.
    if (fresh.fonts_.empty()) return fail(error, fontDir, "holds no font (*.fnt)");

    const fs::path soundIndex = soundDir / baked::kSoundIndexFile;
    Lines lines;
    if (!readLines(soundIndex, baked::kSoundHeader, lines, error)) return false;
    for (const auto& [line, text] : lines) {
        baked::SoundRecord r;
        if (!baked::ParseSound(text, r))
            return lineFault(error, soundIndex.string(), line, "bad sound entry");
        SoundData s;
        if (!loadWav(soundDir / (r.name + baked::kSoundExtension), samples, s, error)) return false;
        if (!placeAt(fresh.sounds_, r.number, std::move(s)))
            return lineFault(error, soundIndex.string(), line,
                             "sound number " + std::to_string(r.number) + " is taken");
        // One name may stand at several numbers; looked up by name, the last line wins.
        fresh.soundByName_[r.name] = r.number;
    }
    *this = std::move(fresh);
    return true;
}

// Gives only the first difference, with sprites before sounds before fonts, or an empty string
// when all names agree.
std::string AssetStore::mismatch(const AssetNames& expected) const {
    auto named = [](const auto& table) {
        // A gap is reported as no name at all, so compareNames treats it like an id past the
        // table's end.
        return [&table](size_t id) { return table[id].name.empty() ? nullptr : &table[id].name; };
    };
    std::string m =
        compareNames(baked::kSpriteIndexFile, "sprite", expected.sprites, sprites_.size(), named(sprites_));
    if (m.empty())
        m = compareNames(std::string(baked::kSoundDir) + "/" + baked::kSoundIndexFile, "sound",
                         expected.sounds, sounds_.size(), named(sounds_));
    if (m.empty())
        m = compareNames(std::string(baked::kFontDir) + "/", "font", expected.fonts, fonts_.size(),
                         named(fonts_));
    return m;
}

// The pointer goes into the store's own table, so it should not be kept across addSprite or load.
const Sprite* AssetStore::sprite(int index) const {
    return index >= 0 && index < int(sprites_.size()) ? &sprites_[size_t(index)] : nullptr;
}

const SoundData* AssetStore::sound(SoundId id) const {
    const size_t i = size_t(id.index);
    // A default id holds -1 and is turned away by the sign test before its huge size_t value can
    // be used as a place.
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
    // Gaps have an empty name, so without the test an empty name would find one of them instead of
    // nothing.
    for (const Font& f : fonts_)
        if (!name.empty() && f.name == name) return &f;
    return nullptr;
}

const SoundData* AssetStore::sound(const std::string& name) const {
    // An unknown name becomes the default id, for which the lookup by id gives null.
    return sound(soundId(name));
}

SoundId AssetStore::soundId(const std::string& name) const {
    auto it = soundByName_.find(name);
    return it == soundByName_.end() ? SoundId{} : SoundId{it->second};
}

SpriteId AssetStore::addSprite(Sprite s) {
    // emplace changes nothing when the name is already there, so a repeated name keeps its id and
    // its sprite is replaced in place. In a store of three sprites a new name gets id 3.
    auto [it, fresh] = spriteByName_.emplace(s.name, int(sprites_.size()));
    s.index = it->second;
    if (fresh)
        sprites_.push_back(std::move(s));
    else
        sprites_[size_t(it->second)] = std::move(s);
    return {it->second};
}

SoundId AssetStore::addSound(SoundData s) {
    // A new sound goes after the highest number and does not fill gaps: with sounds at 0 and 7
    // loaded, it gets 8.
    auto [it, fresh] = soundByName_.emplace(s.name, int(sounds_.size()));
    if (fresh)
        sounds_.push_back(std::move(s));
    else
        sounds_[size_t(it->second)] = std::move(s);
    return {it->second};
}

}  // namespace qv
