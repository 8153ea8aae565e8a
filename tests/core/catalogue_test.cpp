// Every sprite, sound and font the code names is a real asset under its id.
#include "core/catalogue.hpp"

#include <algorithm>
#include <cstdlib>

#include "assets/sprite_ids.hpp"
#include "fixture.hpp"
#include "runtime/format.hpp"

namespace quorvane::testing {
namespace {

// The check returns an empty string when all is in place. The empty store covers the opposite
// case: it reports the first missing sprite with its id.
TEST(Catalogue, TheBakedAssetsHoldEveryNameTheCodeUsesUnderItsId) {
    EXPECT_EQ(MissingCatalogueAsset(BakedAssets()), "");
    EXPECT_EQ(MissingCatalogueAsset(qv::AssetStore{}),
              std::string("sprites.idx lacks ") + kSpriteNames[0] + " (sprite 0)");
}

// The start-up check against small made-up id headers.
struct MismatchCase {
    const char* what;
    // The position in each list becomes the asset's id, because the test adds the names in this
    // order to an empty store.
    std::vector<const char*> sprites, sounds;  // in the store, in order
    const char* expected;
};

// Sprites are checked before sounds: the first three rows have no sounds either, yet the message
// is about a sprite. A null name marks a number without an asset, so Snd_A is expected at 1 and is
// unknown at 0.
TEST(Catalogue, TheStartUpCheckNamesTheFirstAssetOutOfPlace) {
    const std::array<const char*, 2> sprites = {"Spr_A", "Spr_B"};
    const std::array<const char*, 2> sounds = {nullptr, "Snd_A"};
    const std::array<const char*, 0> fonts = {};
    const MismatchCase cases[] = {
        {"a sprite missing", {"Spr_A"}, {}, "sprites.idx lacks Spr_B (sprite 1)"},
        {"two sprites swapped",
         {"Spr_B", "Spr_A"},
         {},
         "sprites.idx has Spr_B where this build expects Spr_A (sprite 0)"},
        {"a sprite too many",
         {"Spr_A", "Spr_B", "Spr_C"},
         {},
         "sprites.idx has Spr_C (sprite 2), which this build does not know"},
        {"a sound at another number",
         {"Spr_A", "Spr_B"},
         {"Snd_A"},
         "sounds/sounds.idx has Snd_A (sound 0), which this build does not know"},
        {"no sounds", {"Spr_A", "Spr_B"}, {}, "sounds/sounds.idx lacks Snd_A (sound 1)"},
    };
    for (const MismatchCase& c : cases) {
        qv::AssetStore store;
        for (const char* name : c.sprites) store.addSprite(qv::Sprite{name});
        for (const char* name : c.sounds) store.addSound(qv::SoundData{name});
        EXPECT_EQ(store.mismatch({sprites, sounds, fonts}), c.expected) << c.what;
    }
}

TEST(Catalogue, TheSymbolFontIsDrawnFromOurOwnGlyphSprite) {
    const qv::Font* font = BakedAssets().font(Font_Wingding);
    const qv::Sprite* symbols = BakedAssets().sprite(Spr_Wingding);
    ASSERT_TRUE(font && symbols);
    // The index of a character here is its frame in the sprite: A is frame 0, Z is 25, 0 is 26 and
    // 9 is 35.
    const std::u32string characters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (size_t i = 0; i < characters.size(); ++i) {
        const qv::Glyph* g = font->glyph(characters[i]);
        ASSERT_TRUE(g) << i;
        const qv::Image& frame = symbols->frames[i];
        // Equal sizes are asserted first, since the pixel loop indexes the glyph by the length of
        // the frame. Only alpha is compared, so the colours may differ.
        ASSERT_EQ(g->bitmap.w, frame.w);
        ASSERT_EQ(g->bitmap.h, frame.h);
        for (size_t p = 0; p < frame.px.size(); ++p) ASSERT_EQ(g->bitmap.px[p].a, frame.px[p].a) << i;
    }
}

TEST(Catalogue, SoundsKeepTheGamesNumbersAndNoneIsSilent) {
    for (size_t n = 0; n < kSoundNames.size(); ++n) {
        // Numbers without a name are gaps in the list, such as 2, and have no sound to test.
        if (!kSoundNames[n]) continue;
        const qv::SoundData* s = BakedAssets().sound(qv::SoundId{int(n)});
        ASSERT_NE(s, nullptr) << kSoundNames[n];
        int peak = 0;
        for (int16_t v : s->samples()) peak = std::max(peak, std::abs(int(v)));
        EXPECT_GT(peak, 1000) << kSoundNames[n] << " is (nearly) silent";
    }
    // The loop goes by whatever numbers the names have, so a shift of names and assets together
    // would pass it. These fixed numbers catch that.
    EXPECT_EQ(Snd_MusicP2, qv::SoundId{39});
    EXPECT_EQ(Snd_SoulTurn, qv::SoundId{6});
    EXPECT_EQ(kSoundNames[2], nullptr);
}

TEST(Catalogue, EveryFontCoversTheCharactersOfTheGamesTexts) {
    // Glyphs are looked up by code point, so the UTF-8 text is decoded before the loop.
    std::u32string needed = qv::utf8ToU32("*!0123456789 ABCXYZabcxyz?.,:请马上修改我！空空如也饶恕逃跑动作");
    for (size_t n = 0; n < kFontNames.size(); ++n) {
        if (!kFontNames[n] || qv::FontId{int(n)} == Font_Wingding) continue;  // symbols of its own
        const qv::Font* f = BakedAssets().font(qv::FontId{int(n)});
        ASSERT_NE(f, nullptr) << kFontNames[n];
        for (char32_t c : needed)
            EXPECT_NE(f->glyph(c), nullptr) << kFontNames[n] << " lacks U+" << std::hex << uint32_t(c);
    }
    EXPECT_EQ(Font_Dialogue, qv::FontId{8});
    EXPECT_EQ(Font_UI, qv::FontId{10});
}

}  // namespace
}  // namespace quorvane::testing
