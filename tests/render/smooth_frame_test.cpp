// The smooth view drawn whole: the frame's draws land unturned and the port is sampled from them
// once, so draws that meet leave no seam, and a view changed within the frame keeps both parts.
#include <gtest/gtest.h>

#include <string>

#include "runtime/renderer.hpp"

namespace qv {
namespace {

constexpr View kTurned{0, 0, 640, 480, 3};

// Red on the left, blue on the right, meeting along room column 320, through a turned view: where
// they meet the pixels mix the two colours, and no black shows through between them.
TEST(SmoothFrame, DrawsThatMeetLeaveNoSeam) {
    AssetStore store;
    Renderer r(store);
    r.setSmoothView(true);
    r.setView(kTurned);
    r.beginFrame();
    r.drawRect(200, 100, 319, 380, 0x0000FF, 1);
    r.drawRect(320, 100, 439, 380, 0xFF0000, 1);
    const Image& f = r.frame();
    int mixed = 0;
    for (int y = 200; y < 280; ++y)
        for (int x = 280; x < 360; ++x) {
            const Rgba p = f.at(x, y);
            ASSERT_GE(p.r + p.b, 250) << "dark seam at " << x << "," << y;
            ASSERT_EQ(p.g, 0) << x << "," << y;
            if (p.r > 20 && p.b > 20) ++mixed;
        }
    EXPECT_GT(mixed, 20) << "the edge between them is not blended";
}

// A frame drawn partly through the turned view and then, for a pinned overlay, through the plain
// one: the overlay lands pixel for pixel, and what was drawn before still shows around it.
TEST(SmoothFrame, AViewChangedWithinTheFrameKeepsWhatWasDrawnBefore) {
    AssetStore store;
    Renderer r(store);
    r.setSmoothView(true);
    r.setView(kTurned);
    r.beginFrame();
    r.drawRect(100, 100, 539, 379, 0x00FF00, 1);
    r.setView(View{});
    r.drawRect(300, 220, 309, 229, 0xFFFFFF, 1);
    r.setView(kTurned);
    r.drawRect(100, 100, 120, 120, 0x0000FF, 1);  // drawn on after the overlay, through the turn
    const Image& f = r.frame();
    for (int y = 220; y < 230; ++y)
        for (int x = 300; x < 310; ++x) ASSERT_EQ(f.at(x, y), (Rgba{255, 255, 255, 255})) << x << "," << y;
    EXPECT_EQ(f.at(299, 225), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(f.at(310, 225), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(f.at(5, 5), (Rgba{0, 0, 0, 255}));
    double rx, ry;  // the red square, found through the view
    Renderer probe(store);
    probe.setView(kTurned);
    bool found = false;
    for (int y = 80; y < 140 && !found; ++y)
        for (int x = 80; x < 160 && !found; ++x) {
            probe.portToRoom(x + 0.5, y + 0.5, rx, ry);
            if (rx > 105 && rx < 115 && ry > 105 && ry < 115) {
                EXPECT_EQ(f.at(x, y), (Rgba{255, 0, 0, 255})) << x << "," << y;
                found = true;
            }
        }
    EXPECT_TRUE(found);
}

// Reading the frame finishes it: a second read, with nothing drawn between, gives the same picture.
TEST(SmoothFrame, ReadingTheFrameTwiceGivesOnePicture) {
    AssetStore store;
    Renderer r(store);
    r.setSmoothView(true);
    r.setView(View{10.5, 4.25, 480, 360, 2});
    r.beginFrame();
    r.drawRect(50, 50, 200, 120, 0x3080C0, 0.7);
    const std::vector<Rgba> first = r.frame().px;
    EXPECT_EQ(r.frame().px, first);
    r.drawRect(60, 60, 70, 70, 0xFFFFFF, 1);  // drawn on the finished picture, straight through the view
    EXPECT_NE(r.frame().px, first);
}

}  // namespace
}  // namespace qv
