// Reduced shake also draws the phases' sway at a quarter, about the view it sways around; a
// placement that is not a sway (phase 1's close-ups) is drawn as it is.
#include <cmath>

#include "core/camera.hpp"
#include "early_phases_fixture.hpp"
#include "phase_two_fixture.hpp"

namespace quorvane::testing {
namespace {

// The centre of a view.
Point Centre(const qv::View& v) {
    return {v.x + v.w / 2, v.y + v.h / 2};
}

TEST_F(PhaseTwoBattle, ReducedSwayTurnsAndShiftsTheDrawnViewAQuarter) {
    game->drawingAids().reducedShake = true;
    RunTo(1100);  // the opening's last frames: swaying, no shake
    for (int f = 0; f < 60; ++f) {
        game->stepFrame();
        const qv::View &v = game->view(), &d = game->drawnView();
        EXPECT_DOUBLE_EQ(d.angle, v.angle / 4);
        EXPECT_NEAR(Centre(d).x - 320, (Centre(v).x - 320) / 4, 1e-9);
        EXPECT_NEAR(Centre(d).y - 240, (Centre(v).y - 240) / 4, 1e-9);
    }
    EXPECT_GT(std::fabs(game->view().angle), 0.1);  // it does turn
}

TEST_F(EarlyPhases, ReducedSwayLeavesACloseUpAsItIs) {
    game->drawingAids().reducedShake = true;
    Open(1);
    RunTo<Wave_P1>(4100);  // HESK close up: the wander is replaced
    const qv::View &v = game->view(), &d = game->drawnView();
    EXPECT_LT(v.w, 640);
    EXPECT_EQ(d.x, v.x);
    EXPECT_EQ(d.y, v.y);
    RunTo<Wave_P1>(4700);  // the wander again, a quarter of it drawn
    EXPECT_NEAR(Centre(game->drawnView()).x - 320, (Centre(game->view()).x - 320) / 4, 1e-9);
}

}  // namespace
}  // namespace quorvane::testing
