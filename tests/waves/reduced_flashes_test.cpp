// The phases' white flashes with and without reduced flashes, measured on the drawn frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../content_fixture.hpp"
#include "../flashes.hpp"
#include "core/globals.hpp"
#include "runtime/flash_limiter.hpp"
#include "runtime/game.hpp"
#include "waves/wave_base.hpp"

namespace quorvane::testing {
namespace {

struct FlashCase {
    const char* name;
    int wave;      // the wave counter the battle opens with: 1 phase 1, 4 phase 2
    int from, to;  // the controller's frames watched
};
void PrintTo(const FlashCase& c, std::ostream* os) {
    *os << c.name;
}

const FlashCase kFlashes[] = {
    {"Phase1Flash", 1, 2450, 2620},    // five frames of rising white at 2495, then a slow fade
    {"Phase2WhiteOut", 3, 940, 1060},  // the white-out before the sway, held to 990
};

struct ReducedFlashes : ContentFixture, ::testing::WithParamInterface<FlashCase> {
    // The mean luminance of every frame drawn while the controller runs from .from to .to.
    std::vector<double> Watch(bool reduced) {
        const FlashCase& c = GetParam();
        game->drawingAids().reducedFlashes = reduced;
        game->setRasterEnabled(false);
        rec().Debug = true;  // the soul stands still: keep it alive
        rec().Wave = c.wave;
        game->startRoom(game->roomIndex("Room_Battle"));
        auto timer = [&] { return game->first<WaveBase>() ? game->first<WaveBase>()->timer : -1; };
        while (timer() < c.from) {
            game->stepFrame();
            if (game->frameNumber() > 20000) return {};
        }
        game->setRasterEnabled(true);
        std::vector<double> shown;
        while (timer() >= 0 && timer() < c.to) {
            game->stepFrame();
            shown.push_back(qv::MeanLuminance(game->renderer().frame()));
        }
        return shown;
    }
};

TEST_P(ReducedFlashes, WithoutTheAidTheFlashGoesPastTheCap) {
    std::vector<double> shown = Watch(false);
    ASSERT_FALSE(shown.empty());
    EXPECT_GT(*std::max_element(shown.begin(), shown.end()), 0.9);
}

TEST_P(ReducedFlashes, WithTheAidItStaysUnderTheCapAndChangesSlowly) {
    std::vector<double> shown = Watch(true);
    ASSERT_FALSE(shown.empty());
    EXPECT_LE(*std::max_element(shown.begin(), shown.end()), qv::FlashLimiter::kCap);
    EXPECT_GT(*std::max_element(shown.begin(), shown.end()), qv::FlashLimiter::kCap - 0.05);  // still seen
    for (size_t f = 1; f < shown.size(); ++f)
        EXPECT_LE(std::abs(shown[f] - shown[f - 1]), qv::FlashLimiter::kStep + 1e-3) << "frame " << f;
    EXPECT_LE(MostFlashesInASecond(shown), 3);
}

INSTANTIATE_TEST_SUITE_P(Phases, ReducedFlashes, ::testing::ValuesIn(kFlashes),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quorvane::testing
