// The window path that writes our frame straight into the window's pixels.
#include <gtest/gtest.h>

#include <vector>

#include "platform/port_scaler.hpp"

namespace qv {
namespace {

TEST(PortScaler, EveryWindowPixelTakesItsNearestPortPixelAndTheBarsStay) {
    // 21 pixels wide: two runs of eight and five left over, for the whole scales' fast rows.
    constexpr int kPortW = 21, kPortH = 3;
    Image frame(kPortW, kPortH);
    for (int y = 0; y < kPortH; ++y)
        for (int x = 0; x < kPortW; ++x)
            frame.at(x, y) = Rgba{uint8_t(12 * x), uint8_t(70 * y), uint8_t(x + y), 9};
    const PixelLayout layouts[] = {{16, 8, 0, 0xFF000000u}, {0, 8, 16, 0}};
    struct Case {
        const char* name;
        PortRect to;
    };
    // A window row is 112 pixels, so rows at x 0 start on 16 bytes (written past the caches) and
    // rows at x 1 do not.
    const Case cases[] = {{"scale 1", {1, 2, 21, 3}},           {"scale 1 on 16 bytes", {0, 1, 21, 3}},
                          {"scale 2", {1, 1, 42, 6}},           {"scale 2 on 16 bytes", {0, 1, 42, 6}},
                          {"scale 3", {2, 0, 63, 9}},           {"scale 4", {0, 0, 84, 12}},
                          {"scale 5", {1, 0, 105, 15}},         {"smaller than the port", {3, 3, 10, 2}},
                          {"stretched unevenly", {0, 0, 50, 7}}};
    constexpr int kW = 112, kH = 16;
    constexpr uint32_t kBar = 0x12345678u;
    PortScaler scaler;  // one for every case, as the window keeps it while its size changes
    for (const PixelLayout& l : layouts)
        for (const Case& c : cases) {
            std::vector<uint32_t> window(kW * kH, kBar);
            scaler.scale(frame, c.to, l, window.data(), kW);
            int wrong = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    uint32_t want = kBar;
                    if (x >= c.to.x && x < c.to.x + c.to.w && y >= c.to.y && y < c.to.y + c.to.h) {
                        const Rgba& p =
                            frame.at((x - c.to.x) * kPortW / c.to.w, (y - c.to.y) * kPortH / c.to.h);
                        want = uint32_t(p.r) << l.redShift | uint32_t(p.g) << l.greenShift |
                               uint32_t(p.b) << l.blueShift | l.fixed;
                    }
                    wrong += window[size_t(y * kW + x)] != want;
                }
            EXPECT_EQ(wrong, 0) << c.name << ", red at bit " << l.redShift;
        }
}

TEST(PortScaler, ANewFrameOverTheLastWritesWhatChangedUntilTheWindowIsForgotten) {
    constexpr int kPortW = 21, kPortH = 2, kW = 42, kH = 4;
    const PixelLayout layout{16, 8, 0, 0xFF000000u};
    const PortRect to{0, 0, kW, kH};
    auto pixel = [&](const Rgba& p) {
        return uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | uint32_t(p.b) | layout.fixed;
    };
    Image frame(kPortW, kPortH, Rgba{10, 20, 30, 255});
    std::vector<uint32_t> window(kW * kH, 0);
    PortScaler scaler;
    scaler.scale(frame, to, layout, window.data(), kW);
    // Marks where the window still shows the first frame: an unchanged run keeps its mark, a
    // changed one (in the fast runs and in the pixels past them) is written again.
    constexpr uint32_t kMark = 0xABCDEFu;
    window[0] = window[size_t(3 * kW + 41)] = window[size_t(kW + 2 * 9)] = kMark;
    frame.at(9, 0) = frame.at(20, 1) = Rgba{200, 100, 50, 255};
    scaler.scale(frame, to, layout, window.data(), kW);
    EXPECT_EQ(window[0], kMark) << "an unchanged run is left as the window holds it";
    EXPECT_EQ(window[size_t(kW + 2 * 9)], pixel(frame.at(9, 0))) << "a changed run";
    EXPECT_EQ(window[size_t(3 * kW + 41)], pixel(frame.at(20, 1))) << "a changed pixel past the runs";
    EXPECT_EQ(window[size_t(2 * kW + 40)], pixel(frame.at(20, 1)));
    // Back to the first frame: what the window holds now is the second.
    frame.at(9, 0) = frame.at(20, 1) = frame.at(0, 0);
    scaler.scale(frame, to, layout, window.data(), kW);
    EXPECT_EQ(window[size_t(kW + 2 * 9)], pixel(frame.at(0, 0)));
    EXPECT_EQ(window[size_t(3 * kW + 41)], pixel(frame.at(0, 0)));

    scaler.forget();
    scaler.scale(frame, to, layout, window.data(), kW);
    EXPECT_EQ(window[0], pixel(frame.at(0, 0))) << "after forget() every pixel is written";
    // So is it in a window elsewhere, or at another place in it.
    std::vector<uint32_t> other(kW * kH, kMark);
    scaler.scale(frame, to, layout, other.data(), kW);
    EXPECT_EQ(other[0], pixel(frame.at(0, 0)));
    other[0] = kMark;
    scaler.scale(frame, PortRect{0, 0, kPortW, kPortH}, layout, other.data(), kW);
    EXPECT_EQ(other[0], pixel(frame.at(0, 0)));
}

}  // namespace
}  // namespace qv
