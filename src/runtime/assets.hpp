#pragma once
// The baked art, fonts and sounds, as the asset builder leaves them in the build tree.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "image.hpp"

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
    int number = -1;     // the game's font number, -1 when it has none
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
    std::vector<int16_t> samples;  // mono; 16 bits keep the long music tracks small in memory
    size_t frameCount() const { return samples.size(); }
    double seconds() const { return double(frameCount()) / sampleRate; }
};

class AssetStore {
public:
    // Loads everything under dir. On failure returns false and names the file in error.
    bool load(const std::string& dir, std::string& error);

    const Sprite* sprite(const std::string& name) const;
    const Sprite* sprite(int index) const;
    int spriteIndex(const std::string& name) const;  // -1 when unknown
    const Font* font(const std::string& name) const;
    const Font* fontByNumber(int number) const;
    const SoundData* sound(const std::string& name) const;
    int soundIndex(const std::string& name) const;  // -1 when unknown
    const SoundData* sound(int index) const;

    // For tests and generated content: add assets made in memory.
    int addSprite(Sprite s);
    void addFont(Font f);
    int addSound(SoundData s);

private:
    std::vector<Sprite> sprites_;
    std::unordered_map<std::string, int> spriteByName_;
    std::vector<Font> fonts_;
    std::vector<SoundData> sounds_;
    std::unordered_map<std::string, int> soundByName_;
};

}  // namespace qv
