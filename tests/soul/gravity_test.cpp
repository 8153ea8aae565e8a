// The blue mode: walking and jumping for each gravity direction, short jumps, slams and landing,
// and being grounded held against an edge but not a pixel away from it.
#include "core/camera.hpp"
#include "soul_fixture.hpp"

namespace quorvane::testing {
namespace {

using qv::Key;

// Drives the main soul in blue mode and measures its motion against the box edge that gravity
// points at. Gap and AwayFromEdge turn a gravity angle into the matching edge and direction, so
// one test body can serve all four directions. Tests usually ground the soul with StandOnEdge,
// then order keys or slams and step frames, reading isjumping as the sign of being off the floor.
struct Gravity : SoulInArena {
    // How far the soul's square is from the edge gravity points at (0: touching it).
    double Gap(double angle) const {
        switch (int(angle)) {
        case 0:
            return Bottom() - (soul->y + 8);
        case 90:
            return Right() - (soul->x + 8);
        case 180:
            return (soul->y - 8) - Top();
        default:
            return (soul->x - 8) - Left();
        }
    }
    // Moves the soul `d` pixels away from that edge, standing still.
    void AwayFromEdge(double angle, double d) {
        // At angle 0 this is -90 degrees, with cosine 0 and sine -1, so y falls by d and the soul
        // moves up from the floor. At 90 it is 0 degrees and x falls by d, away from the right
        // edge.
        double r = (angle - 90) * std::numbers::pi / 180;  // gravity's direction
        soul->x -= d * std::cos(r);
        soul->y += d * std::sin(r);
        soul->speed = 0;
        soul->isjumping = false;
    }
};

struct GravityCase {
    double angle;
    Key walk;  // moves the soul by `walkBy`
    double walkX, walkY;
    Key jump;  // lifts it 5 pixels against gravity in the first frame
    double jumpX, jumpY;
    Key dead;  // does nothing
};

// The walk keys follow the edge the soul stands on, so the sideways directions walk with Down; the
// jump keys point away from that edge.
const GravityCase kGravityCases[] = {
    {0, Key::Right, 2, 0, Key::Up, 0, -5, Key::Down},
    {90, Key::Down, 0, 2, Key::Left, -5, 0, Key::Right},
    {180, Key::Right, 2, 0, Key::Down, 0, 5, Key::Up},
    {270, Key::Down, 0, 2, Key::Right, 5, 0, Key::Left},
};

TEST_F(Gravity, EachDirectionHasItsWalkKeysAndItsJumpKey) {
    for (const GravityCase& c : kGravityCases) {
        rec().Player.MoveTo(320, 320);
        StandOnEdge(c.angle);
        ASSERT_FALSE(soul->isjumping) << c.angle;
        EXPECT_NEAR(Gap(c.angle), 0, 0.1) << c.angle;
        // Adding 360 before the remainder folds a negative turn into range, so -90 compares equal
        // to 270.
        EXPECT_NEAR(std::fmod(soul->rotation + 360, 360), c.angle, 1e-9);
        struct {
            Key key;
            double dx, dy;
        } moves[] = {{c.walk, c.walkX, c.walkY}, {c.jump, c.jumpX, c.jumpY}, {c.dead, 0, 0}};
        for (auto m : moves) {
            // The jump is the second move, so without this wait the dead key would be tried while
            // the soul is still in the air.
            Steps(40);  // back on the floor
            double x0 = soul->x, y0 = soul->y;
            Hold(m.key);
            Steps(1);
            Hold(m.key, false);
            EXPECT_NEAR(soul->x - x0, m.dx, 1e-6) << "angle " << c.angle << " key " << qv::keyName(m.key);
            EXPECT_NEAR(soul->y - y0, m.dy, 1e-6) << "angle " << c.angle << " key " << qv::keyName(m.key);
        }
    }
}

TEST_F(Gravity, AJumpReleasedAtOnceRisesOnlyItsFirstFivePixels) {
    StandOnEdge(0);
    double floor = soul->y;
    Press(Key::Up);
    double highest = soul->y;
    for (int i = 0; i < 40; ++i) {
        Steps(1);
        // Screen y grows downward, so the highest point is the smallest y.
        highest = std::min(highest, soul->y);
    }
    EXPECT_NEAR(highest, floor - 5, 1e-9);
    EXPECT_NEAR(soul->y, floor, 0.1);
    EXPECT_FALSE(soul->isjumping);
}

TEST_F(Gravity, AHeldJumpRisesUnderGravityAndLandsAgain) {
    StandOnEdge(0);
    double floor = soul->y;
    Hold(Key::Up);
    Steps(10);
    Hold(Key::Up, false);
    // 5 in the first frame, then 5 - 0.15 k in frame k + 1
    double rise = 5;
    // The nine later frames add 45 - 0.15 * 45 = 38.25, which makes 43.25 pixels with the first
    // five.
    for (int k = 1; k < 10; ++k) rise += 5 - 0.15 * k;
    EXPECT_NEAR(floor - soul->y, rise, 1e-6);
    EXPECT_TRUE(soul->isjumping);
    Steps(60);
    EXPECT_FALSE(soul->isjumping);
}

TEST_F(Gravity, ASlamOrderedOnTheFloorLandsInTheNextFrame) {
    StandOnEdge(0);
    rec().Player.Slam(0, false);
    Steps(1);
    EXPECT_TRUE(soul->slam);
    EXPECT_EQ(Sounds("Snd_Impact"), 0);
    Steps(1);
    EXPECT_FALSE(soul->slam);
    EXPECT_EQ(Sounds("Snd_Impact"), 1);
    ASSERT_NE(CurrentCamera(), nullptr);
    EXPECT_EQ(CurrentCamera()->Effects.x, 5);
}

TEST_F(Gravity, ASlamCutShortByAModeChangeGoesOnWhenTheBlueModeComesBack) {
    rec().Player.SetState(SoulMode::Blue, false);
    rec().Player.Slam(0, false);
    // Leaving blue mode stops the movement but keeps the slam flag, so the slam resumes from the
    // same place at full speed.
    rec().Player.SetState(SoulMode::Red, false);
    Steps(5);
    EXPECT_TRUE(soul->slam);
    EXPECT_EQ(soul->y, 320) << "no gravity in the red mode";
    rec().Player.SetState(SoulMode::Blue, false);
    Steps(1);
    EXPECT_NEAR(soul->y, 335, 1e-9) << "15 pixels at once";
    Steps(4);
    EXPECT_FALSE(soul->slam);
    EXPECT_EQ(Sounds("Snd_Impact"), 1);
}

TEST_F(Gravity, ASlamSidewaysCrossesTheBoxAtFifteenPixelsAFrameAndLandsOnTheWall) {
    StandOnEdge(0);
    rec().Player.Slam(90, true);
    EXPECT_EQ(game->count<Obj_Player_Soul_Shadow>(), 1) << "the blue flash";
    double x0 = soul->x;
    Steps(1);
    EXPECT_NEAR(soul->x - x0, 15, 1e-6);
    // Six frames at 15 pixels cover 90 of the 92, so the wall is reached in the seventh; this runs
    // to the end of the eighth.
    Steps(7);  // 92 pixels to the right wall
    EXPECT_FALSE(soul->slam);
    EXPECT_NEAR(Gap(90), 0, 0.1);
    EXPECT_FALSE(soul->isjumping);
    EXPECT_EQ(Sounds("Snd_Impact"), 1);
}

TEST_F(Gravity, HeldAgainstAnEdgeTheSoulIsGroundedEveryFrameAndAPixelAwayItIsNot) {
    for (double angle : {0.0, 90.0, 180.0, 270.0}) {
        rec().Player.MoveTo(320, 320);
        StandOnEdge(angle);
        for (int i = 0; i < 20; ++i) {
            Steps(1);
            ASSERT_FALSE(soul->isjumping) << "angle " << angle << " frame " << i;
        }
        // One pixel is enough to lose the ground, which limits how far the jump sensor may reach
        // beyond the square.
        AwayFromEdge(angle, 1);
        Steps(1);
        EXPECT_TRUE(soul->isjumping) << "angle " << angle;
    }
}

TEST_F(Gravity, WalkingIntoACornerStaysGrounded) {
    StandOnEdge(0);
    Hold(Key::Left);
    // At 2 pixels a frame this is 160 pixels of walking, more than the way to the wall, so the
    // later frames press into the corner while gravity also holds the soul down.
    for (int i = 0; i < 80; ++i) {
        Steps(1);
        ASSERT_FALSE(soul->isjumping) << "frame " << i;
    }
    EXPECT_NEAR(soul->x - 8, Left(), 0.1);
}

TEST_F(Gravity, AnOddAngleStillFallsButNeitherWalksNorJumps) {
    rec().Player.SetState(SoulMode::Blue, false);
    rec().Player.Dir(30, false, false);
    soul->isjumping = true;
    // The fall gains 0.15 a frame, so after these two the next frame moves 0.45: about 0.225 right
    // and 0.39 down.
    Steps(2);
    double x0 = soul->x, y0 = soul->y;
    Hold(Key::Left);
    Hold(Key::Up);
    Steps(1);
    // only the fall, 0.45 pixels along 300 degrees
    EXPECT_NEAR(soul->x - x0, 0.45 * std::cos(300 * std::numbers::pi / 180), 1e-6);
    EXPECT_NEAR(soul->y - y0, -0.45 * std::sin(300 * std::numbers::pi / 180), 1e-6);
}

}  // namespace
}  // namespace quorvane::testing
