// A frame stretched onto a quadrilateral, as the puppets' legs are drawn.
#include <gtest/gtest.h>

#include <cmath>

#include "helpers.hpp"
#include "runtime/renderer.hpp"

namespace qv {
namespace {

constexpr Rgba kBlack{0, 0, 0, 255};

TEST(SpriteQuad, RectangleQuadEqualsScaledSprite) {
    AssetStore store;
    Sprite s = test::makeSprite(4, 3, test::distinctTexel);
    Renderer a(store), b(store);
    a.beginFrame();
    b.beginFrame();
    a.drawSprite(s, 0, 50, 60, 3, 2);
    b.drawSpriteQuad(s, 0, 50, 60, 62, 60, 62, 66, 50, 66);
    EXPECT_TRUE(a.frame().px == b.frame().px);
    EXPECT_EQ(test::paintedPixels(b.frame(), kBlack).size(), 12u * 6u);
}

// Half-transparent: a pixel on the diagonal painted by both triangles would come out brighter, one
// missed would stay black.
TEST(SpriteQuad, TrianglesShareTheDiagonalWithoutGapOrOverlap) {
    AssetStore store;
    Sprite s = test::solidSprite(3, 7, {255, 255, 255, 255});
    struct Corners {
        double x1, y1, x2, y2, x3, y3, x4, y4;
    };
    for (const Corners& q : {Corners{10.3, 10.1, 80.7, 20.2, 70.5, 90.9, 5.5, 60.4},
                             Corners{100, 100, 140, 100, 300, 300, 260, 300},  // slanted leg
                             Corners{40, 40, 40.5, 200, 30, 220, 10, 50}}) {   // mirrored winding
        Renderer r(store);
        r.beginFrame();
        r.drawSpriteQuad(s, 0, q.x1, q.y1, q.x2, q.y2, q.x3, q.y3, q.x4, q.y4, 0xFFFFFF, 0.5);
        int once = 0, other = 0;
        for (const Rgba& p : r.frame().px) {
            if (p == Rgba{128, 128, 128, 255})
                ++once;
            else if (!(p == kBlack))
                ++other;
        }
        EXPECT_EQ(other, 0) << "a pixel was blended twice";
        // Pixel centres inside a convex quad number about its area.
        double area = 0.5 * std::abs((q.x1 * q.y2 - q.x2 * q.y1) + (q.x2 * q.y3 - q.x3 * q.y2) +
                                     (q.x3 * q.y4 - q.x4 * q.y3) + (q.x4 * q.y1 - q.x1 * q.y4));
        EXPECT_NEAR(once, area, area * 0.03 + 20);
    }
}

TEST(SpriteQuad, DegenerateQuadDrawsNothing) {
    AssetStore store;
    Sprite s = test::solidSprite(2, 2, {255, 255, 255, 255});
    Renderer r(store);
    r.beginFrame();
    r.drawSpriteQuad(s, 0, 0, 0, 10, 10, 20, 20, 30, 30);
    r.drawSpriteQuad(s, 0, 5, 5, 5, 5, 5, 5, 5, 5);
    EXPECT_EQ(test::paintedPixels(r.frame(), kBlack).size(), 0u);
}

TEST(SpriteQuad, StretchedLegGolden) {
    AssetStore store;
    Sprite s = test::makeSprite(6, 8, [](int u, int v) {
        return Rgba{uint8_t(40 * u + 30), uint8_t(v % 2 ? 255 : 60), uint8_t(u == 0 || u == 5 ? 255 : 0),
                    255};
    });
    Renderer r(store);
    r.beginFrame();
    // Hip wider than the foot, foot pushed to the right, as a stretched leg bends.
    r.drawSpriteQuad(s, 0, 8, 4, 28, 6, 44, 58, 30, 60, makeColor(255, 220, 220), 1);
    EXPECT_TRUE(test::matchesGolden(test::crop(r.frame(), 0, 0, 48, 64), "quad_leg"));
}

}  // namespace
}  // namespace qv
