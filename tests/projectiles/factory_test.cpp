// The factory's named arguments: what a row leaves out, and where each named one lands.
#include "projectile_fixture.hpp"

namespace quorvane::testing {
namespace {

// Creates attack pieces through the factory functions and looks each returned handle up with
// game->find to read the fields that creation wrote. The first test gives a row little more than
// its place and pins the defaults; the second gives values unlike those defaults, so an argument
// that is dropped or swapped shows up. Fields are read before another frame runs, except for the
// second look at the bone's visible, which needs a step to turn true.
TEST_F(ProjectileTest, ARowThatNamesOnlyItsPlaceGetsWhiteMaskedStillAndSounding) {
    auto* bone = game->find<Obj_Bone>(MakeBone({.at = {100, 120}}));
    EXPECT_EQ(bone->color, Colors::White);
    EXPECT_TRUE(bone->UseMask);
    EXPECT_FALSE(bone->visible);
    EXPECT_EQ(bone->xspeed, 0);
    EXPECT_EQ(bone->anglespeed, 0);
    // _yscale takes halfLength, so a bone whose row leaves that out has a target length of 0.
    EXPECT_EQ(bone->_yscale, 0);

    auto* blaster = game->find<Obj_OrvathBlaster_Main>(MakeOB({.from = {0, 0}, .to = {100, 100}}));
    EXPECT_EQ(blaster->color, Colors::White);
    EXPECT_TRUE(blaster->Fire);
    EXPECT_EQ(Sounds("Snd_BlasterCharge"), 1);

    auto* knife = game->find<Obj_Knife>(MakeKnife({.from = {0, 0}, .to = {100, 100}}));
    EXPECT_TRUE(knife->fire);
    EXPECT_EQ(Sounds("Snd_KnifeAppear"), 1);

    auto* sword = game->find<Obj_Sword>(LoadSword({.at = {100, 100}}));
    EXPECT_TRUE(sword->intro);
    EXPECT_TRUE(sword->fire);

    auto* wall = game->find<Obj_BoneWall>(MakeBoneWall({.at = {320, 374.5}}));
    EXPECT_TRUE(wall->fire);
    EXPECT_EQ(Sounds("Snd_BoneWallWarn"), 1);

    EXPECT_EQ(game->find<Obj_Arrow>(MakeArrow({.at = {100, 100}}))->tag, "Normal");
}

TEST_F(ProjectileTest, EachNamedArgumentLandsInItsField) {
    // from and angle become the current pose in x, y and rotation, while to and toAngle go into
    // _x, _y and _angle. The numbers all differ, so no two can trade places unnoticed.
    auto* b = game->find<Obj_OrvathBlaster_Main>(MakeOB({.from = {-20, -10},
                                                         .angle = 30,
                                                         .color = Colors::Cyan,
                                                         .to = {120, 130},
                                                         .toAngle = 45,
                                                         .ease = 5,
                                                         .fireAfter = 40,
                                                         .sound = false,
                                                         .fire = false}));
    EXPECT_EQ(b->x, -20);
    EXPECT_EQ(b->y, -10);
    EXPECT_EQ(b->rotation, 30);
    EXPECT_EQ(b->color, Colors::Cyan);
    EXPECT_EQ(b->_x, 120);
    EXPECT_EQ(b->_y, 130);
    EXPECT_EQ(b->_angle, 45);
    EXPECT_EQ(b->Speed, 5);
    EXPECT_EQ(b->firetimer, 40);
    EXPECT_FALSE(b->Fire);
    EXPECT_EQ(Sounds("Snd_BlasterCharge"), 0);

    auto* bone = game->find<Obj_Bone>(MakeBone(
        {.at = {100, 120}, .angle = 90, .speed = {2, -3}, .spin = 4, .halfLength = 57, .masked = false}));
    // A bone's angle is read from _angle, unlike the blaster's starting angle, which is in
    // rotation.
    EXPECT_EQ(bone->_angle, 90);
    EXPECT_EQ(bone->xspeed, 2);
    EXPECT_EQ(bone->yspeed, -3);
    EXPECT_EQ(bone->anglespeed, 4);
    EXPECT_EQ(bone->_yscale, 57);
    EXPECT_FALSE(bone->UseMask);
    Steps(1);  // shown whole once its first end step has placed its caps
    EXPECT_TRUE(bone->visible);

    auto* wall = game->find<Obj_BoneWall>(
        MakeBoneWall({.at = {320, 374.5}, .angle = 180, .scale = {30, 28.5}, .warn = 20, .hold = 10}));
    EXPECT_EQ(wall->rotation, 180);
    EXPECT_EQ(wall->xscale, 30);
    EXPECT_EQ(wall->yscale, 28.5);
    // warn lands in spawntimer and hold in firetimer, a field that holds fireAfter in the blaster.
    EXPECT_EQ(wall->spawntimer, 20);
    EXPECT_EQ(wall->firetimer, 10);
}

}  // namespace
}  // namespace quorvane::testing
