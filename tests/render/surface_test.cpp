// Off-screen surfaces, drawing the frame onto itself, and headless runs without pixels.
#include <gtest/gtest.h>

#include "helpers.hpp"
#include "runtime/renderer.hpp"

namespace qv {
namespace {

// Checks where drawing lands when the target is an off-screen surface, a missing surface or the
// frame, and what remains when pixel work is switched off. Each test drives its own Renderer and
// compares sets of painted pixels: kBlack is the ground of a begun frame, while a new surface is
// measured against the all-zero Rgba{}. Target, blend mode, colour writes and the raster switch
// stay set from call to call, so the order of calls within a test matters.
constexpr Rgba kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

TEST(Surfaces, LifecycleAndHandles) {
    AssetStore store;
    Renderer r(store);
    int a = r.createSurface(64, 32), b = r.createSurface(8, 8);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_NE(a, b);
    ASSERT_NE(r.surfaceImage(a), nullptr);
    EXPECT_EQ(r.surfaceImage(a)->w, 64);
    EXPECT_EQ(r.surfaceImage(a)->h, 32);
    EXPECT_EQ(test::paintedPixels(*r.surfaceImage(a), Rgba{}).size(), 0u) << "new surfaces are transparent";
    r.freeSurface(a);
    EXPECT_FALSE(r.surfaceExists(a));
    EXPECT_TRUE(r.surfaceExists(b));
    int c = r.createSurface(4, 4);
    EXPECT_NE(c, a) << "a freed handle must not come back to life";
    r.loseSurfaces();
    EXPECT_FALSE(r.surfaceExists(b));
    EXPECT_FALSE(r.surfaceExists(c));
    EXPECT_EQ(r.surfaceImage(c), nullptr);
    // -4 is also what createSurface returns for an empty or negative size, so a failed result must
    // never name a live surface.
    EXPECT_FALSE(r.surfaceExists(-4));
    EXPECT_EQ(r.createSurface(0, 10), -4);
    EXPECT_EQ(r.createSurface(10, -1), -4);
}

TEST(Surfaces, TargetUsesSurfaceCoordinatesAndSurfaceIsDrawnThroughTheView) {
    AssetStore store;
    Renderer r(store);
    r.setView({100, 100, 320, 240, 0});
    r.beginFrame();
    int s = r.createSurface(16, 16);
    r.setTarget(s);
    r.drawRect(2, 3, 3, 3, 0xFFFFFF);
    r.resetTarget();
    // The view starts at (100, 100), yet the rectangle sits at its own coordinates: the view has
    // no part in drawing to a surface.
    EXPECT_EQ(test::paintedPixels(*r.surfaceImage(s), Rgba{}), test::rectPixels(2, 3, 3, 3));
    EXPECT_EQ(test::paintedPixels(r.frame(), kBlack).size(), 0u);
    r.drawSurface(s, 110, 120);  // room (112, 123) is port (24, 46), two pixels per room pixel
    EXPECT_EQ(test::paintedPixels(r.frame(), kBlack), test::rectPixels(24, 46, 27, 47));
}

TEST(Surfaces, DrawsToAMissingSurfaceAreDropped) {
    AssetStore store;
    Renderer r(store);
    r.beginFrame();
    // As large as the frame, so a draw that fell back to the frame instead of being dropped would
    // show at once.
    int s = r.createSurface(640, 480);
    r.loseSurfaces();
    for (int target : {s, -4, 12345}) {
        r.setTarget(target);
        r.drawRect(0, 0, 639, 479, 0xFFFFFF);
        r.clear(0xFFFFFF, 1);
        r.drawSurface(target, 0, 0);
    }
    r.resetTarget();
    EXPECT_EQ(test::paintedPixels(r.frame(), kBlack).size(), 0u);
}

TEST(Surfaces, SurfaceDrawnOntoItselfReadsTheOldPixels) {
    AssetStore store;
    Renderer r(store);
    int s = r.createSurface(8, 1);
    r.setTarget(s);
    r.drawRect(0, 0, 0, 0, 0xFFFFFF);
    // Shifting by 1 copies pixel 0 to pixel 1; the next draw shifts by 2 and copies pixels 0 and 1
    // to 2 and 3.
    r.drawSurface(s, 1, 0);
    r.drawSurface(s, 2, 0);
    // 1 pixel, then 2, then 4: a copy that read its own output would smear to the end.
    EXPECT_EQ(test::paintedPixels(*r.surfaceImage(s), Rgba{}), test::rectPixels(0, 0, 3, 0));
}

TEST(RedrawFrame, FrameIsDrawnAgainOffsetAndFaded) {
    AssetStore store;
    Renderer r(store);
    r.beginFrame();
    r.drawRect(100, 100, 100, 100, 0xFFFFFF);
    // Leave the frame's alpha at 0 as the mask does: the picture must still be redrawn.
    r.setBlend(BlendMode::Off);
    r.setColorWrite(false, true);
    // With blending off and colour writes off, this sets alpha to 0 over the whole frame and
    // leaves the white pixel's colour alone.
    r.drawRect(0, 0, 639, 479, 0, 0);
    r.setColorWrite(true, true);
    r.setBlend(BlendMode::Normal);
    r.redrawFrame(5, -5, 0.5);
    EXPECT_EQ(r.frame().at(105, 95), (Rgba{128, 128, 128, 128}));
    // The copy moves by (5, -5), so this pixel receives the black one from (95, 105) at alpha 128,
    // which leaves 127 of the old 255.
    EXPECT_EQ(r.frame().at(100, 100), (Rgba{127, 127, 127, 128})) << "half covered by the black copy";
    EXPECT_EQ(r.frame().at(2, 2), (Rgba{0, 0, 0, 0})) << "left of the shifted copy nothing is drawn";
    int lit = 0;
    for (const Rgba& p : r.frame().px) lit += p.r != 0;
    EXPECT_EQ(lit, 2);
}

TEST(Raster, DisabledKeepsStateButTouchesNoPixel) {
    AssetStore store;
    Renderer r(store);
    r.beginFrame();
    r.drawRect(0, 0, 0, 0, 0xFFFFFF);
    r.setRasterEnabled(false);
    EXPECT_FALSE(r.rasterEnabled());
    // While raster is off even beginFrame must not clear, so the white pixel at (0, 0) from the
    // first frame has to survive to the end.
    r.beginFrame();
    r.setBlend(BlendMode::Additive);
    r.drawRect(5, 5, 50, 50, 0xFFFFFF);
    r.clear(0xFFFFFF, 1);
    r.redrawFrame(1, 1, 1);
    int s = r.createSurface(4, 4);
    EXPECT_TRUE(r.surfaceExists(s));
    EXPECT_EQ(r.blend(), BlendMode::Additive);
    EXPECT_EQ(test::paintedPixels(r.frame(), kBlack), (test::PixelSet{{0, 0}}));
    r.setRasterEnabled(true);
    r.drawRect(1, 0, 1, 0, makeColor(10, 0, 0));
    EXPECT_EQ(r.frame().at(1, 0), (Rgba{10, 0, 0, 255})) << "additive still in force";
    EXPECT_EQ(r.frame().at(0, 0), kWhite);
}

}  // namespace
}  // namespace qv
