#pragma once
// The baked art, fonts and sounds, as the asset builder leaves them in the build tree.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "asset_ids.hpp"
#include "image.hpp"
#include "sound_samples.hpp"

namespace qv {

// Collision box in frame pixels, inclusive on both ends, relative to the frame's top-left.
struct BoundingBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct Sprite {
    std::string name;
    int index = -1;  // position in the sprite table
    int width = 0, height = 0;
    int originX = 0, originY = 0;
    BoundingBox bbox;
    std::vector<Image> frames;  // every frame is width x height
};

struct Glyph {
    Image bitmap;     // white, coverage in alpha
    int offsetX = 0;  // from the pen position to the bitmap's left edge
    int offsetY = 0;  // from the line's top to the bitmap's top edge
    int advance = 0;  // pen movement after this glyph
};

struct Font {
    std::string name;
    int number = -1;     // its id: the game's font number where it has one
    int lineHeight = 0;  // height of one text line in pixels
    std::unordered_map<char32_t, Glyph> glyphs;
    const Glyph* glyph(char32_t c) const {
        auto it = glyphs.find(c);
        return it == glyphs.end() ? nullptr : &it->second;
    }
};

struct SoundData {
    std::string name;
    int sampleRate = 44100;
    std::shared_ptr<const SoundSamples> data;  // shared by the copies of the sound; null: no samples
    // Mono, 16 bits.
    std::span<const int16_t> samples() const { return data ? data->view() : std::span<const int16_t>{}; }
    size_t frameCount() const { return samples().size(); }
    double seconds() const { return double(frameCount()) / sampleRate; }
};

// A sound made in memory (tests, generated content).
inline SoundData MadeSound(std::string name, std::vector<int16_t> samples) {
    return {std::move(name), 44100, std::make_shared<const SoundSamples>(std::move(samples))};
}

// The names a build was compiled against (the generated id headers), by id; null where no asset has
// that id.
struct AssetNames {
    std::span<const char*const> sprites, sounds, fonts;
};

class AssetStore {
public:
    // Loads everything under dir. On failure returns false and names the file in error.
    bool load(const std::string& dir, std::string& error);
    // Empty when the store holds exactly the expected assets under their ids; else one line naming
    // the first difference ("sprites.idx lacks Spr_Logo (sprite 17)").
    std::string mismatch(const AssetNames& expected) const;

    const Sprite* sprite(int index) const;  // also by SpriteId
    const SoundData* sound(SoundId id) const;
    const Font* font(FontId id) const;
    // By name, for names from outside the code (tests, tools); nullptr or none when unknown.
    const Sprite* sprite(const std::string& name) const;
    const Font* font(const std::string& name) const;
    const SoundData* sound(const std::string& name) const;
    SoundId soundId(const std::string& name) const;
    // Everything held, in id order; a gap in the fonts and sounds has an empty name.
    const std::vector<Sprite>& allSprites() const { return sprites_; }
    const std::vector<Font>& allFonts() const { return fonts_; }
    const std::vector<SoundData>& allSounds() const { return sounds_; }

    // For tests and generated content: add assets made in memory, after the loaded ones. Adding
    // under a name already present replaces that asset and keeps its id.
    SpriteId addSprite(Sprite s);
    SoundId addSound(SoundData s);

private:
    std::vector<Sprite> sprites_;
    std::unordered_map<std::string, int> spriteByName_;
    std::vector<Font> fonts_;        // by number; a gap has no name
    std::vector<SoundData> sounds_;  // by number; a gap has no name
    std::unordered_map<std::string, int> soundByName_;
};

}  // namespace qv
