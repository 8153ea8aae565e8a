// The battle backdrop: its clamps, its spawning and what it draws.
#include <gtest/gtest.h>

#include "../content_fixture.hpp"
#include "waves/backdrop.hpp"
#include "waves/backdrop_pieces.hpp"

namespace quorvane {
namespace {

// Runs the battle backdrop alone in an emptied room and checks it by its fields, by single pixels
// of the finished frame and by counts of the pieces it spawns. Tests set switches on the shared bg
// pointer and then call Steps, since clamping, spawning and drawing show only after a frame has
// run.
struct Backdrop : testing::ContentFixture {
    Obj_BG* bg = nullptr;
    void SetUp() override {
        ContentFixture::SetUp();
        game->startRoom(game->roomIndex("Room_GameOver"));  // a room with nothing else in it
        // Must come after the room starts and before the backdrop is created, or the room's own
        // objects would stay, or the backdrop itself would go.
        game->destroyAll();
        CreateBackdrop();
        bg = CurrentBackdrop();
        ASSERT_TRUE(bg);
    }
    qv::Rgba PixelAt(int x, int y) { return game->renderer().frame().at(x, y); }
};

TEST_F(Backdrop, MachineAlphaIsClampedBeforeTheSameFramesDrawing) {
    bg->DtmAlpha = 3;
    Steps(1);
    EXPECT_EQ(bg->DtmAlpha, 1);
    bg->DtmAlpha = -2;
    Steps(1);
    EXPECT_EQ(bg->DtmAlpha, 0);
}

TEST_F(Backdrop, MachineTwoDrawsItsEyeExactlyWhileTheFlagIsSet) {
    bg->DtmC = 2;
    Timer = 0;
    // Timer is read after the step, so the probe follows the eye's bobbing: at Timer 1, 5 *
    // sin(1.025) is about 4.27, cut to 4, giving row 84.
    auto eyeLit = [&] {
        Steps(1);
        qv::Rgba p = PixelAt(326, 80 + int(5 * std::sin(0.025 * Timer + 1)));  // beside the pupil
        return p.r > 150 && p.g < 120;                                         // the red of the eye
    };
    EXPECT_FALSE(eyeLit());
    bg->DtmEye = true;
    EXPECT_TRUE(eyeLit());
    bg->DtmC = 3;  // no such machine: nothing at all
    EXPECT_FALSE(eyeLit());
}

TEST_F(Backdrop, GradientAboveOneDrawsOpaqueAndZeroDrawsNothing) {
    bg->DrawDtm = false;
    bg->Grad2 = true;
    bg->Grad2c = Colors::Red;
    bg->Grad2alpha = 5;
    Steps(1);
    qv::Rgba strong = PixelAt(320, 479);
    EXPECT_GT(strong.r, 150);
    EXPECT_EQ(strong.g, 0);
    bg->Grad2alpha = 0;
    Steps(1);
    EXPECT_EQ(PixelAt(320, 479).r, 0);
    EXPECT_TRUE(bg->Grad2) << "still switched on";
}

// Only streaks at exactly y 495 are measured. The very low starting value makes the lower bound
// fail if none was ever seen there.
TEST_F(Backdrop, StreaksStartLeftOf540AndFadeOut) {
    bg->P05 = true;
    double rightmost = -1e9;
    for (int i = 0; i < 2000; ++i) {
        Steps(1);
        game->each<Obj_P05>([&](Obj_P05& s) {
            if (s.y == 500 - 5) rightmost = std::max(rightmost, s.x);
        });
    }
    EXPECT_LE(rightmost, 540);
    EXPECT_GT(rightmost, 400) << "the whole range is used";
    bg->P05 = false;
    Steps(200);
    EXPECT_EQ(game->count<Obj_P05>(), 0) << "every streak ends by itself";
}

// The last count follows without a step, so removal must show at once.
TEST_F(Backdrop, DriftingPiecesOutliveTheSwitchUntilRemoved) {
    bg->P2 = true;
    Steps(40);
    int alive = game->count<Obj_P2_3>();
    EXPECT_EQ(alive, 4);
    bg->P2 = false;
    Steps(5);
    EXPECT_EQ(game->count<Obj_P2_3>(), alive);
    RemoveDriftingPieces();
    EXPECT_EQ(game->count<Obj_P2_3>(), 0);
}

}  // namespace
}  // namespace quorvane
