// The arena: its size easing and operations, and the walls that keep the soul's neighbourhood
// inside the box during attack turns (and only then).
#include <cmath>
#include <numbers>

#include "soul_fixture.hpp"

namespace quorvane::testing {
namespace {

using qv::Key;

struct Containment : SoulInArena {
    // The soul's 16 x 16 square within the axis-aligned box; the square may rest on an edge line,
    // where the slab no longer overlaps it (the last push can end a rounding error beyond).
    bool SquareInside() const {
        constexpr double e = 1e-6;
        return soul->x - 8 >= Left() - e && soul->x + 8 <= Right() + e && soul->y - 8 >= Top() - e &&
               soul->y + 8 <= Bottom() + e;
    }
};

TEST_F(Containment, ASoulPastAnEdgeOrCornerIsBackInsideByTheEndOfThatFrame) {
    struct Case {
        const char* name;
        double dx, dy;  // past the edges the soul's square would touch from the centre
    };
    const Case cases[] = {{"5 past the right edge", 5, 0},
                          {"3 past the top", 0, -3},
                          {"15 past the left (a slam)", -15, 0},
                          {"past the bottom-left corner", -4, 6},
                          {"past the top-right corner", 2.5, -7}};
    for (const Case& c : cases) {
        double x = c.dx > 0 ? Right() - 8 + c.dx : c.dx < 0 ? Left() + 8 + c.dx : 320;
        double y = c.dy > 0 ? Bottom() - 8 + c.dy : c.dy < 0 ? Top() + 8 + c.dy : 320;
        rec().Player.MoveTo(x, y);
        Steps(1);
        EXPECT_TRUE(SquareInside()) << c.name;
        // pushed straight back, no further than one push step inside
        double wantX = c.dx > 0 ? Right() - 8 : c.dx < 0 ? Left() + 8 : x;
        double wantY = c.dy > 0 ? Bottom() - 8 : c.dy < 0 ? Top() + 8 : y;
        EXPECT_NEAR(soul->x, wantX, 0.1) << c.name;
        EXPECT_NEAR(soul->y, wantY, 0.1) << c.name;
    }
}

TEST_F(Containment, HoldingAnArrowAgainstAWallNeverLeavesTheBox) {
    Hold(Key::Right);
    Hold(Key::Down);
    for (int i = 0; i < 120; ++i) {
        Steps(1);
        ASSERT_TRUE(SquareInside()) << "frame " << i;
    }
    EXPECT_NEAR(soul->x + 8, Right(), 0.1);
    EXPECT_NEAR(soul->y + 8, Bottom(), 0.1);
}

TEST_F(Containment, ARotatedBoxPushesAlongItsTurnedNormal) {
    arena->rotation = 45;
    arena->ResizeImmediate(200, 200);
    Steps(1);
    // the centre on the turned right edge, whose normal points up and right
    double n = std::sqrt(0.5);
    double x0 = 320 + 100 * n, y0 = 320 - 100 * n;
    rec().Player.MoveTo(x0, y0);
    Steps(1);
    EXPECT_FALSE(SoulIsOut(soul->x, soul->y));
    double moved = std::hypot(soul->x - x0, soul->y - y0);
    EXPECT_GT(moved, 0.1);
    EXPECT_NEAR((soul->x - x0) / moved, -n, 1e-6) << "back along the inward normal";
    EXPECT_NEAR((soul->y - y0) / moved, n, 1e-6);
}

TEST_F(Containment, ABoxShrinkingAroundAMovingSoulKeepsItIn) {
    rec().Player.MoveTo(Right() - 9, Bottom() - 9);
    arena->Resize(60, 40);
    Hold(Key::Right);
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        ASSERT_TRUE(SquareInside()) << "frame " << i;
    }
}

TEST_F(Containment, OutsideAttackTurnsNothingIsPushed) {
    rec().State = PlayState::Dialogue;  // the soul keeps its place there (hidden)
    rec().Player.MoveTo(Right() + 20, 320);
    Steps(3);
    EXPECT_EQ(soul->x, Right() + 20);
}

TEST_F(Containment, TheBoxOpensFromNothingWithoutPushingTheSoulAtItsCentre) {
    arena->xscale = 0;
    arena->Resize(155, 125);  // what the start of the first attack turn asks
    Steps(1);
    EXPECT_NEAR(arena->xscale, 19.375, 1e-9);
    EXPECT_EQ(soul->x, 320);
    EXPECT_EQ(soul->y, 320);
}

TEST_F(Containment, ResizeEasesByAnEighthAndResizeImmediateActsAtOnce) {
    arena->ResizeImmediate(155, 125);
    arena->Resize(560, 125);
    Steps(44);
    EXPECT_GT(560 - arena->xscale, 1);
    Steps(1);
    EXPECT_LT(560 - arena->xscale, 1);
    arena->ResizeImmediate(80, 90);
    EXPECT_EQ(arena->xscale, 80);
    EXPECT_EQ(arena->toyscale, 90);
}

TEST_F(Containment, BetweenTurnsTheBoxDriftsBackToTheCentreAndUpright) {
    arena->MoveTo(400, 300);
    arena->Move(-20, 0);
    arena->rotation = 30;
    EXPECT_EQ(arena->x, 380);
    rec().State = PlayState::Decision;
    Steps(1);
    EXPECT_NEAR(arena->x, 380 - 6, 1e-9);
    EXPECT_NEAR(arena->rotation, 27, 1e-9);
    Steps(200);
    EXPECT_NEAR(arena->x, 320, 1e-6);
    EXPECT_NEAR(arena->y, 320, 1e-6);
}

TEST_F(Containment, TheInteriorAndBorderFollowTheBox) {
    arena->MoveTo(300, 310);
    Steps(1);
    auto* interior = game->find<Obj_Arena_MainCollision>(arena->Collision);
    auto* border = game->find(arena->BackGround);
    ASSERT_NE(interior, nullptr);
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(interior->xscale, 100);
    EXPECT_EQ(interior->yscale, 60);
    EXPECT_EQ(border->xscale, 105);
    EXPECT_EQ(border->x, 300);
    EXPECT_EQ(border->depth, 251);
    EXPECT_FALSE(interior->visible);
}

}  // namespace
}  // namespace quorvane::testing
