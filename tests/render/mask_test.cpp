// The arena mask: projectiles drawn into a surface show on the frame only inside the box.
#include <gtest/gtest.h>

#include "helpers.hpp"
#include "runtime/renderer.hpp"

namespace qv {
namespace {

constexpr Rgba kBackdrop{0, 0, 255, 255}, kSoul{255, 0, 0, 255};

struct Box {
    int x1, y1, x2, y2;  // inclusive
    bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// What the battle does every frame: projectiles into the mask, the box's interior into the frame's
// alpha only, then the mask through the destination-alpha blend with an alpha test.
class MaskProcedure : public ::testing::Test {
protected:
    AssetStore store;
    Renderer r{store};
    Sprite pixel = test::solidSprite(2, 2, {255, 255, 255, 255}, 1, 1);
    int mask = -4;

    void drawScene() {
        r.beginFrame();
        r.drawRect(0, 0, 639, 479, makeColor(0, 0, 255));
        r.drawRect(310, 295, 319, 304, makeColor(255, 0, 0));  // the soul
        // The id outlives the frame, so the surface is made on the first call and again after a
        // loss. Just a new surface is cleared here; later frames count on the composite having
        // emptied it.
        if (!r.surfaceExists(mask)) {
            mask = r.createSurface(640, 480);
            r.setTarget(mask);
            r.clear(0, 0);
            r.resetTarget();
        }
        r.setTarget(mask);
        r.drawRect(280, 298, 359, 301, 0xFFFFFF, 0.5);            // faint bone across the box edge
        r.drawRect(280, 302, 359, 302, makeColor(0, 255, 0), 1);  // solid one
        r.resetTarget();
    }

    void composite(const Box& interior) {
        // Both ends are inclusive, hence the + 1. The sprite is 2x2 with its origin in the middle,
        // so a scale of w / 2 about the centre covers the box exactly: x 300 to 339 gives w = 40,
        // centre 320, scale 20, and so the span from 300 up to 340.
        double w = interior.x2 - interior.x1 + 1, h = interior.y2 - interior.y1 + 1;
        compositeMask(r, mask, [&](Renderer& target) {
            target.drawSprite(pixel, 0, interior.x1 + w / 2, interior.y1 + h / 2, w / 2, h / 2, 0, 0xFFFFFF,
                              1);
        });
    }
};

TEST_F(MaskProcedure, ProjectilesShowOnlyInsideTheBoxAndReplaceWhatIsBelow) {
    const Box interior{300, 290, 339, 309};
    drawScene();
    composite(interior);
    int wrong = 0;
    for (int y = 0; y < kPortHeight; ++y) {
        for (int x = 0; x < kPortWidth; ++x) {
            Rgba want = Box{310, 295, 319, 304}.contains(x, y) ? kSoul : kBackdrop;
            // Inside the box the bone's stored colour replaces the soul or backdrop instead of
            // mixing with it: white at 0.5 over the cleared surface is 128, and 128 is what the
            // frame shows. Where the mask is empty the scene stays.
            if (interior.contains(x, y) && x >= 280 && x <= 359) {
                if (y >= 298 && y <= 301) want = {128, 128, 128, 255};  // white scaled by its alpha
                if (y == 302) want = {0, 255, 0, 255};
            }
            Rgba got = r.frame().at(x, y);
            // The comparison forces alpha to 255, so this test speaks for colours alone; the
            // frame's alpha has its own test below.
            wrong += !(Rgba{got.r, got.g, got.b, 255} == want);
        }
    }
    EXPECT_EQ(wrong, 0);
    const Image* surface = r.surfaceImage(mask);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(test::paintedPixels(*surface, Rgba{}).size(), 0u) << "the mask is cleared for the next frame";
}

TEST_F(MaskProcedure, LostSurfaceIsRecreatedAndStaysCorrect) {
    // The box starts at column 320, right beside the soul's last column 319, and the bone crosses
    // both, so the pixels checked at the end lie on either side of the edge.
    const Box interior{320, 280, 329, 319};
    drawScene();
    composite(interior);
    // A copy, because the second scene is drawn over the same frame.
    Image first = r.frame();
    r.loseSurfaces();
    EXPECT_FALSE(r.surfaceExists(mask));
    drawScene();
    composite(interior);
    EXPECT_TRUE(r.frame().px == first.px);
    EXPECT_EQ(r.frame().at(325, 300), (Rgba{128, 128, 128, 255}));
    Rgba left = r.frame().at(319, 300);
    EXPECT_EQ((Rgba{left.r, left.g, left.b, 255}), kSoul) << "just left of the box the soul stays, no bone";
}

// The composite as it always ran: the whole frame's alpha cleared, the window, the whole surface,
// the whole frame's alpha set again; the reference for the one that works within the window.
void compositeEverywhere(Renderer& r, int surface, const std::function<void(Renderer&)>& drawWindow) {
    // With blending off the alpha is stored as given, and with colour writes off the picture
    // survives. The state is left set on return, and the window draw depends on that.
    auto frameAlpha = [&](double alpha) {
        r.setBlend(BlendMode::Off);
        r.setColorWrite(false, true);
        // Far larger than the frame, so that it still covers every corner through the turned and
        // zoomed views.
        r.drawRect(-2000, -2000, 2640, 2480, 0, alpha);
    };
    frameAlpha(0);
    // Still without blending or colour, so the window's sprites leave nothing but their alpha in
    // the frame: 1 opens an area, 0 keeps it closed.
    drawWindow(r);
    r.setColorWrite(true, true);
    r.setBlend(BlendMode::DestAlpha);
    // Drops the surface's empty pixels, which would otherwise paint black across the open window.
    r.setAlphaTest(true, 0);
    r.drawSurface(surface, 0, 0);
    r.setAlphaTest(false);
    frameAlpha(1);
    r.setColorWrite(true, true);
    r.setBlend(BlendMode::Normal);
    r.setTarget(surface);
    r.clear(0, 0);
    r.resetTarget();
}

TEST_F(MaskProcedure, WithinTheWindowAlonePaintsWhatTheWholeFrameProcedurePaints) {
    struct Case {
        const char* name;
        View view;
        double turn;  // of the second box
    };
    const Case cases[] = {{"upright view", View{}, 0},
                          {"turned view", View{0, 0, 640, 480, 7.5}, 20},
                          {"zoomed and turned", View{40, 30, 560, 420, -3}, 45}};
    for (const Case& c : cases) {
        auto windows = [&](Renderer& target) {
            target.drawSprite(pixel, 0, 320, 300, 40, 12, 0, 0xFFFFFF, 1);
            target.drawSprite(pixel, 0, 390, 310, 10, 20, c.turn, 0xFFFFFF, 1);
            target.drawSprite(pixel, 0, 100, 100, 10, 10, 0, 0xFFFFFF, 0);  // a closed one
        };
        Image want;
        // The reference goes first so that want is filled before the comparison; after the loop
        // the frame holds compositeMask's result. Both passes use the same surface, so the second
        // also needs the first to have left it empty.
        for (bool reference : {true, false}) {
            r.setView(c.view);
            drawScene();
            r.setTarget(mask);
            // A turned, translucent bar that crosses the edge of the second window, so part of it
            // must show and part must not.
            r.drawSprite(pixel, 0, 400, 300, 30, 3, 60, makeColor(255, 255, 0), 0.7);
            r.resetTarget();
            (reference ? compositeEverywhere : compositeMask)(r, mask, windows);
            if (reference) want = r.frame();
        }
        EXPECT_TRUE(r.frame().px == want.px) << c.name;
        EXPECT_EQ(test::paintedPixels(*r.surfaceImage(mask), Rgba{}).size(), 0u) << c.name;
    }
}

TEST_F(MaskProcedure, AFrameWhoseAlphaWasLoweredIsOpaqueEverywhereAfterwards) {
    drawScene();
    // Replaces the scene with a half-transparent frame, so the pixels outside the box start below
    // 255 too and the composite has to raise them as well.
    r.clear(makeColor(0, 0, 255), 0.5);
    composite(Box{300, 290, 339, 309});
    int translucent = 0;
    for (const Rgba& p : r.frame().px) translucent += p.a != 255;
    EXPECT_EQ(translucent, 0);
}

TEST(SurfaceClear, ClearsEverythingDrawnSinceTheLastClear) {
    AssetStore store;
    Renderer r{store};
    Sprite dot = test::solidSprite(3, 3, {9, 8, 7, 255}, 1, 1);
    int s = r.createSurface(64, 48);
    r.setTarget(s);
    r.clear(0, 0);
    r.drawSprite(dot, 0, 5, 5);
    r.clear(0, 0);
    // Two draws far apart before one clear: clearing just around the latest would leave this one
    // behind.
    r.drawSprite(dot, 0, 60, 40, 2, 2, 30);  // partly off the edge
    r.drawSprite(dot, 0, 20, 10);
    r.clear(0, 0);
    EXPECT_EQ(test::paintedPixels(*r.surfaceImage(s), Rgba{}).size(), 0u);
    r.drawSprite(dot, 0, 30, 30);
    // The colour differs from the last clear's, so pixels no sprite touched must change as well.
    r.clear(makeColor(1, 2, 3), 1);  // another colour: all of it
    EXPECT_EQ(test::paintedPixels(*r.surfaceImage(s), Rgba{1, 2, 3, 255}).size(), 0u);
    r.resetTarget();
}

}  // namespace
}  // namespace qv
