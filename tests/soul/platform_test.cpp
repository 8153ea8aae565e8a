// Platforms: their motion, removal and masked drawing, and the gravity mode standing, pushed out
// and carried on them.
#include "soul_fixture.hpp"

namespace quorvane::testing {
namespace {

struct Platforms : SoulInArena {
    // What the factory does for a platform.
    Obj_Plateform* MakePlatform(double x, double y, double angle) {
        auto* p = game->create<Obj_Plateform>(x, y, Layer.Player);
        p->rotation = p->_angle = angle;
        return p;
    }
    // A platform under the soul, and the soul fallen onto it.
    Obj_Plateform* StandOnPlatform(const char* tag) {
        Obj_Plateform* p = MakePlatform(320, 340, 0);
        p->tag = tag;
        rec().Player.MoveTo(320, 310);
        StandOnEdge(0);
        return p;
    }
};

TEST_F(Platforms, ASoulFallsOntoAPlatformAndStandsOnItsTop) {
    StandOnPlatform("Purple");
    EXPECT_FALSE(soul->isjumping);
    // feet on the bar's top edge (y 340 - 3): pushed out of it, or stopped up to half a pixel
    // above it where the sensor first touched
    EXPECT_LE(soul->y + 8, 337);
    EXPECT_GE(soul->y + 8, 336.5);
    for (int i = 0; i < 20; ++i) {
        Steps(1);
        ASSERT_FALSE(soul->isjumping) << "frame " << i;
    }
}

TEST_F(Platforms, APixelAboveAPlatformIsNotStanding) {
    StandOnPlatform("Purple");
    soul->y -= 1;
    Steps(1);
    EXPECT_TRUE(soul->isjumping);
}

TEST_F(Platforms, AGreenPlatformCarriesTheSoulTwiceItsOwnMotion) {
    Obj_Plateform* p = StandOnPlatform("Green");
    p->xspeed = 2;
    Steps(1);
    double x0 = soul->x;
    Steps(3);
    EXPECT_NEAR(soul->x - x0, 12, 1e-9);
    EXPECT_EQ(p->frame, 1);
}

TEST_F(Platforms, APurplePlatformSlidesAwayUnderTheSoul) {
    Obj_Plateform* p = StandOnPlatform("Purple");
    p->xspeed = 2;
    double x0 = soul->x;
    Steps(3);
    EXPECT_EQ(soul->x, x0);
    EXPECT_FALSE(soul->isjumping);
    Steps(12);  // 30 pixels on, its end (20 from its centre) has passed the soul's feet
    EXPECT_TRUE(soul->isjumping);
}

TEST_F(Platforms, ARisingPlatformLiftsAStandingSoul) {
    Obj_Plateform* p = StandOnPlatform("Purple");
    p->yspeed = -1;
    Steps(10);
    // the platform moves after the soul's push-out, so the feet are one frame's rise inside it
    EXPECT_NEAR(soul->y + 8, 328, 0.1);
    EXPECT_FALSE(soul->isjumping);
}

TEST_F(Platforms, WithGravityLeftTheSoulLandsAgainstAVerticalPlatformsRightFace) {
    MakePlatform(300, 320, 90);  // x 297 .. 303 when upright
    rec().Player.MoveTo(340, 320);
    StandOnEdge(270);
    EXPECT_FALSE(soul->isjumping);
    EXPECT_GE(soul->x - 8, 303);
    EXPECT_LE(soul->x - 8, 303.5);
}

TEST_F(Platforms, APlatformMovesByItsSpeedAndIsRemovedAtTheAreaEdge) {
    Obj_Plateform* p = MakePlatform(900, 320, 0);
    int id = p->id();
    p->xspeed = 3;
    Steps(13);
    ASSERT_NE(game->find(id), nullptr);
    EXPECT_EQ(p->x, 939);
    Steps(1);
    EXPECT_EQ(game->find(id), nullptr);
}

TEST_F(Platforms, RemoveTimeAndTheEndOfTheTurn) {
    Obj_Plateform* p = MakePlatform(320, 320, 0);
    int id = p->id();
    p->RemoveTime = 5;
    rec().State = PlayState::Decision;  // platforms outlive the attack turn
    Steps(4);
    ASSERT_NE(game->find(id), nullptr);
    Steps(1);
    EXPECT_EQ(game->find(id), nullptr);
}

TEST_F(Platforms, WobblesOffsetThePathAndCountForTheCarry) {
    Obj_Plateform* p = StandOnPlatform("Green");
    p->SetMovement(1, 0.1, 10);
    double x0 = soul->x, px0 = p->x;
    Steps(1);
    EXPECT_NEAR(soul->x - x0, 2 * (p->x - px0), 1e-9);
    EXPECT_NE(p->x, px0);
}

}  // namespace
}  // namespace quorvane::testing
