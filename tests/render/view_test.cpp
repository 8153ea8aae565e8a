// The view transform and its inverse, used by the mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "helpers.hpp"
#include "runtime/renderer.hpp"

namespace qv {
namespace {

constexpr Rgba kBlack{0, 0, 0, 255};

TEST(View, ZoomedViewMakesEveryRoomPixelABlock) {
    AssetStore store;
    Renderer r(store);
    r.setView({100, 50, 320, 240, 0});
    r.beginFrame();
    r.drawRect(100, 50, 100, 50, 0xFFFFFF);
    r.drawRect(419, 289, 419, 289, 0xFFFFFF);
    test::PixelSet want = test::rectPixels(0, 0, 1, 1);
    want.merge(test::rectPixels(638, 478, 639, 479));
    EXPECT_EQ(test::paintedPixels(r.frame(), kBlack), want);
}

struct PortPoint {
    View view;
    double px, py, rx, ry;
};
inline void PrintTo(const PortPoint& c, std::ostream* os) {
    *os << c.px << "," << c.py << " to " << c.rx << "," << c.ry;
}

class PortToRoom : public ::testing::TestWithParam<PortPoint> {};

TEST_P(PortToRoom, KnownPoints) {
    const PortPoint& c = GetParam();
    AssetStore store;
    Renderer r(store);
    r.setView(c.view);
    double rx, ry;
    r.portToRoom(c.px, c.py, rx, ry);
    EXPECT_NEAR(rx, c.rx, 1e-9);
    EXPECT_NEAR(ry, c.ry, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Renderer, PortToRoom,
                         ::testing::Values(PortPoint{{}, 17, 33, 17, 33},
                                           PortPoint{{-40, 25, 640, 480, 0}, 0, 0, -40, 25},
                                           PortPoint{{0, 0, 320, 240, 0}, 640, 480, 320, 240},
                                           // A view turned counter-clockwise: its right edge looks at the
                                           // room above the centre, its top edge at the room left of it.
                                           PortPoint{{0, 0, 640, 480, 90}, 640, 240, 320, -80},
                                           PortPoint{{0, 0, 640, 480, 90}, 320, 0, 80, 240},
                                           PortPoint{{0, 0, 640, 480, 180}, 0, 0, 640, 480}));

// Whatever the view, the room point under a port pixel's centre is drawn on that pixel.
TEST(View, DrawingAtPortToRoomHitsThePixel) {
    AssetStore store;
    Sprite dot = test::solidSprite(1, 1, {255, 255, 255, 255});
    for (const View& v : {View{}, View{13.5, -7, 640, 480, 0}, View{50, 40, 320, 240, 30},
                          View{-100, 0, 800, 600, 90}, View{20, 30, 500, 300, -123.4}}) {
        for (auto [px, py] : {std::pair{0, 0}, {639, 479}, {320, 240}, {17, 401}, {600, 3}}) {
            Renderer r(store);
            r.setView(v);
            r.beginFrame();
            double rx, ry;
            r.portToRoom(px + 0.5, py + 0.5, rx, ry);
            // Four quarters of a square centred on the point, turned with the view so it stays upright
            // on the port, and smaller than two port pixels across.
            double size = 0.8 * std::min(v.w / kPortWidth, v.h / kPortHeight);
            r.drawSprite(dot, 0, rx, ry, size, size, v.angle);
            r.drawSprite(dot, 0, rx, ry, -size, -size, v.angle);
            r.drawSprite(dot, 0, rx, ry, size, -size, v.angle);
            r.drawSprite(dot, 0, rx, ry, -size, size, v.angle);
            EXPECT_EQ(test::paintedPixels(r.frame(), kBlack), (test::PixelSet{{px, py}}))
                << "view " << v.x << "," << v.y << " " << v.w << "x" << v.h << " @" << v.angle << " port "
                << px << "," << py;
        }
    }
}

TEST(View, DegenerateViewIsIgnored) {
    AssetStore store;
    Renderer r(store);
    r.setView({10, 20, 320, 240, 0});
    r.setView({0, 0, 0, 240, 0});
    EXPECT_EQ(r.view().w, 320);
    double rx, ry;
    r.portToRoom(0, 0, rx, ry);
    EXPECT_DOUBLE_EQ(rx, 10);
}

struct ShapeCase {
    const char* name;
    std::function<void(Renderer&)> draw;
    test::PixelSet expected;
};
// Test names show the case, not its bytes.
inline void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class Shapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(Shapes, CoverExactlyTheirPixels) {
    AssetStore store;
    Renderer r(store);
    r.beginFrame();
    GetParam().draw(r);
    EXPECT_EQ(test::paintedPixels(r.frame(), kBlack), GetParam().expected);
}

test::PixelSet diagonal(int n) {
    test::PixelSet s;
    for (int k = 0; k <= n; ++k) s.insert({10 + k, 10 + k});
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Renderer, Shapes,
    ::testing::Values(
        // Rectangle corners are inclusive, in either order.
        ShapeCase{"Rect", [](Renderer& r) { r.drawRect(2, 3, 5, 4, 0xFFFFFF); },
                  test::rectPixels(2, 3, 5, 4)},
        ShapeCase{"RectSwapped", [](Renderer& r) { r.drawRect(5, 4, 2, 3, 0xFFFFFF); },
                  test::rectPixels(2, 3, 5, 4)},
        ShapeCase{"RectOnePixel", [](Renderer& r) { r.drawRect(7, 7, 7, 7, 0xFFFFFF); }, {{7, 7}}},
        ShapeCase{"RectClipped", [](Renderer& r) { r.drawRect(-50, 470, 3, 9000, 0xFFFFFF); },
                  test::rectPixels(0, 470, 3, 479)},
        // Lines run from pixel centre to pixel centre and include both end pixels.
        ShapeCase{"LineHorizontal", [](Renderer& r) { r.drawLine(10, 20, 15, 20, 1, 0xFFFFFF); },
                  test::rectPixels(10, 20, 15, 20)},
        ShapeCase{"LineBackwards", [](Renderer& r) { r.drawLine(15, 20, 10, 20, 1, 0xFFFFFF); },
                  test::rectPixels(10, 20, 15, 20)},
        ShapeCase{"LineVerticalWidth3", [](Renderer& r) { r.drawLine(30, 5, 30, 8, 3, 0xFFFFFF); },
                  test::rectPixels(29, 5, 31, 8)},
        ShapeCase{"LineThinnerThanAPixelStillShows",
                  [](Renderer& r) { r.drawLine(3, 3, 6, 3, 0.1, 0xFFFFFF); }, test::rectPixels(3, 3, 6, 3)},
        ShapeCase{"LinePoint", [](Renderer& r) { r.drawLine(9, 9, 9, 9, 1, 0xFFFFFF); }, {{9, 9}}},
        ShapeCase{"LineDiagonalWidth1", [](Renderer& r) { r.drawLine(10, 10, 20, 20, 1, 0xFFFFFF); },
                  diagonal(10)}),
    [](const ::testing::TestParamInfo<ShapeCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace qv
