// Art the game squashes, turns and zooms: the back of the title's spinning coin and the phase-2
// machine's gears under their shade. Nearest sampling keeps or drops whole rows and columns, so a
// stroke one pixel high, an edge cut off by the frame or a dithered row is what breaks first.
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/assets.hpp"

namespace {

class TurningArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        store_ = new qv::AssetStore;
        std::string error;
        ASSERT_TRUE(store_->load(QV_ASSET_DIR, error)) << error;
    }
    static void TearDownTestSuite() { delete store_; }
    static const qv::Image& art(const char* name) {
        const qv::Sprite* s = store_->sprite(name);
        if (!s || s->frames.empty()) throw std::runtime_error(std::string(name) + " was not baked");
        return s->frames[0];
    }

    static qv::AssetStore* store_;
};
qv::AssetStore* TurningArt::store_ = nullptr;

// The spin shows the back face with its height anywhere from nothing to four times: a row of a
// letter that stands alone in its column drops out first, and the word reads as other letters.
TEST_F(TurningArt, CoinBackHasNothingOnePixelHigh) {
    const qv::Image& img = art("Spr_Titles0");
    int drawn = 0;
    for (int x = 0; x < img.w; ++x)
        for (int y = 0; y < img.h;) {
            if (img.at(x, y).a == 0) {
                ++y;
                continue;
            }
            int run = 0;
            while (y < img.h && img.at(x, y).a > 0) ++run, ++y;
            EXPECT_GE(run, 2) << "column " << x << ", ending at row " << y;
            drawn += run;
        }
    EXPECT_GT(drawn, img.w * img.h / 10) << "the face is drawn";
}

// A gear turns at every angle: anything on its frame's edge is cut straight there and shows as a
// flat stripe sweeping round. The teeth end just inside the frame.
TEST_F(TurningArt, GearsStayClearOfTheirFrame) {
    for (const char* name : {"Spr_MachineGearLeft", "Spr_MachineGearRight"}) {
        const qv::Image& img = art(name);
        int nearest = img.w;
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x)
                if (img.at(x, y).a > 0) nearest = std::min({nearest, x, y, img.w - 1 - x, img.h - 1 - y});
        EXPECT_GE(nearest, 1) << name << " touches its frame";
        EXPECT_LE(nearest, 3) << name << ": the teeth reach out to the frame";
    }
}

// The shade lies still over the turning teeth: it fades by opacity, row after row, since dithered
// rows would stripe the teeth under it.
TEST_F(TurningArt, MachineShadeFadesWithoutStripes) {
    const qv::Image& img = art("Spr_MachineShade");
    for (int y = 0; y < img.h; ++y) {
        for (int x = 1; x < img.w; ++x) EXPECT_EQ(img.at(x, y).a, img.at(0, y).a) << "row " << y;
        if (y > 0) {
            EXPECT_LE(img.at(0, y).a, img.at(0, y - 1).a) << "row " << y;
        }
    }
    EXPECT_EQ(img.at(0, 0).a, 255);
    EXPECT_LT(img.at(0, img.h - 1).a, 64);
}

}  // namespace
