// Reduced shake: the drawn view keeps a quarter of the camera's shake; the view the game's logic
// sees, and dumps, shakes as before.
#include <algorithm>
#include <cmath>

#include "fixture.hpp"

namespace quorvane::testing {
namespace {

struct ReducedShake : GameFixture {
    struct Reach {
        double view = 0, drawn = 0;  // the largest offset from the wanted corner
    };
    // A shake of amplitude 5 for 30 frames, from rest.
    Reach Shake(bool reduced) {
        KeepOnlyDriver();  // the title sequence moves the camera
        game->drawingAids().reducedShake = reduced;
        Camera_MoveTo(0, 0);
        Camera_Shake(5, 5, 30);
        Reach r;
        for (int f = 0; f < 30; ++f) {
            game->stepFrame();
            const qv::View &v = game->view(), &d = game->drawnView();
            r.view = std::max({r.view, std::fabs(v.x), std::fabs(v.y)});
            r.drawn = std::max({r.drawn, std::fabs(d.x), std::fabs(d.y)});
            EXPECT_EQ(d.w, v.w);
            EXPECT_EQ(d.angle, v.angle);
            if (!reduced) {
                EXPECT_TRUE(d.x == v.x && d.y == v.y);
            }
        }
        return r;
    }
};

TEST_F(ReducedShake, WithoutTheAidTheFrameIsDrawnThroughTheViewItself) {
    Reach r = Shake(false);
    EXPECT_GE(r.view, 4);
    EXPECT_EQ(r.drawn, r.view);
}

TEST_F(ReducedShake, WithTheAidTheDrawnViewMovesAQuarterInWholePixels) {
    Reach r = Shake(true);
    EXPECT_GE(r.view, 4);   // the game's own view shakes as ever
    EXPECT_EQ(r.drawn, 1);  // 5 / 4, rounded
}

}  // namespace
}  // namespace quorvane::testing
