// Sprite placement: origin, scale, mirroring, quarter turns, tint, clipping of huge sprites.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <tuple>

#include "helpers.hpp"
#include "runtime/renderer.hpp"

namespace qv {
namespace {

constexpr Rgba kBlack{0, 0, 0, 255};

// Which port pixels texel (u, v) of a 4 x 3 sprite with origin (1, 2), drawn at (100, 100), must cover.
struct PlacementCase {
    const char* name;
    double xscale, yscale, rotation;
    std::function<test::PixelSet(int u, int v)> cover;
};
// Test names show the case, not its bytes.
inline void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

test::PixelSet at(int x, int y) {
    return {{x, y}};
}

class SpritePlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(SpritePlacement, EveryTexelLandsWhereExpected) {
    const PlacementCase& c = GetParam();
    AssetStore store;
    Renderer r(store);
    r.beginFrame();
    Sprite s = test::makeSprite(4, 3, test::distinctTexel, 1, 2);
    r.drawSprite(s, 0, 100, 100, c.xscale, c.yscale, c.rotation);
    Image expected(kPortWidth, kPortHeight, kBlack);
    for (int v = 0; v < 3; ++v)
        for (int u = 0; u < 4; ++u)
            for (auto [x, y] : c.cover(u, v)) expected.at(x, y) = test::distinctTexel(u, v);
    EXPECT_EQ(test::paintedPixels(r.frame(), kBlack), test::paintedPixels(expected, kBlack));
    EXPECT_TRUE(r.frame().px == expected.px);
}

INSTANTIATE_TEST_SUITE_P(
    Renderer, SpritePlacement,
    ::testing::Values(
        PlacementCase{"Plain", 1, 1, 0, [](int u, int v) { return at(99 + u, 98 + v); }},
        PlacementCase{
            "Scaled2x3", 2, 3, 0,
            [](int u, int v) { return test::rectPixels(98 + 2 * u, 94 + 3 * v, 99 + 2 * u, 96 + 3 * v); }},
        PlacementCase{"MirroredX", -1, 1, 0, [](int u, int v) { return at(100 - u, 98 + v); }},
        PlacementCase{"MirroredY", 1, -1, 0, [](int u, int v) { return at(99 + u, 101 - v); }},
        // Counter-clockwise on screen: the sprite's right side ends up pointing up.
        PlacementCase{"Turn90", 1, 1, 90, [](int u, int v) { return at(98 + v, 100 - u); }},
        PlacementCase{"Turn180", 1, 1, 180, [](int u, int v) { return at(100 - u, 101 - v); }},
        PlacementCase{"Turn270", 1, 1, 270, [](int u, int v) { return at(101 - v, 99 + u); }},
        PlacementCase{"TurnMinus90", 1, 1, -90, [](int u, int v) { return at(101 - v, 99 + u); }},
        PlacementCase{"Turn450", 1, 1, 450, [](int u, int v) { return at(98 + v, 100 - u); }},
        PlacementCase{
            "Turn90Scaled2", 2, 2, 90,
            [](int u, int v) { return test::rectPixels(96 + 2 * v, 100 - 2 * u, 97 + 2 * v, 101 - 2 * u); }}),
    [](const ::testing::TestParamInfo<PlacementCase>& i) { return std::string(i.param.name); });

TEST(SpriteDraw, TintAndAlphaMultiplyEveryTexel) {
    AssetStore store;
    Renderer r(store);
    r.beginFrame();
    r.drawSprite(test::solidSprite(2, 2, {200, 100, 255, 255}), 0, 10, 10, 1, 1, 0, makeColor(255, 128, 0),
                 0.5);
    // (200, 100 * 128 / 255, 0) at alpha 128 over black.
    EXPECT_EQ(r.frame().at(10, 10), (Rgba{100, 25, 0, 255}));
    EXPECT_EQ(r.frame().at(11, 11), (Rgba{100, 25, 0, 255}));
}

TEST(SpriteDraw, FramesWrapAndSpriteIndexLooksUpTheStore) {
    AssetStore store;
    Sprite s = test::solidSprite(1, 1, {255, 0, 0, 255});
    s.frames.push_back(Image(1, 1, Rgba{0, 255, 0, 255}));
    int index = store.addSprite(s);
    Renderer r(store);
    r.beginFrame();
    r.drawSprite(index, 3, 5, 5);      // 3 mod 2 = frame 1
    r.drawSprite(index, -2, 6, 5);     // -2 mod 2 = frame 0
    r.drawSprite(index + 7, 0, 7, 5);  // unknown sprite draws nothing
    EXPECT_EQ(r.frame().at(5, 5), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(r.frame().at(6, 5), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(test::paintedPixels(r.frame(), kBlack).size(), 2u);
}

// The unrotated fast path and the general rasteriser (reached through a quad) must agree at any
// fractional position.
TEST(SpriteDraw, ShiftedFastPathMatchesGeneralPath) {
    AssetStore store;
    Sprite s = test::makeSprite(5, 4, test::distinctTexel, 2, 1);
    for (double fx : {0.0, 0.25, 0.5, 0.75, -0.5, -0.3}) {
        for (double fy : {0.0, 0.5, 0.9}) {
            double x = 30 + fx, y = 40 + fy, l = x - 2, t = y - 1;
            Renderer a(store), b(store);
            a.beginFrame();
            b.beginFrame();
            a.drawSprite(s, 0, x, y);
            b.drawSpriteQuad(s, 0, l, t, l + 5, t, l + 5, t + 4, l, t + 4);
            EXPECT_TRUE(a.frame().px == b.frame().px) << "at " << x << ", " << y;
            EXPECT_EQ(test::paintedPixels(a.frame(), kBlack).size(), 20u);
        }
    }
}

// A sprite whose rows are each one colour (an edge gradient) is blended a row at a time when a run
// keeps to one row; the same texels read among others, through the general walk, give the same.
TEST(SpriteDraw, RowsOfOneColourBlendAsTheWalkDoes) {
    AssetStore store;
    auto rowColour = [](int, int v) {
        return Rgba{uint8_t(40 + 50 * v), 200, uint8_t(250 - 60 * v), uint8_t(60 * v)};
    };
    const Rgba kRed{255, 0, 0, 255};
    const Sprite rows = test::makeSprite(4, 4, rowColour);
    // One more column, unlike the others: its rows are not alike, so its runs are walked.
    const Sprite walked =
        test::makeSprite(5, 4, [&](int u, int v) { return u == 4 ? kRed : rowColour(u, v); });
    // That column alone, to tell where it lands.
    const Sprite column = test::makeSprite(5, 4, [&](int u, int) { return u == 4 ? kRed : Rgba{}; });
    const Sprite backdrop = test::makeSprite(8, 8, test::distinctTexel);
    struct Case {
        double x, xscale, yscale, rotation;
    };
    for (const Case& c : {Case{30, 2, 1, 0}, Case{30.25, 2, 3, 0}, Case{60.5, 2, 1, 180}, Case{60, -2, 2, 0},
                          Case{30.75, 1.5, 1, 0}}) {
        Renderer fast(store), slow(store), extra(store), none(store);
        for (Renderer* r : {&fast, &slow, &extra, &none}) {
            r->beginFrame();
            r->drawSprite(backdrop, 0, 20, 30, 6, 4);
        }
        fast.drawSprite(rows, 0, c.x, 40.5, c.xscale, c.yscale, c.rotation, 0xFFC080, 0.75);
        slow.drawSprite(walked, 0, c.x, 40.5, c.xscale, c.yscale, c.rotation, 0xFFC080, 0.75);
        extra.drawSprite(column, 0, c.x, 40.5, c.xscale, c.yscale, c.rotation, 0xFFC080, 0.75);
        int columnPixels = 0, differ = 0;
        for (size_t i = 0; i < fast.frame().px.size(); ++i) {
            if (extra.frame().px[i] != none.frame().px[i]) {
                ++columnPixels;
                continue;
            }
            differ += fast.frame().px[i] != slow.frame().px[i];
        }
        EXPECT_GT(columnPixels, 0);
        EXPECT_EQ(differ, 0) << "at x " << c.x << ", scale " << c.xscale << " x " << c.yscale << ", turned "
                             << c.rotation;
    }
}

// A 2 x 2 sprite of four colours scaled 5000 times: its quadrant corner sits at (300, 200).
TEST(SpriteClipping, HugeSpriteFillsTheVisibleQuadrants) {
    const Rgba quad[2][2] = {{{255, 0, 0, 255}, {0, 255, 0, 255}}, {{0, 0, 255, 255}, {255, 255, 0, 255}}};
    AssetStore store;
    Sprite s = test::makeSprite(
        2, 2, [&](int u, int v) { return quad[v][u]; }, 1, 1);
    for (double rotation : {0.0, 90.0}) {
        Renderer r(store);
        r.beginFrame();
        r.drawSprite(s, 0, 300, 200, 5000, 5000, rotation);
        int wrong = 0;
        for (int y = 0; y < kPortHeight; ++y) {
            for (int x = 0; x < kPortWidth; ++x) {
                int u = x >= 300, v = y >= 200;
                // A quarter turn counter-clockwise: the right half (u = 1) goes to the top.
                if (rotation == 90) std::tie(u, v) = std::pair{y >= 200 ? 0 : 1, x >= 300 ? 1 : 0};
                wrong += !(r.frame().at(x, y) == quad[v][u]);
            }
        }
        EXPECT_EQ(wrong, 0) << "rotation " << rotation;
    }
}

TEST(SpriteClipping, FarAwayOrBrokenNumbersDrawNothing) {
    AssetStore store;
    Sprite s = test::solidSprite(8, 8, {255, 255, 255, 255});
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    Renderer r(store);
    r.beginFrame();
    r.drawSprite(s, 0, 1e12, 1e12);
    r.drawSprite(s, 0, -1e15, 100, 1e6, 1);
    r.drawSprite(s, 0, nan, 100);
    r.drawSprite(s, 0, 100, 100, inf, 1);
    r.drawSprite(s, 0, 100, 100, 0, 1);
    r.drawSprite(s, 0, 100, 100, 1e-12, 1e-12);
    r.drawSprite(s, 0, 100, 100, 1, 1, nan);
    EXPECT_EQ(test::paintedPixels(r.frame(), kBlack).size(), 0u);
}

TEST(SpriteGolden, TurnedBy30ScaledAndTinted) {
    AssetStore store;
    Sprite s = test::makeSprite(
        8, 6,
        [](int u, int v) {
            return Rgba{uint8_t(u * 32), uint8_t(v * 40), uint8_t(u == 0 || v == 0 ? 255 : 80), 255};
        },
        4, 3);
    Renderer r(store);
    r.beginFrame();
    r.drawSprite(s, 0, 24, 24, 2.5, -1.5, 30, makeColor(255, 200, 255), 0.8);
    r.drawSprite(s, 0, 24, 24, 0.5, 0.5, 200);
    EXPECT_TRUE(test::matchesGolden(test::crop(r.frame(), 0, 0, 48, 48), "sprite_turned"));
}

}  // namespace
}  // namespace qv
