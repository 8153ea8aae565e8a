// The sprite builder: the text format, the recipes, PNG strips, and one clear line per bad source.
#include <gtest/gtest.h>

#include <stb_image_write.h>

#include "asset_test_util.hpp"
#include "runtime/assets.hpp"

namespace {

using namespace qvtest;

// Runs the sprites command of the asset tool and checks both of its outcomes. Good sources come
// from the fixture folder: they are baked once, loaded through the runtime's AssetStore and
// compared pixel by pixel, so writer and reader are tested together. Bad sources are written into
// fresh scratch folders, one fault at a time, and must give exit code 1 and a message that names
// the file.
const fs::path kFixtures = fs::path(QV_FIXTURE_DIR) / "assets";

constexpr qv::Rgba kClear{0, 0, 0, 0}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

// Baking and loading happen once for the suite, and the tests share the result, so they should
// only read from the store.
class BakedFixtureSprites : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new ScratchDir;
        RunResult r = runAssetc("sprites " + quoted(kFixtures / "sprites") + " " + quoted(dir_->path()));
        ASSERT_EQ(r.exitCode, 0) << r.output;
        completeFromBaked(dir_->path());
        // Created only after the bake has succeeded; a failed ASSERT above returns early and
        // leaves the pointer null.
        store_ = new qv::AssetStore;
        std::string error;
        ASSERT_TRUE(store_->load(dir_->path().string(), error)) << error;
    }
    static void TearDownTestSuite() {
        // Deleting null does nothing, so this also works after a setup that stopped half way.
        delete store_;
        delete dir_;
    }
    const qv::Sprite& sprite(const std::string& name) {
        const qv::Sprite* s = store_->sprite(name);
        // A function returning a reference cannot use ASSERT; the exception ends the calling test
        // with the sprite's name in the report.
        if (!s) throw std::runtime_error(name + " was not baked");
        return *s;
    }

    // Static because googletest makes a new fixture object for each test, while the suite's setup
    // runs without one.
    static ScratchDir* dir_;
    static qv::AssetStore* store_;
};
ScratchDir* BakedFixtureSprites::dir_ = nullptr;
qv::AssetStore* BakedFixtureSprites::store_ = nullptr;

TEST_F(BakedFixtureSprites, PixelRowsUsePaletteAndLaterFramesBuildOnEarlierOnes) {
    const qv::Sprite& s = sprite("Spr_Grid");
    ASSERT_EQ(s.frames.size(), 2u);
    EXPECT_EQ(s.width, 5);
    EXPECT_EQ(s.height, 4);
    // Halves round down: 5 / 2 and 4 / 2 both give 2.
    EXPECT_EQ(s.originX, 2);  // origin center
    EXPECT_EQ(s.originY, 2);
    const qv::Image& f0 = s.frames[0];
    EXPECT_EQ(f0.at(1, 1), kRed);
    EXPECT_EQ(f0.at(2, 2), (qv::Rgba{0, 255, 0, 0x80}));  // the file-wide palette, with its alpha
    EXPECT_EQ(f0.at(0, 0), kClear);
    const qv::Image& f1 = s.frames[1];
    // Only alpha is compared, so the colour left in an erased pixel stays open.
    EXPECT_EQ(f1.at(1, 1).a, 0) << "rect with clear erases";
    EXPECT_EQ(f1.at(3, 1), kRed) << "copy 0 keeps the earlier frame";
    EXPECT_EQ(f1.at(2, 2), kBlue) << "rows replace what is under them";
    EXPECT_EQ(f1.at(3, 3), kBlue);
}

TEST_F(BakedFixtureSprites, CollisionBoxIsTheOpaquePixelsOfAllFramesUnlessGiven) {
    const qv::BoundingBox grid = sprite("Spr_Grid").bbox;
    // Edges are inclusive: left 1 and right 3 cover columns 1, 2 and 3.
    EXPECT_EQ(grid.left, 1);
    EXPECT_EQ(grid.top, 1);
    EXPECT_EQ(grid.right, 3);
    EXPECT_EQ(grid.bottom, 3);  // reached only in frame 1
    // Here the box is the given one: the ring paints (4, 0) in row 0, yet top is 1.
    const qv::BoundingBox shapes = sprite("Spr_Shapes").bbox;
    EXPECT_EQ(shapes.left, 1);
    EXPECT_EQ(shapes.top, 1);
    EXPECT_EQ(shapes.right, 7);
    EXPECT_EQ(shapes.bottom, 7);
}

TEST_F(BakedFixtureSprites, RecipesDrawCirclesRingsAndGradients) {
    const qv::Sprite& s = sprite("Spr_Shapes");
    ASSERT_EQ(s.frames.size(), 2u);
    const qv::Image& disc = s.frames[0];
    EXPECT_EQ(disc.at(4, 4), kWhite);
    EXPECT_EQ(disc.at(4, 0), kRed) << "the ring's band lies along the edge";
    EXPECT_EQ(disc.at(0, 0), kClear) << "the corner is outside the circle";
    const qv::Image& grad = s.frames[1];
    EXPECT_EQ(grad.at(8, 0), (qv::Rgba{0, 0, 0, 255}));
    EXPECT_EQ(grad.at(0, 8), kWhite);
    // Row 4 is half way between black in row 0 and white in row 8: 127.5, rounded up. Column 8
    // keeps the probe away from the line over the middle.
    EXPECT_EQ(grad.at(8, 4), (qv::Rgba{128, 128, 128, 255}));
    const qv::Rgba onLine = grad.at(4, 4);
    // The gradient alone is grey, with red equal to green, so more green than red can only come
    // from the line. The exact blend is not pinned.
    EXPECT_GT(onLine.g, onLine.r) << "the soft cyan line is painted over the middle";
}

TEST_F(BakedFixtureSprites, PngStripReplacesTheWrittenArt) {
    const qv::Sprite& s = sprite("Spr_Strip");
    ASSERT_EQ(s.frames.size(), 2u) << "an 8-pixel strip of 4-pixel frames";
    EXPECT_EQ(s.originX, 2);
    EXPECT_EQ(s.originY, 1);
    EXPECT_EQ(s.frames[0].at(0, 0), kRed);
    EXPECT_EQ(s.frames[0].at(1, 0), kClear) << "the written 'fill white' is gone";
    EXPECT_EQ(s.frames[1].at(2, 2), kBlue);
}

// One bad source per case: the build fails with exit code 1 and one line naming the file.
struct BrokenSprite {
    // Also becomes the test's name, so it must stay unique once its spaces are underscores.
    const char* what;
    const char* file;
    const char* text;
    // A part of the expected output, not the whole line; most cases include the line number,
    // counted from 1.
    const char* message;
};
// Test names show the case, not its bytes.
inline void PrintTo(const BrokenSprite& c, std::ostream* os) {
    *os << c.what;
}

const BrokenSprite kBroken[] = {
    {"short row", "a.spr", "sprite Spr_A\nsize 4 2\nframe\nrows\n....\n...\n", "a.spr:6: row has 3 pixels"},
    {"unknown pixel", "a.spr", "sprite Spr_A\nsize 2 1\nframe\nrows\n.x\n",
     "a.spr:5: 'x' is not in the palette"},
    {"missing rows", "a.spr", "sprite Spr_A\nsize 1 3\nframe\nrows\n.\n.\n", "expected pixel row 3 of 3"},
    {"unknown step", "a.spr", "sprite Spr_A\nsize 2 2\nframe\nblob 1 2\n",
     "a.spr:4: 'blob' is no drawing step"},
    {"bad colour", "a.spr", "sprite Spr_A\nsize 2 2\nframe\nfill #12345\n",
     "a.spr:4: '#12345' is not a colour"},
    {"frame before size", "a.spr", "sprite Spr_A\nframe\n", "a.spr:2: frame before 'size"},
    {"bad number", "a.spr", "sprite Spr_A\nsize x4 2\n", "a.spr:2: 'x4' is not a whole number"},
    {"wrong arguments", "a.spr", "sprite Spr_A\nsize 2 2\nframe\ncircle 1 1 white\n",
     "expected: circle CX CY R"},
    {"copy of a later frame", "a.spr", "sprite Spr_A\nsize 2 2\nframe\ncopy 0\n",
     "copy 0: no such earlier frame"},
    {"no art at all", "a.spr", "sprite Spr_A\nsize 2 2\n", "a.spr:1: Spr_A has no frame and no Spr_A.png"},
    {"setting before sprite", "a.spr", "size 2 2\n", "a.spr:1: 'size' before the first 'sprite NAME'"},
    {"bad palette entry", "a.spr", "palette W:white\n", "a.spr:1: palette entry 'W:white'"},
};

class BrokenSpriteSource : public ::testing::TestWithParam<BrokenSprite> {};

TEST_P(BrokenSpriteSource, FailsWithOneLineNamingTheFile) {
    const BrokenSprite& c = GetParam();
    ScratchDir src, out;
    // A good source beside the bad one: it must neither add output nor turn the failure into a
    // success.
    writeFile(src / "ok.spr", "sprite Spr_Ok\nsize 1 1\nframe\nfill white\n");
    writeFile(src / c.file, c.text);
    RunResult r = runAssetc("sprites " + quoted(src.path()) + " " + quoted(out.path()));
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    // The first newline must be the last character. Empty output would pass this too, as npos
    // equals size() - 1 for size 0, so the message check above is needed as well.
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << "exactly one line: " << r.output;
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenSpriteSource, ::testing::ValuesIn(kBroken), [](const auto& param) {
    std::string name = param.param.what;
    // Test names take no spaces or punctuation: "short row" becomes "short_row". The cast matters
    // because isalnum is undefined for negative char values.
    for (char& ch : name)
        if (!std::isalnum(uint8_t(ch))) ch = '_';
    return name;
});

TEST(SpriteBuilderRejects, SpriteDefinedTwiceNamesBothPlaces) {
    ScratchDir src, out;
    writeFile(src / "a.spr", "sprite Spr_A\nsize 1 1\nframe\nfill white\n");
    writeFile(src / "b.spr", "\nsprite Spr_A\nsize 1 1\nframe\nfill red\n");
    RunResult r = runAssetc("sprites " + quoted(src.path()) + " " + quoted(out.path()));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("b.spr:2: Spr_A is already defined at"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("a.spr:1"), std::string::npos) << r.output;
}

// PNG strips that cannot replace their sprite's art.
TEST(SpriteBuilderRejects, BadPngStrips) {
    struct Case {
        const char* what;
        int w, h;      // the PNG written; 0 x 0: a file of junk instead
        bool defined;  // whether a .spr defines the sprite (4 x 3 frames)
        const char* message;
    };
    // The first two break one dimension each: 6 is no multiple of 4, and 8 is, but the height is 4
    // instead of 3. The third image has a fitting size, so only the missing definition can be at
    // fault.
    const Case cases[] = {
        {"width not a multiple of the frame", 6, 3, true, "6x3 is not a strip of 4x3 frames"},
        {"height not the frame's", 8, 4, true, "8x4 is not a strip of 4x3 frames"},
        {"no definition", 4, 3, false, "no .spr file defines Spr_B"},
        {"not an image", 0, 0, true, "not a readable image"},
    };
    for (const Case& c : cases) {
        // Adds the case's name to any failure in this round of the loop.
        SCOPED_TRACE(c.what);
        ScratchDir src, out;
        // Size but no frame: the art has to come from the PNG.
        if (c.defined) writeFile(src / "b.spr", "sprite Spr_B\nsize 4 3\n");
        const fs::path png = src / "Spr_B.png";
        if (c.w == 0) {
            writeFile(png, "junk");
        } else {
            // Opaque white, 4 bytes a pixel; a 6x3 image takes 72 bytes in rows of 24.
            std::vector<unsigned char> px(size_t(c.w * c.h * 4), 255);
            // Without a written PNG the run below would fail for another reason, so the test stops
            // here.
            ASSERT_TRUE(stbi_write_png(png.c_str(), c.w, c.h, 4, px.data(), c.w * 4));
        }
        RunResult r = runAssetc("sprites " + quoted(src.path()) + " " + quoted(out.path()));
        EXPECT_EQ(r.exitCode, 1);
        // The PNG is named as the culprit, even where a .spr defines the sprite.
        EXPECT_NE(r.output.find("Spr_B.png: "), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

}  // namespace
