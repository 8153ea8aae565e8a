#include <gtest/gtest.h>

#include "platform/frame_pacer.hpp"
#include "platform/letterbox.hpp"

namespace qv {
namespace {

constexpr double kP = 1.0 / 60;

TEST(FramePacer, KeepsTheScheduleFromTheStartSoWaitsNeverDrift) {
    FramePacer p(kP, 3, 0);
    p.start(10.0);
    // Every wait overshoots by a fifth of a frame; the deadlines stay on the grid anyway.
    for (int i = 0; i < 600; ++i) {
        double deadline = p.nextTime();
        EXPECT_NEAR(deadline, 10.0 + i * kP, 1e-9);
        EXPECT_EQ(p.take(deadline + kP / 5), 1);
    }
}

TEST(FramePacer, CatchesUpAFewStepsThenDropsTheBacklog) {
    struct Case {
        double late;  // frames behind when the loop comes back
        int steps;
        double nextIn;  // frames from the start until the following deadline
    };
    for (Case c : {Case{1.5, 2, 2}, Case{2.0, 3, 3}, Case{2.9, 3, 3}, Case{40.0, 3, 41}}) {
        FramePacer p(kP, 3, 0);
        p.start(0);
        EXPECT_EQ(p.take(c.late * kP), c.steps) << c.late;
        EXPECT_NEAR(p.nextTime(), c.nextIn * kP, 1e-9) << c.late;
    }
}

TEST(FramePacer, EarlyCallStillStepsOnceAndPushesTheDeadline) {
    FramePacer p(kP, 3, 0);
    p.start(0);
    EXPECT_EQ(p.take(0), 1);
    EXPECT_EQ(p.take(0), 1);  // a caller that did not wait
    EXPECT_NEAR(p.nextTime(), 2 * kP, 1e-9);
}

TEST(FramePacer, VsyncSlackAbsorbsDisplayJitter) {
    FramePacer p(kP, 3, kP / 2);
    p.start(0);
    // vblanks a little early or late still give one step each
    double jitter[] = {0, -0.3, 0.3, -0.45, 0.45, 0.1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(p.take((i + jitter[i]) * kP), 1) << i;
    EXPECT_EQ(p.take(7.6 * kP), 2);  // a missed vblank is made up
}

TEST(Letterbox, FitsTheLargestWholeScaleCentred) {
    struct Case {
        int w, h;
        PortRect want;
    };
    for (Case c : {Case{640, 480, {0, 0, 640, 480}}, Case{1280, 960, {0, 0, 1280, 960}},
                   Case{1920, 1080, {320, 60, 1280, 960}}, Case{2560, 1440, {320, 0, 1920, 1440}},
                   Case{1366, 768, {363, 144, 640, 480}}, Case{320, 480, {0, 120, 320, 240}}}) {
        PortRect r = letterbox(c.w, c.h, 640, 480);
        EXPECT_EQ(r.x, c.want.x) << c.w << "x" << c.h;
        EXPECT_EQ(r.y, c.want.y) << c.w << "x" << c.h;
        EXPECT_EQ(r.w, c.want.w) << c.w << "x" << c.h;
        EXPECT_EQ(r.h, c.want.h) << c.w << "x" << c.h;
    }
}

TEST(Letterbox, WindowPositionsMapToPortPixelsAndClampOnTheBars) {
    PortRect r = letterbox(1920, 1080, 640, 480);  // 2x at (320, 60)
    struct Case {
        double wx, wy, px, py;
    };
    for (Case c : {Case{320, 60, 0, 0}, Case{321, 61, 0.5, 0.5}, Case{960, 540, 320, 240},
                   Case{1600, 1020, 640, 480}, Case{0, 0, 0, 0}, Case{1919, 1079, 640, 480}}) {
        double px, py;
        windowToPort(r, 640, 480, c.wx, c.wy, px, py);
        EXPECT_DOUBLE_EQ(px, c.px) << c.wx;
        EXPECT_DOUBLE_EQ(py, c.py) << c.wy;
    }
}

TEST(WindowScale, TheLargestThatFitsTheDesktopUpToTheOneAskedFor) {
    struct Case {
        int wanted, deskW, deskH, scale;
    } cases[] = {
        {8, 1024, 768, 1},   // 8 asked, only 1 fits
        {8, 1920, 1080, 2},  // 1080 - 32 leaves room for two port heights
        {3, 3840, 2160, 3},  // fits as asked
        {8, 3840, 2160, 4},  // 4 x 480 + 32 <= 2160
        {2, 800, 600, 1},    // the default 2 falls back to 1
        {2, 320, 240, 1},    // smaller than the port: still 1
        {1, 1280, 1024, 1},  // never above the one asked for
        {4, 2560, 1472, 3},  // 4 fit across, 3 down (3 x 480 + 32 = 1472): the height decides
    };
    for (const Case& c : cases)
        EXPECT_EQ(fittingScale(c.wanted, c.deskW, c.deskH, 640, 480, 32), c.scale)
            << c.wanted << " on " << c.deskW << " x " << c.deskH;
}

}  // namespace
}  // namespace qv
