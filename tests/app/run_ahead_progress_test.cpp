// The bar a window shows while a practice runs the fight ahead: not for a run shorter than a
// blink, then how far it is; never on a headless run.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "../core/fixture.hpp"
#include "app/run_ahead_progress.hpp"
#include "runtime/game.hpp"

namespace quorvane {
namespace {

// A window as the game sees it, keeping what it is shown.
struct Window : qv::HeadlessPlatform {
    bool headless() const override { return shownIsHeadless; }
    void present(const qv::Image& frame) override { shown.push_back(frame); }
    bool shownIsHeadless = false;
    std::vector<qv::Image> shown;
};

bool Yellow(const qv::Rgba& p) {
    return p.r == 255 && p.g == 255 && p.b == 0;
}

TEST(RunAheadProgress, AWindowSeesTheBarOnlyAfterABlinkFilledAsFarAsTheRunIs) {
    Window window;
    qv::Game game(testing::BakedAssets(), window, 1);
    game.setRasterEnabled(false);
    RunAheadProgress progress(game, "Practice: Phase 2 - finale");
    progress.update(0.1);
    EXPECT_TRUE(window.shown.empty()) << "a run shorter than a blink shows nothing";
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    progress.update(0.5);
    ASSERT_EQ(window.shown.size(), 1u);
    const qv::Image& bar = window.shown[0];
    EXPECT_TRUE(Yellow(bar.px[size_t(260) * bar.w + 200]));
    EXPECT_TRUE(Yellow(bar.px[size_t(260) * bar.w + 310]));
    EXPECT_FALSE(Yellow(bar.px[size_t(260) * bar.w + 400])) << "the run is half way";
    EXPECT_FALSE(game.renderer().rasterEnabled()) << "the game's own drawing is left as it was";
}

TEST(RunAheadProgress, AHeadlessRunShowsNothing) {
    Window window;
    window.shownIsHeadless = true;
    qv::Game game(testing::BakedAssets(), window, 1);
    RunAheadProgress progress(game, "Practice: Phase 2 - finale");
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    progress.update(0.5);
    EXPECT_TRUE(window.shown.empty());
}

}  // namespace
}  // namespace quorvane
