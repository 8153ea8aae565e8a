// A frame of phase 2 while the sway turns the whole view, drawn with nearest sampling and with the
// smooth view: the box, the HUD and the buttons against their golden pictures.
#include <gtest/gtest.h>

#include <cmath>

#include "../core/fixture.hpp"
#include "../render/helpers.hpp"
#include "app/content.hpp"

namespace quorvane::testing {
namespace {

constexpr int kFrame = 2000;  // the view turned by 2.3 degrees, bones in the box

struct SwayedFrame : GameFixture, ::testing::WithParamInterface<bool> {
    void Install(qv::Game& g) override {
        std::string error;
        LaunchOptions options;
        options.practice = "p2";
        ASSERT_TRUE(installContent(g, options, error)) << error;
    }
};

TEST_P(SwayedFrame, MatchesItsGoldenPicture) {
    const bool smooth = GetParam();
    game->drawingAids().smoothView = smooth;
    game->setRasterEnabled(false);
    Steps(kFrame - 1);
    game->setRasterEnabled(true);
    Steps(1);
    ASSERT_GT(std::abs(game->drawnView().angle), 2.0)
        << "the view is not turned here: " << game->drawnView().angle;
    EXPECT_TRUE(qv::test::matchesGolden(qv::test::crop(game->renderer().frame(), 20, 240, 400, 240),
                                        smooth ? "swayed_frame_smooth" : "swayed_frame_nearest"));
}

INSTANTIATE_TEST_SUITE_P(Sampling, SwayedFrame, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return p.param ? "Smooth" : "Nearest";
                         });

}  // namespace
}  // namespace quorvane::testing
