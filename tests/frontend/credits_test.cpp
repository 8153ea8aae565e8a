// The credits page: its visibility counter, what it draws and the mouse slider.
#include "frontend_fixture.hpp"

namespace quorvane::testing {
namespace {

struct Credits : FrontendFixture {
    void Mouse(double x, double y, bool held) {
        game->input().setMouse(x, y);
        game->input().setMouseButton(held);
    }
    void Close() { Press(qv::Key::X); }
    // One frame with its picture drawn (the rest skip rasterising, which is slow under sanitizers).
    void DrawnStep() {
        game->setRasterEnabled(true);
        Steps(1);
        game->setRasterEnabled(false);
    }
    // The knob is a red heart on the white track at y 440.
    bool KnobShownAt(int x) {
        const qv::Rgba& p = game->renderer().frame().at(x, 440);
        return p.r > 200 && p.g < 60 && p.b < 60;
    }
};

TEST_F(Credits, TheCounterRisesOneAFrameWhileOpenAndFallsTwoAfterClosing) {
    OpenCredits();
    Steps(59);
    EXPECT_EQ(drawer()->timer, 60);
    Steps(40);
    EXPECT_EQ(drawer()->timer, 90);
    Close();  // the closing frame still counts up
    EXPECT_EQ(drawer()->timer, 90);
    Steps(1);
    EXPECT_EQ(drawer()->timer, 88);
    Steps(44);
    EXPECT_EQ(drawer()->timer, 0);
}

TEST_F(Credits, ThePageShowsOnlyAfterSixtyFramesOpen) {
    game->setRasterEnabled(true);
    OpenCredits();
    Steps(58);
    EXPECT_FALSE(KnobShownAt(60));  // counter 59
    Steps(30);
    EXPECT_TRUE(KnobShownAt(60));  // counter 89: fully faded in, knob at the left end
}

TEST_F(Credits, ClosingWithinTheFirstSixtyFramesShowsNothingAtAll) {
    OpenCredits();
    Steps(40);
    Close();
    for (int i = 0; i < 40; ++i) {
        DrawnStep();
        ASSERT_FALSE(KnobShownAt(60)) << i;
        ASSERT_LT(drawer()->timer, 60);
    }
}

struct Drag {
    double mouseX, mouseY;
    bool held;
    double knob;
};

// The view has eased back to the whole screen only to within a thousandth of a pixel, so the
// mouse is read a hair off the port pixel: the cases stay half a pixel from the band's edges.
TEST_F(Credits, DraggingInTheBandMovesTheKnobWithinTheTrack) {
    const Drag drags[] = {
        {300, 440, true, 300},  {300, 424.5, true, 300}, {300, 455.5, true, 300}, {300, 423.5, true, 60},
        {300, 456.5, true, 60}, {300, 440, false, 60},   {10, 440, true, 60},     {630, 440, true, 580},
    };
    for (const Drag& d : drags) {
        SetUp();
        OpenCredits();
        Mouse(d.mouseX, d.mouseY, d.held);
        Steps(1);
        EXPECT_NEAR(drawer()->_x, d.knob, 0.01) << d.mouseX << "," << d.mouseY << (d.held ? " held" : "");
    }
}

TEST_F(Credits, TheSliderScrollsThePageAndBringsTheDogIn) {
    OpenCredits();
    Steps(60);
    Mouse(580, 440, true);
    Steps(29);
    Mouse(580, 440, false);
    DrawnStep();
    EXPECT_NEAR(drawer()->_x, 580, 0.01);
    EXPECT_TRUE(KnobShownAt(580));
    // the dog stands at 860 - 580 = 280; its fur is orange, nothing else on the page is
    const qv::Rgba& fur = game->renderer().frame().at(280, 200);
    EXPECT_GT(fur.r, 150);
    EXPECT_GT(fur.g, 80);
    EXPECT_LT(fur.b, 140);
}

TEST_F(Credits, TheMouseMovesNothingWhileTheCreditsAreClosedAndTheKnobStaysPut) {
    OpenCredits();
    Mouse(400, 440, true);
    Steps(1);
    Mouse(400, 440, false);
    Close();
    Mouse(200, 440, true);
    Steps(20);
    EXPECT_NEAR(drawer()->_x, 400, 0.01);
    Mouse(200, 440, false);
    Press(qv::Key::Z);  // the choice is still Credits
    EXPECT_EQ(menu()->State, TitlePage::Credits);
    EXPECT_NEAR(drawer()->_x, 400, 0.01);
}

}  // namespace
}  // namespace quorvane::testing
