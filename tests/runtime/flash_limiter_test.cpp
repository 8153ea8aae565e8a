/*
 * Feeds made-up frames to a FlashLimiter one by one and checks how bright they come out. apply
 * changes the frame in place and returns the mean luminance it now has, from 0 for black to 1 for
 * white. The result depends on the frames that went before, so each test starts with its own
 * limiter and builds a new image wherever it needs an undimmed one. The limits come from the
 * limiter's own constants, with small tolerances because pixels hold whole steps.
 */
#include "runtime/flash_limiter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../flashes.hpp"

namespace qv {
namespace {

using quorvane::testing::MostFlashesInASecond;

Image Flat(uint8_t v) {
    return Image(64, 48, Rgba{v, v, v, 255});
}

// A black frame with a white square of the given side in its top-left corner.
Image Square(int side) {
    Image im = Flat(0);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) im.at(x, y) = Rgba{255, 255, 255, 255};
    return im;
}

TEST(FlashLimiter, StrobingWhiteBecomesAtMostThreeFlashesASecondUnderTheCap) {
    FlashLimiter limiter;
    std::vector<double> raw, shown;
    for (int f = 0; f < 240; ++f) {
        // Two white frames, then two black ones: a flash every 4 frames, which is 15 a second at
        // 60 frames a second. The 240 frames last four seconds.
        Image frame = Flat(f % 4 < 2 ? 255 : 0);  // 15 flashes a second
        raw.push_back(MeanLuminance(frame));
        shown.push_back(limiter.apply(frame));
        EXPECT_NEAR(MeanLuminance(frame), shown.back(), 1e-9);
    }
    EXPECT_EQ(MostFlashesInASecond(raw), 15);
    EXPECT_LE(MostFlashesInASecond(shown), 3);
    EXPECT_LE(*std::max_element(shown.begin(), shown.end()), FlashLimiter::kCap);
    // Starts at 1 because the first frame has no earlier one to be measured against.
    for (size_t f = 1; f < shown.size(); ++f)
        EXPECT_LE(std::abs(shown[f] - shown[f - 1]), FlashLimiter::kStep + 1e-3) << "frame " << f;
}

TEST(FlashLimiter, ADarkSteadyFrameIsLeftAsItIs) {
    FlashLimiter limiter;
    Image first = Square(10), frame = first;
    // The same image goes through three times, so even a slight dimming would add up and show in
    // the pixel comparison.
    for (int f = 0; f < 3; ++f) limiter.apply(frame);
    EXPECT_EQ(frame.px, first.px);
}

TEST(FlashLimiter, AWhiteOutIsDimmedButWhatIsInItStaysVisible) {
    FlashLimiter limiter;
    Image dark = Flat(0);
    // The black frame gives the limiter a level to start from. The white one after it may then
    // rise by only one kStep.
    limiter.apply(dark);
    Image white = Flat(255);
    for (int y = 20; y < 30; ++y)
        for (int x = 20; x < 30; ++x) white.at(x, y) = Rgba{0, 0, 0, 255};  // a dark piece in the white
    EXPECT_NEAR(limiter.apply(white), FlashLimiter::kStep, 2e-3);
    EXPECT_LT(white.at(25, 25).r, white.at(5, 5).r);
    EXPECT_GT(white.at(5, 5).r, 0);
}

TEST(FlashLimiter, TheEndOfAWhiteOutFadesInsteadOfCutting) {
    FlashLimiter limiter;
    // Long enough for the shown level to climb to kCap, which the expected value below counts on.
    // The black frame is then lifted so that it lands one step lower.
    for (int f = 0; f < 40; ++f) {
        Image white = Flat(255);
        limiter.apply(white);
    }
    Image black = Flat(0);
    EXPECT_NEAR(limiter.apply(black), FlashLimiter::kCap - FlashLimiter::kStep, 2e-3);
    EXPECT_GT(black.at(0, 0).r, 0);
}

TEST(FlashLimiter, ABrightSceneIsCappedOnlyAsLongAsAWhiteOutLasts) {
    FlashLimiter limiter;
    std::vector<double> shown;
    for (int f = 0; f < 300; ++f) {
        Image white = Flat(255);
        shown.push_back(limiter.apply(white));
    }
    // The 300 frames have to outlast kWhiteOutFrames by enough for the level to climb from the cap
    // to full white.
    for (int f = 0; f < FlashLimiter::kWhiteOutFrames; ++f) EXPECT_LE(shown[f], FlashLimiter::kCap) << f;
    EXPECT_EQ(shown.back(), 1);  // then it comes through at the limiter's pace
}

TEST(FlashLimiter, AfterForgettingTheNextFrameIsOnlyCapped) {
    FlashLimiter limiter;
    Image dark = Flat(0);
    limiter.apply(dark);
    // Without this the white frame would be held to one step above black, as in the white-out
    // test.
    limiter.forget();
    Image white = Flat(255);
    EXPECT_NEAR(limiter.apply(white), FlashLimiter::kCap, 5e-3);  // a flat grey moves in whole steps
}

}  // namespace
}  // namespace qv
