#pragma once
// Typed ids of the baked assets. The asset builder generates one constant per sprite, sound and font
// (Spr_Logo, Snd_Hurt, Font_Text) holding the id the loader gives that asset, so a misspelt name
// fails to compile and nothing is looked up by name while the game runs. A default id names nothing.
namespace qv {

// A sprite's place in the sprite index. Instances keep their sprite as a plain index, hence the
// conversion.
struct SpriteId {
    int index = -1;
    constexpr operator int() const { return index; }
};

// A sound's number: the game's own where it has one.
struct SoundId {
    int index = -1;
    friend constexpr bool operator==(SoundId, SoundId) = default;
};

// A font's number: the game's own where it has one.
struct FontId {
    int index = -1;
    friend constexpr bool operator==(FontId, FontId) = default;
};

}  // namespace qv
