// Every sound and font of the catalogue is a real asset.
#include "core/catalogue.hpp"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "fixture.hpp"
#include "runtime/format.hpp"

namespace quorvane::testing {
namespace {

TEST(Catalogue, AnIncompleteAssetStoreNamesTheFileItLacks) {
    EXPECT_EQ(MissingCatalogueAsset(BakedAssets()), "");
    qv::AssetStore empty;
    size_t n = 0;
    EXPECT_EQ(MissingCatalogueAsset(empty), std::string("sounds/") + SoundCatalogue(n)[0].name + ".wav");
}

TEST(Catalogue, TheSymbolFontIsDrawnFromOurOwnGlyphSprite) {
    const qv::Font* font = BakedAssets().font("Font_Wingding");
    const qv::Sprite* symbols = BakedAssets().sprite("Spr_Wingding");
    ASSERT_TRUE(font && symbols);
    const std::u32string characters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (size_t i = 0; i < characters.size(); ++i) {
        const qv::Glyph* g = font->glyph(characters[i]);
        ASSERT_TRUE(g) << i;
        const qv::Image& frame = symbols->frames[i];
        ASSERT_EQ(g->bitmap.w, frame.w);
        ASSERT_EQ(g->bitmap.h, frame.h);
        for (size_t p = 0; p < frame.px.size(); ++p) ASSERT_EQ(g->bitmap.px[p].a, frame.px[p].a) << i;
    }
}

TEST(Catalogue, EverySoundResolvesToANonSilentSound) {
    size_t n = 0;
    const SoundEntry* sounds = SoundCatalogue(n);
    std::set<int> numbers;
    for (size_t i = 0; i < n; ++i) {
        const qv::SoundData* s = BakedAssets().sound(sounds[i].name);
        ASSERT_NE(s, nullptr) << sounds[i].name;
        int peak = 0;
        for (int16_t v : s->samples) peak = std::max(peak, std::abs(int(v)));
        EXPECT_GT(peak, 1000) << sounds[i].name << " is (nearly) silent";
        if (sounds[i].number >= 0) {
            EXPECT_TRUE(numbers.insert(sounds[i].number).second) << sounds[i].number;
        }
    }
    EXPECT_STREQ(SoundName(39), "Snd_MusicP2");
    EXPECT_STREQ(SoundName(6), "Snd_SoulTurn");
    EXPECT_EQ(SoundName(2), nullptr);
    EXPECT_EQ(SoundName(-1), nullptr);
}

TEST(Catalogue, EveryFontCoversTheCharactersOfTheGamesTexts) {
    std::u32string needed = qv::utf8ToU32("*!0123456789 ABCXYZabcxyz?.,:请马上修改我！空空如也饶恕逃跑动作");
    size_t n = 0;
    const FontEntry* fonts = FontCatalogue(n);
    for (size_t i = 0; i < n; ++i) {
        if (std::string(fonts[i].name) == "Font_Wingding") continue;  // symbols of its own
        const qv::Font* f = BakedAssets().font(fonts[i].name);
        ASSERT_NE(f, nullptr) << fonts[i].name;
        EXPECT_EQ(f->number, fonts[i].number) << fonts[i].name;
        for (char32_t c : needed)
            EXPECT_NE(f->glyph(c), nullptr) << fonts[i].name << " lacks U+" << std::hex << uint32_t(c);
    }
}

}  // namespace
}  // namespace quorvane::testing
