// Knives, swords and arrows.
#include "projectile_fixture.hpp"

#include "puppets/puppets.hpp"

namespace quorvane::testing {
namespace {

// Steps knives, swords and arrows through the game one frame at a time and checks hits, positions,
// sounds and lifetimes against exact frame numbers. A test places a projectile on or near the
// fixture's soul, advances with Steps or HitFrames, then looks the instance up again; rec() holds
// the player, the turn state and the enemy. Frames count from the first step after creation, so
// fireAfter 10 means the tenth step. A projectile can remove itself while stepping, so tests that
// expect this keep its id and ask the game for it afterwards.
TEST_F(ProjectileTest, AKnifeIsHarmlessUntilItFires) {
    MakeKnife({.from = {soul->x, soul->y},
               .to = {soul->x, soul->y},
               .fireAfter = 30,
               .sound = false,
               .fire = false});
    EXPECT_EQ(HitFrames(30), std::vector<int>{30});
}

TEST_F(ProjectileTest, AKnifeBacksOffThenShootsForward) {
    auto* k = game->find<Obj_Knife>(
        MakeKnife({.from = {100, 300}, .to = {100, 300}, .fireAfter = 10, .sound = false, .fire = false}));
    // Nine idle frames, so that the next step is frame 10, the firing frame.
    Steps(9);
    Steps(6);  // the firing frame and five more: back along its axis (down at rotation 0)
    EXPECT_NEAR(k->y, 313.2, 1e-9);
    // Frame 16 is the turning point: the speed is now positive, and y, which grows downwards,
    // starts to shrink.
    Steps(1);
    EXPECT_LT(k->y, 313.2);
    EXPECT_NEAR(k->speed, 0.6, 1e-9);
}

struct Swords : ProjectileTest {};

TEST_F(Swords, StrikesWhereTheSoulWas) {
    // Copied before the soul moves, since the blade is compared with the old position while the
    // held key carries the soul left.
    double x0 = soul->x, y0 = soul->y;
    auto* sword =
        game->find<Obj_Sword>(LoadSword({.at = {x0, y0}, .angle = 30, .fireAfter = 10, .intro = false}));
    Hold(qv::Key::Left);
    Steps(9);
    // Still no blade after frame 9; the next step is the strike and must create it.
    EXPECT_EQ(sword->bullet, kNone);
    Steps(1);
    qv::Instance* blade = game->find(sword->bullet);
    ASSERT_NE(blade, nullptr);
    EXPECT_EQ(blade->x, x0);
    EXPECT_EQ(blade->y, y0);
    EXPECT_LT(soul->x, x0 - 10);
    EXPECT_EQ(Sounds("Snd_SwordFire"), 1);
}

TEST_F(Swords, HurtsAfterTheStrikeUntilTenFramesIntoTheFadeThenGoes) {
    int id =
        LoadSword({.at = {soul->x, soul->y}, .angle = 30, .fireAfter = 10, .intro = false, .fire = false});
    // Frames 11 to 39 make 29 hits. HitFrames runs on to 48, so a blade that hurt for longer would
    // add entries and fail the comparison.
    std::vector<int> expected;  // the blade made on the strike (frame 10) tests from its first step
    for (int f = 11; f <= 39; ++f) expected.push_back(f);
    EXPECT_EQ(HitFrames(48), expected);
    EXPECT_NE(game->find(id), nullptr);
    Steps(1);  // frame 49
    EXPECT_EQ(game->find(id), nullptr);
    EXPECT_EQ(Count<Obj_Bullet>(), 0);
}

TEST_F(Swords, TheBladeCrossesTheViewAtAnyRotation) {
    for (double angle : {0.0, 30.0, 90.0, 135.0}) {
        auto* s = game->find<Obj_Sword>(
            LoadSword({.at = {320, 240}, .angle = angle, .fireAfter = 1, .intro = false, .fire = false}));
        // With fireAfter 1 a single step is enough to get the blade.
        Steps(1);
        qv::Instance* blade = game->find(s->bullet);
        ASSERT_NE(blade, nullptr);
        qv::Shape shape = qv::shapeAt(*blade, blade->x, blade->y);
        // Distance from the sword's centre to the farthest corner of the blade's collision shape,
        // so the check does not depend on the angle.
        double reach = 0;
        for (auto& c : shape.corner) reach = std::max(reach, std::hypot(c[0] - 320, c[1] - 240));
        EXPECT_GE(reach, 640) << angle;
        s->Remove();
    }
}

struct SwordPose : Swords, ::testing::WithParamInterface<bool> {};

TEST_P(SwordPose, DrivesIrelsBodyOnlyWhenAsked) {
    rec().Enemy = CreatePuppetEnemy(1, 320, 240);
    Puppet& irel = game->find<Obj_Enemy_1>(rec().Enemy)->Irel;
    auto* s =
        game->find<Obj_Sword>(LoadSword({.at = {100, 100}, .fireAfter = 10, .intro = false, .fire = false}));
    // Set before the first step, so that frame 1 already runs with the chosen value.
    s->change = GetParam();
    std::vector<int> bodies;
    for (int f = 1; f <= 13; ++f) {
        Steps(1);
        bodies.push_back(irel.BodyNum);
    }
    // Without the flag the body number stays 0 in all 13 frames. With it, body 1 holds through
    // frame 9, body 2 starts on the strike in frame 10, and body 3 follows in frame 12.
    std::vector<int> expected(13, 0);
    if (GetParam()) expected = {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 3, 3};
    EXPECT_EQ(bodies, expected);
}

INSTANTIATE_TEST_SUITE_P(Change, SwordPose, ::testing::Bool());

TEST_F(Swords, ASwordThatNeverStrikesOnlyTicks) {
    // The intro is left on here, unlike in the other sword tests, because its ticks are what gets
    // counted: ten in 50 frames.
    LoadSword({.at = {100, 100}, .fireAfter = kNeverFires});
    Steps(50);
    EXPECT_EQ(Sounds("Snd_SwordIntro"), 10);
    EXPECT_EQ(Count<Obj_Bullet>(), 0);
    // No strike will end this sword, so leaving the turn has to remove it, within one step.
    rec().State = PlayState::Decision;
    Steps(1);
    EXPECT_EQ(Count<Obj_Sword>(), 0);
}

struct Arrows : ProjectileTest {
    // The green mode turns the shield up (rotation 0), above the soul; back to red it hides and stays.
    void RaiseShieldThenLeaveGreen() {
        rec().Player.SetState(SoulMode::Green, false);
        Steps(2);
        rec().Player.SetState(SoulMode::Red, false);
        Steps(1);
    }
};

TEST_F(Arrows, TheShieldStopsAnArrowFromAboveEvenWhenHidden) {
    RaiseShieldThenLeaveGreen();
    auto* a = game->find<Obj_Arrow>(MakeArrow({.at = {soul->x, soul->y - 150}, .speed = 4}));
    // Taken while the arrow exists; the pointer must not be used once the shield has removed it.
    int id = a->id();
    Steps(1);
    EXPECT_EQ(a->frame, 1);  // its path to the soul is blocked
    // With the step before, 61 steps of 4 pixels make 244, more than the 150 to the soul, so an
    // arrow that was not stopped would have hit.
    Steps(60);
    EXPECT_EQ(game->find(id), nullptr);
    EXPECT_EQ(Sounds("Snd_SoulTurn"), 1);
    EXPECT_EQ(rec().Player.Hp, rec().Player.MaxHp);
}

TEST_F(Arrows, AnArrowFromTheSideGetsPastAnUpturnedShield) {
    RaiseShieldThenLeaveGreen();
    // An arrow comes from the direction angle + 90: 270 gives 360, the soul's right side, where a
    // shield at rotation 0 does not cover it.
    auto* a = game->find<Obj_Arrow>(MakeArrow({.at = {soul->x + 150, soul->y}, .angle = 270, .speed = 4}));
    Steps(1);
    EXPECT_EQ(a->frame, 0);
    Steps(60);
    EXPECT_LT(rec().Player.Hp, rec().Player.MaxHp);
}

struct Swing {
    double angle;
    double finalRotation;
    std::vector<double> passes;  // rotations it must show on the way
};
inline void PrintTo(const Swing& c, std::ostream* os) {
    *os << "angle " << c.angle;
}

struct YellowArrow : Arrows, ::testing::WithParamInterface<Swing> {};

TEST_P(YellowArrow, SwingsHalfWayRoundTheSoulAndComesFromTheOtherSide) {
    const Swing& s = GetParam();
    double a = (s.angle + 90) * std::numbers::pi / 180;
    // 300 pixels away on the side the arrow comes from
    auto* arrow =
        game->find<Obj_Arrow>(MakeArrow({.at = {soul->x + 300 * std::cos(a), soul->y - 300 * std::sin(a)},
                                         .angle = s.angle,
                                         .speed = 5,
                                         .tag = "Yellow"}));
    std::vector<double> rotations;
    // Runs until the swing is over and the arrow moves again; the cap of 60 frames keeps a stuck
    // arrow from looping forever.
    for (int i = 0; i < 60 && !(arrow->temp1 && arrow->speed > 0); ++i) {
        Steps(1);
        rotations.push_back(arrow->rotation);
    }
    EXPECT_TRUE(arrow->temp1);
    // temp2 is the arrow's distance from the soul during the swing: from 300 pixels at 5 a frame,
    // about 20 frames bring it to 200.
    EXPECT_NEAR(arrow->temp2, 200, 5);
    EXPECT_NEAR(arrow->rotation, s.finalRotation, 1e-9);
    for (double r : s.passes)
        EXPECT_NE(std::find_if(rotations.begin(), rotations.end(),
                               [&](double v) { return std::abs(v - r) < 1e-9; }),
                  rotations.end())
            << r;
    // On the far side now, and its first step of 5 pixels straight at the soul.
    double da = (s.finalRotation + 90) * std::numbers::pi / 180;
    EXPECT_NEAR(arrow->x, rec().Player.x + (arrow->temp2 - 5) * std::cos(da), 1e-6);
    EXPECT_NEAR(arrow->y, rec().Player.y - (arrow->temp2 - 5) * std::sin(da), 1e-6);
    EXPECT_EQ(arrow->speed, 5);
}

// Each final rotation is the start plus 180, kept below 360: 200 gives 380, so 20. The rotations
// on the way fix the direction as increasing and cover the wrap from 350 to 0; -90 runs as 270 and
// crosses it too.
INSTANTIATE_TEST_SUITE_P(Angles, YellowArrow,
                         ::testing::Values(Swing{0, 180, {90}}, Swing{200, 20, {350, 0, 10}},
                                           Swing{-90, 90, {0, 350}}));

}  // namespace
}  // namespace quorvane::testing
