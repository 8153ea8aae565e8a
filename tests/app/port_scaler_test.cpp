// The window path that writes our frame straight into the window's pixels.
#include <gtest/gtest.h>

#include <vector>

#include "platform/port_scaler.hpp"

namespace qv {
namespace {

TEST(PortScaler, EveryWindowPixelTakesItsNearestPortPixelAndTheBarsStay) {
    Image frame(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            frame.at(x, y) = Rgba{uint8_t(40 * x), uint8_t(70 * y), uint8_t(x + y), 9};
    const PixelLayout layouts[] = {{16, 8, 0, 0xFF000000u}, {0, 8, 16, 0}};
    struct Case {
        const char* name;
        PortRect to;
    };
    const Case cases[] = {{"scale 1", {1, 2, 5, 3}},
                          {"scale 2", {0, 1, 10, 6}},
                          {"scale 3", {2, 0, 15, 9}},
                          {"scale 5", {0, 0, 25, 15}},
                          {"smaller than the port", {3, 3, 4, 2}},
                          {"stretched unevenly", {0, 0, 13, 7}}};
    constexpr int kW = 30, kH = 16;
    constexpr uint32_t kBar = 0x12345678u;
    for (const PixelLayout& l : layouts)
        for (const Case& c : cases) {
            std::vector<uint32_t> window(kW * kH, kBar);
            scalePort(frame, c.to, l, window.data(), kW);
            int wrong = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    uint32_t want = kBar;
                    if (x >= c.to.x && x < c.to.x + c.to.w && y >= c.to.y && y < c.to.y + c.to.h) {
                        const Rgba& p = frame.at((x - c.to.x) * 5 / c.to.w, (y - c.to.y) * 3 / c.to.h);
                        want = uint32_t(p.r) << l.redShift | uint32_t(p.g) << l.greenShift |
                               uint32_t(p.b) << l.blueShift | l.fixed;
                    }
                    wrong += window[size_t(y * kW + x)] != want;
                }
            EXPECT_EQ(wrong, 0) << c.name << ", red at bit " << l.redShift;
        }
}

}  // namespace
}  // namespace qv
