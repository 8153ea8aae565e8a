// The emblem's ring of digits: which digit stands where, how they fly in, settle and turn, and
// that they are drawn in their violet where they stand.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "../core/fixture.hpp"
#include "core/angles.hpp"
#include "runtime/game.hpp"
#include "waves/p15/zenk_idx.hpp"

namespace quorvane {
namespace {

// Every test starts from a fresh emblem centred on (320, 120) in an otherwise empty room, with no
// frame stepped yet. The tests below measure angles from that same point, so a change here must be
// made there too.
struct Emblem : testing::GameFixture {
    Obj_ZenkIdx* emblem = nullptr;
    void SetUp() override {
        GameFixture::SetUp();
        game->startRoom(game->addRoom({"Room_EmblemTest", [](qv::Game&) {}}));
        emblem = game->create<Obj_ZenkIdx>(320, 120, 49);
    }
};

TEST_F(Emblem, ZerosStandAtTheirPlacesAndOnesEverywhereElse) {
    const std::set<int> zeros{3, 10, 13, 14, 15, 16, 17, 18, 20, 24, 25, 26, 27, 28, 29, 30, 33};
    for (int i = 1; i <= Obj_ZenkIdx::kDigits; ++i)
        EXPECT_EQ(Obj_ZenkIdx::Digit(i), zeros.count(i) ? U'0' : U'1') << "digit " << i;
}

TEST_F(Emblem, OneMoreDigitTurnsInwardEveryFrame) {
    ASSERT_EQ(emblem->radius.size(), 36u);
    for (double r : emblem->radius) EXPECT_EQ(r, Obj_ZenkIdx::kFar);
    // Digit i is pushed ever further out until the clock reaches i, then heads for the ring.
    for (int frame = 1; frame <= Obj_ZenkIdx::kDigits; ++frame) {
        // A copy, because stepFrame changes radius in place and each digit is compared with its
        // own distance one frame earlier.
        const std::vector<double> before = emblem->radius;
        game->stepFrame();
        ASSERT_EQ(emblem->timer, frame);
        // Digit i lives at index i - 1. At frame 5, digits 1 to 5 must have come closer, while the
        // rest must still be at kFar or beyond.
        for (int i = 1; i <= Obj_ZenkIdx::kDigits; ++i) {
            const double r = emblem->radius[size_t(i - 1)];
            if (i <= frame)
                EXPECT_LT(r, before[size_t(i - 1)]) << "digit " << i << " at frame " << frame;
            else
                EXPECT_GE(r, Obj_ZenkIdx::kFar) << "digit " << i << " at frame " << frame;
        }
    }
}

TEST_F(Emblem, SettlesAtARadiusOfAboutTwoHundredThatBreathes) {
    // By now the last digit has long turned inward, so its flight does not widen the range
    // measured below.
    Steps(240);
    double low = 1e9, high = -1e9;
    for (int k = 0; k < 210; ++k) {  // one breath is some 209 frames
        game->stepFrame();
        for (double r : emblem->radius) {
            low = std::min(low, r);
            high = std::max(high, r);
        }
    }
    EXPECT_NEAR(low, 198, 0.5);
    EXPECT_NEAR(high, 202, 0.5);
}

TEST_F(Emblem, TurnsCounterClockwiseByOneDegreeAFrame) {
    Steps(200);
    for (int i : {1, 9, 18, 36}) {
        const Point before = emblem->At(i);
        game->stepFrame();
        const Point after = emblem->At(i);
        // Screen y grows downwards, so it is negated to make counter-clockwise angles grow.
        const double was = std::atan2(-(before.y - 120), before.x - 320) / kDegToRad;
        const double now = std::atan2(-(after.y - 120), after.x - 320) / kDegToRad;
        // atan2 jumps from 180 to -180 degrees: a step from 179.5 to -179.5 gives -359, which
        // wraps to 1.
        EXPECT_NEAR(Wrap360(now - was), 1, 1e-9) << "digit " << i;
        EXPECT_NEAR(Wrap360(now), Wrap360(10 * i + emblem->timer), 1e-9) << "digit " << i;
    }
}

TEST_F(Emblem, EachDigitIsDrawnInVioletWhereItStands) {
    Steps(240);
    const qv::Image& frame = game->renderer().frame();
    int seen = 0;
    for (int i = 1; i <= Obj_ZenkIdx::kDigits; ++i) {
        const Point p = emblem->At(i);
        // The ring reaches above the picture. The margin of 10 also keeps the search of 6 pixels
        // each way below inside the frame.
        if (p.x < 10 || p.x > 630 || p.y < 10 || p.y > 470) continue;  // off the picture
        ++seen;
        bool violet = false;
        // One violet pixel nearby is enough, since the exact centre of a digit may be blank, as in
        // a 0.
        for (int dy = -6; dy <= 6 && !violet; ++dy)
            for (int dx = -6; dx <= 6 && !violet; ++dx) {
                const qv::Rgba c = frame.at(int(p.x) + dx, int(p.y) + dy);
                violet = c.r == 146 && c.g == 0 && c.b == 228;
            }
        EXPECT_TRUE(violet) << "digit " << i << " at " << p.x << ", " << p.y;
    }
    // Without this the test would pass even if every digit were skipped as off the picture.
    EXPECT_GT(seen, 10);
}

}  // namespace
}  // namespace quorvane
