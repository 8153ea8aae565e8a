// The readers of the baked text files, fed text directly: the memory they may take is shared by
// every file read against one budget, and an empty cut is no fault.
#include <gtest/gtest.h>

#include "runtime/asset_readers.hpp"

namespace {

const qv::Image kAtlas(16, 8, {1, 2, 3, 255});

TEST(AssetReaders, ABudgetSpentByOneFileRefusesTheNext) {
    // Two sprites of one 8 x 8 frame.
    qv::MemoryBudget pixels{2 * (8 * 8 * 4 + 2 * qv::kPieceBytes)};
    std::vector<qv::Sprite> sprites;
    std::string error;
    ASSERT_TRUE(qv::ReadSpriteIndex("qv-sprites 1\nSpr_A 8 8 0 0 0 0 7 7 1 0 0\n", "a.idx", kAtlas, pixels,
                                    sprites, error))
        << error;
    EXPECT_FALSE(qv::ReadSpriteIndex("qv-sprites 1\nSpr_B 8 8 0 0 0 0 7 7 2 0 0 8 0\n", "b.idx", kAtlas,
                                     pixels, sprites, error));
    EXPECT_EQ(error,
              "b.idx: line 2: Spr_B needs 896 bytes, more than the 512 bytes left of the 256 MB "
              "the sprites and fonts may take");
    EXPECT_EQ(sprites.size(), 1u);
    EXPECT_EQ(pixels.bytes, 512u);
}

TEST(AssetReaders, AGlyphNoPixelsWideIsAnEmptyBitmap) {
    auto atlas = [](const std::string&, qv::Image& out, std::string&) {
        out = kAtlas;
        return true;
    };
    qv::MemoryBudget pixels{1 << 20};
    qv::Font font;
    std::string error;
    ASSERT_TRUE(qv::ReadFont("qv-font 1\nfont Font_A 1 10 a.png\nglyph 32 4 0 0 8 0 0 5\n", "a.fnt", atlas,
                             pixels, font, error))
        << error;
    const qv::Glyph* space = font.glyph(U' ');
    ASSERT_TRUE(space);
    EXPECT_EQ(space->bitmap.w, 0);
    EXPECT_EQ(space->bitmap.h, 8);
    EXPECT_TRUE(space->bitmap.px.empty());
    EXPECT_EQ(space->advance, 5);
}

}  // namespace
