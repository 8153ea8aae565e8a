// How attack pieces go: the area, RemoveTime, the end of the attack turn and the yellow shots.
#include "assets/sprite_ids.hpp"
#include "projectile_fixture.hpp"

namespace quorvane::testing {
namespace {

// Steps frames and checks, by handle or by a count per type, whether a piece still exists. Pieces
// go when they reach the edge of the area, when their RemoveTime is up, when the state leaves the
// attack turn, or when a shot meets a yellow bullet. A handle outlives its instance, and find
// gives nullptr for it afterwards, which is how removal is seen. The last test removes nothing and
// measures how far a swaying bullet strays from its base path.
TEST_F(ProjectileTest, ABulletAtTheAreaEdgeGoesInItsFirstStepOneInsideLives) {
    int edge = SummonBullet(Spr_Pixel, {.at = {-300, 100}, .masked = false});
    int inside = SummonBullet(Spr_Pixel, {.at = {-299, 100}, .speed = {1, 0}, .masked = false});
    Steps(1);
    EXPECT_EQ(game->find(edge), nullptr);
    Steps(20);
    ASSERT_NE(game->find(inside), nullptr);
    // 21 steps at 1 pixel each take it from -299 to -278.
    EXPECT_NEAR(game->find(inside)->x, -278, 1e-9);
}

TEST_F(ProjectileTest, RemoveTimeCountsStepsAndZeroIsNeverReached) {
    auto* timed = game->find<Obj_Bullet>(SummonBullet(Spr_Pixel, {.at = {100, 100}}));
    auto* zero = game->find<Obj_Bullet>(SummonBullet(Spr_Pixel, {.at = {100, 100}}));
    timed->RemoveTime = 120;
    zero->RemoveTime = 0;
    // The ids are copied while both bullets live, since timed must not be read once step 120 has
    // removed it.
    int t = timed->id(), z = zero->id();
    Steps(119);
    EXPECT_NE(game->find(t), nullptr);
    Steps(1);
    EXPECT_EQ(game->find(t), nullptr);
    Steps(200);
    EXPECT_NE(game->find(z), nullptr);
}

TEST_F(ProjectileTest, EveryKindWithTheDefaultsVanishesWhenTheTurnEnds) {
    SummonBullet(Spr_Pixel, {.at = {100, 100}});
    MakeBone({.at = {100, 100}, .halfLength = 20});
    MakeBoneWall(
        {.at = {320, 374}, .scale = {10, 20}, .warn = 30, .hold = 10, .sound = false, .fire = false});
    // The waits of 30 and 60 frames outlast the three frames stepped here, so the end of the turn,
    // not a timer, has to remove these pieces.
    MakeKnife({.from = {100, 100}, .to = {100, 100}, .fireAfter = 30, .sound = false, .fire = false});
    LoadSword({.at = {100, 100}, .fireAfter = 60, .intro = false, .fire = false});
    MakeArrow({.at = {100, 100}});
    Steps(2);
    rec().State = PlayState::Decision;
    Steps(1);
    EXPECT_EQ(Count<Obj_Bullet>(), 0);
    EXPECT_EQ(Count<Obj_Bone>(), 0);
    EXPECT_EQ(Count<Obj_Bone_Top>(), 0);
    EXPECT_EQ(Count<Obj_BoneWall>(), 0);
    EXPECT_EQ(Count<Obj_Knife>(), 0);
    EXPECT_EQ(Count<Obj_Sword>(), 0);
    EXPECT_EQ(Count<Obj_Arrow>(), 0);
}

TEST_F(ProjectileTest, AShotTakesDownAYellowBulletWithItselfButPassesAWhiteOne) {
    for (Color colour : {Colors::Yellow, Colors::White}) {
        int bullet = SummonBullet(Spr_Pixel, {.at = {150, 150}, .color = colour, .masked = false});
        int shot = game->create<Obj_PBullet>(150, 150, Layer.Bullet)->id();
        Steps(1);
        bool yellow = colour == Colors::Yellow;
        EXPECT_EQ(game->find(bullet) == nullptr, yellow);
        EXPECT_EQ(game->find(shot) == nullptr, yellow);
        // In the yellow round both handles are already dead here, so RemoveHandle has to accept
        // handles that no longer resolve.
        RemoveHandle(bullet);
        RemoveHandle(shot);
    }
}

TEST_F(ProjectileTest, WobblesSwayAroundTheStraightPathWithoutDrifting) {
    auto* b =
        game->find<Obj_Bullet>(SummonBullet(Spr_Pixel, {.at = {100, 100}, .speed = {1, 0}, .masked = false}));
    b->SetMovement(1, 0.03, 140);
    b->SetMovement(3, 0.015, 40);
    double widest = 0, steepest = 0;
    for (int i = 1; i <= 420; ++i) {
        Steps(1);
        // At speed 1 the straight path is at 100 + i after i steps, so the difference is the sway
        // alone.
        widest = std::max(widest, std::abs(b->x - (100 + i)));
        steepest = std::max(steepest, std::abs(b->rotation));
    }
    EXPECT_NEAR(widest, 140, 0.1);
    EXPECT_NEAR(steepest, 40, 0.01);
    EXPECT_NEAR(b->_x, 520, 1e-9);  // the base went straight on
}

}  // namespace
}  // namespace quorvane::testing
