// Phase 2's second movement (frames 2830 to 5559), checked at frames of its tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "core/globals.hpp"
#include "core/soul_base.hpp"
#include "phase_two_fixture.hpp"
#include "projectiles/blades.hpp"
#include "projectiles/blaster.hpp"
#include "projectiles/bone.hpp"
#include "projectiles/projectile.hpp"
#include "puppets/enemies.hpp"
#include "runtime/game.hpp"
#include "soul/arena.hpp"
#include "soul/plateform.hpp"
#include "waves/backdrop.hpp"
#include "waves/p2/wave_p2.hpp"

namespace quorvane {
namespace {

// Runs the battle frame by frame through the second movement and checks what single frames do to
// the stage, soul, arena, members and projectiles. Setup plays past the opening, then each test
// runs to a chosen frame, often the one just before an event, and steps once so that frame's
// effect stands alone. New objects are found by comparing instance ids around the step. Because
// stepping may destroy objects, tests that go on for many frames keep ids and look them up again
// instead of holding pointers.
struct SecondMovement : testing::PhaseTwoBattle {
    void SetUp() override {
        PhaseTwoBattle::SetUp();
        SkipOpening();
    }
    // The instances of T that did not exist before `step` ran.
    template <class T, class F>
    std::vector<T*> CreatedBy(F step) {
        // Ids are recorded, not addresses, because memory freed during the step can be reused by a
        // new object, which would then look old.
        std::set<int> before;
        game->each<T>([&](T& in) { before.insert(in.id()); });
        step();
        std::vector<T*> made;
        game->each<T>([&](T& in) {
            if (!before.count(in.id())) made.push_back(&in);
        });
        return made;
    }
    // fmod keeps the sign of its input, so 360 is added before the second pass. The result lies in
    // [0, 360): -45 becomes 315, and 405 becomes 405 again after the addition, then 45.
    static double Wrap(double degrees) { return std::fmod(std::fmod(degrees, 360) + 360, 360); }
};

TEST_F(SecondMovement, TheWhiteOutClearsOntoTheNewStageAndTheSoulIsSlammed) {
    RunTo(2830);
    Obj_BG* bg = CurrentBackdrop();
    ASSERT_TRUE(bg);
    EXPECT_TRUE(bg->P2);
    EXPECT_TRUE(bg->Grad1 && bg->Grad2);
    EXPECT_EQ(bg->Grad1c, Colors::Cyan);
    EXPECT_EQ(bg->Grad2c, Colors::Yellow);
    ASSERT_TRUE(CurrentArena());
    // toxscale is the width the arena is easing toward, so it can be checked on the frame that
    // sets it, before xscale has caught up.
    EXPECT_EQ(CurrentArena()->toxscale, 300);
    ASSERT_TRUE(Fight());
    EXPECT_EQ(Fight()->HESK.ShakeMode, 2);
    EXPECT_EQ(Fight()->Zenk.ShakeMode, 2);
    RunTo(2850);
    EXPECT_NEAR(game->find(Wave()->Top)->alpha, 0, 1e-9);
    ASSERT_TRUE(CurrentSoul());
    EXPECT_EQ(CurrentSoul()->State, Colors::Blue);
    EXPECT_TRUE(CurrentSoul()->slam);
}

TEST_F(SecondMovement, TheCombIsRecolouredOnceSkippingBonesAlreadyGone) {
    RunTo(3029);
    // The list is copied so the test still has all five ids whatever the wave does to its own list
    // in the next step.
    std::vector<int> comb = Wave()->bone1s;
    ASSERT_EQ(comb.size(), 5u);
    // Leaves one stale id in the wave's list, so the recolouring on the next frame has to pass
    // over a bone that no longer exists. Four of the five remain to be counted.
    game->find<Obj_Bone>(comb[1])->Remove();
    Steps(1);
    int moved = 0;
    for (int id : comb) {
        Obj_Bone* bone = game->find<Obj_Bone>(id);
        if (!bone) continue;
        ++moved;
        EXPECT_EQ(bone->xspeed, 5);
        EXPECT_TRUE(bone->color == Colors::Orange || bone->color == Colors::Cyan);
    }
    EXPECT_EQ(moved, 4);
}

TEST_F(SecondMovement, TheFansOf3060AllReachTheMiddleAt3090) {
    RunTo(3059);
    std::vector<Obj_Bone*> bars = CreatedBy<Obj_Bone>([&] { Steps(1); });
    ASSERT_EQ(bars.size(), 20u);
    std::vector<int> ids;
    for (Obj_Bone* b : bars) ids.push_back(b->id());
    // Whichever frame the first bar reaches the middle, all the others are there with it.
    for (int n = 0; n < 31 && std::abs(game->find<Obj_Bone>(ids[0])->x - 320) > 1e-6; ++n) Steps(1);
    EXPECT_LE(Wave()->timer, 3090);
    for (int id : ids) {
        Obj_Bone* bone = game->find<Obj_Bone>(id);
        ASSERT_TRUE(bone);
        EXPECT_NEAR(bone->x, 320, 1e-6);
    }
}

TEST_F(SecondMovement, SwordsAtTheSoulTakeItsPositionOnTheirFrame) {
    RunTo(3089);
    // Read before the step, so the new sword is compared with where the soul stood when frame 3090
    // began.
    double x = rec().Player.x, y = rec().Player.y;
    std::vector<Obj_Sword*> swords = CreatedBy<Obj_Sword>([&] { Steps(1); });
    ASSERT_EQ(swords.size(), 1u);
    EXPECT_DOUBLE_EQ(swords[0]->x, x);
    EXPECT_DOUBLE_EQ(swords[0]->y, y);
    EXPECT_TRUE(swords[0]->change);
    EXPECT_EQ(swords[0]->firetimer, 30);
    // No exact angle is expected, just a whole number of degrees from 0 to 90.
    double a = swords[0]->rotation;
    EXPECT_TRUE(a >= 0 && a <= 90 && a == std::floor(a)) << a;
}

TEST_F(SecondMovement, ZenksHealRaisesHpTo32AndNeverLowersIt) {
    RunTo(3729);
    // One value below 32, one equal and one above: 5 rises to 32, 32 stays, and 40 must stay 40.
    // Kr is cleared in all three cases.
    for (double hp : {5.0, 32.0, 40.0}) {
        SCOPED_TRACE(hp);
        Wave()->timer = 3729;  // the heal row again, from the same frame
        rec().Player.Hp = hp, rec().Player.Kr = 4;
        // The beams of 3670-3680 pass the middle now: clear them so only the heal acts.
        game->each<Projectile>([](Projectile& p) { p.destroy(); });
        Steps(1);
        EXPECT_EQ(rec().Player.Hp, std::max(hp, 32.0));
        EXPECT_EQ(rec().Player.Kr, 0);
    }
    EXPECT_EQ(Fight()->Zenk.Heal2alpha, 1);
}

TEST_F(SecondMovement, SmallBlastersAimAtTheSoulFromTheirFiringPose) {
    RunTo(4009);
    double sx = rec().Player.x, sy = rec().Player.y;
    std::vector<Obj_OrvathBlaster_Main*> made = CreatedBy<Obj_OrvathBlaster_Main>([&] { Steps(1); });
    ASSERT_EQ(made.size(), 2u);
    for (Obj_OrvathBlaster_Main* b : made) {
        EXPECT_EQ(b->xscale, 1);
        EXPECT_TRUE(b->_x >= 40 && b->_x <= 200 && b->_y >= 240 && b->_y <= 400);
        // At its firing angle the beam points from the pose toward the soul.
        double beam = (b->_angle - 90) * M_PI / 180;
        // Screen y grows downward while angles grow counter-clockwise, so the vertical difference
        // is negated. The stored angle runs 90 ahead of the beam: with the soul directly to the
        // right, toSoul is 0 and _angle is 90.
        double toSoul = std::atan2(-(sy - b->_y), sx - b->_x);
        // remainder folds the difference into half a turn either way, so two angles a full turn
        // apart still count as equal.
        EXPECT_NEAR(std::remainder(beam - toSoul, 2 * M_PI), 0, 1e-9);
    }
}

TEST_F(SecondMovement, TheArenaTurnsOverAndSnapsBackAt4200) {
    RunTo(4199);
    Obj_Arena_Arena* arena = CurrentArena();
    ASSERT_TRUE(arena);
    // Just before the snap the arena is merely close to upside down and centred, hence the loose
    // tolerances. The next frame must set x and rotation exactly.
    EXPECT_NEAR(arena->rotation, 180, 1);
    EXPECT_NEAR(arena->x, 320, 4);
    Steps(1);
    EXPECT_EQ(arena->x, 320);
    EXPECT_EQ(arena->rotation, 0);
    EXPECT_EQ(arena->toxscale, 400);
    EXPECT_NE(arena->xscale, 400) << "the size eases";
    ASSERT_TRUE(CurrentSoul());
    EXPECT_EQ(CurrentSoul()->direction, 90) << "gravity toward the ceiling";
}

TEST_F(SecondMovement, TheCeilingPlatformSinksAndGoesWithTheSlamAt4410) {
    RunTo(4409);
    // The wave's bone1 slot holds a platform's id here, while at 4800 it holds a bone's. The type
    // given to find must match what the slot holds at that frame.
    auto* ceiling = game->find<Obj_Plateform>(Wave()->bone1);
    ASSERT_TRUE(ceiling);
    EXPECT_EQ(ceiling->rotation, 180);
    EXPECT_NEAR(ceiling->_y, 290, 0.01);
    Steps(1);
    EXPECT_EQ(game->count<Obj_Plateform>(), 0);
    // The slot is emptied along with the platform, so later frames cannot act on an id that has
    // gone.
    EXPECT_EQ(Wave()->bone1, kNone);
    EXPECT_TRUE(CurrentSoul()->slam);
    EXPECT_EQ(CurrentArena()->toxscale, 125);
}

TEST_F(SecondMovement, EachBoxOfWallsSoundsOnce) {
    for (double frame : {4700.0, 4725.0, 4750.0}) {
        SCOPED_TRACE(frame);
        RunTo(frame - 1);
        // The sound count is taken before the step and subtracted afterwards, so warnings from
        // earlier boxes don't enter the result.
        int warned = Sounds("Snd_BoneWallWarn");
        std::vector<Obj_BoneWall*> walls = CreatedBy<Obj_BoneWall>([&] { Steps(1); });
        EXPECT_EQ(walls.size(), 4u);
        EXPECT_EQ(Sounds("Snd_BoneWallWarn") - warned, 1);
        EXPECT_EQ(std::count_if(walls.begin(), walls.end(), [](Obj_BoneWall* w) { return w->fire; }), 1);
    }
}

TEST_F(SecondMovement, DiagonalWallsStandRoundTheCentreFacingIt) {
    RunTo(4799);
    std::vector<Obj_BoneWall*> walls = CreatedBy<Obj_BoneWall>([&] { Steps(1); });
    ASSERT_EQ(walls.size(), 4u);
    std::set<long> around;
    for (Obj_BoneWall* w : walls) {
        // The wall's bearing from the centre (320, 320), with y flipped. A wall 70.7 right and
        // 70.7 above the centre gives 45, and one the same distance below gives -45, wrapped to
        // 315.
        double theta = Wrap(std::atan2(320 - w->y, w->x - 320) * 180 / M_PI);
        EXPECT_NEAR(std::hypot(w->x - 320, w->y - 320), 100, 1e-9);
        // The rotation is the bearing plus 90, so the wall at 45 degrees has rotation 135.
        EXPECT_NEAR(Wrap(w->rotation - 90), theta, 1e-9);
        // Rounding lets the bearings be compared as whole numbers. With four walls, a set of four
        // values also proves that no two share a corner.
        around.insert(std::lround(theta));
    }
    EXPECT_EQ(around, (std::set<long>{45, 135, 225, 315}));
    Obj_Bone* bar = game->find<Obj_Bone>(Wave()->bone1);
    ASSERT_TRUE(bar);
    EXPECT_FALSE(bar->UseMask);
}

TEST_F(SecondMovement, TheGhostStaysBelow07AndFollowsZenkDown) {
    RunTo(4799);
    for (double frame = 4800; frame <= 4960; ++frame) {
        Steps(1);
        const Obj_Enemy_5* f = Fight();
        ASSERT_TRUE(f);
        EXPECT_LE(f->Vosk.alpha, 0.7 + 1e-9) << frame;
        // From 4900 the ghost takes the lower of Zenk's alpha and 0.7: at 1 it stays at 0.7, and
        // at 0.4 it is 0.4 too. Both end at 0 by 4960.
        if (frame >= 4900) {
            EXPECT_NEAR(f->Vosk.alpha, std::min(f->Zenk.alpha, 0.7), 1e-9) << frame;
        }
    }
    EXPECT_EQ(Fight()->Vosk.alpha, 0);
}

TEST_F(SecondMovement, TheMovementEndsWhiteWithTheSoulFree) {
    // The last frame before the third movement, whose first row changes the stage at 5560.
    RunTo(5559);
    qv::Instance* cover = game->find(Wave()->Top);
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->blend, Colors::White);
    EXPECT_EQ(cover->alpha, 1);
    EXPECT_EQ(CurrentSoul()->State, Colors::Red);
    EXPECT_EQ(CurrentArena()->toxscale, 155);
}

}  // namespace
}  // namespace quorvane
