// Phase 2's opening and first movement, checked against their frame tables.
#include <gtest/gtest.h>

#include "assets/sprite_ids.hpp"
#include "core/globals.hpp"
#include "phase_two_fixture.hpp"
#include "projectiles/blades.hpp"
#include "projectiles/blaster.hpp"
#include "projectiles/bone.hpp"
#include "puppets/enemies.hpp"
#include "runtime/game.hpp"
#include "waves/backdrop.hpp"
#include "waves/p2/p2_pieces.hpp"
#include "waves/p2/wave_p2.hpp"

namespace quorvane {
namespace {

// Checks phase two from its first frame to 2830, where the first movement gives way to the next.
// Unlike the later movements' tests, setup does not skip the opening, so its scenes, the hand-over
// at 990 and the skip key can be observed directly. Tests alternate between running to a frame and
// pressing a key, and a press also advances the battle by one frame. Pressing C moves the counter
// to 1929, which is how the first movement's test gets past the opening.
struct PhaseTwo : testing::PhaseTwoBattle {};

TEST_F(PhaseTwo, ANewBattleOpensWithPhaseTwoAndItsMusic) {
    ASSERT_TRUE(Wave());
    EXPECT_EQ(rec().Wave, 4);
    EXPECT_TRUE(game->find<Obj_Enemy_4>(rec().Enemy));
    RunTo(600);
    ASSERT_TRUE(game->mixer().isPlaying(rec().Music));
    // At 60 frames per second, frame 600 is 10 seconds into the music. The tolerance of 0.02
    // seconds is slightly more than one frame.
    EXPECT_NEAR(game->mixer().position(rec().Music), 600.0 / 60, 0.02);
}

TEST_F(PhaseTwo, HandOverAtNineHundredNinetyGivesTheFightSetAndMaxHpThirtyTwo) {
    RunTo(989);
    EXPECT_TRUE(game->find<Obj_Enemy_4>(rec().Enemy));
    EXPECT_EQ(rec().Player.MaxHp, 64);
    RunTo(990);
    Obj_Enemy_5* fight = Fight();
    ASSERT_TRUE(fight);
    EXPECT_EQ(rec().Player.MaxHp, 32);
    // The current hp must come down with the maximum, or the soul could hold more than its new
    // limit of 32.
    EXPECT_LE(rec().Player.Hp, 32);
    EXPECT_EQ(fight->depth, Layer.Monster);
    EXPECT_EQ(fight->HESK.ShakeMode, 1);
    EXPECT_EQ(game->count<Obj_P2_2>(), 0);
    qv::Instance* soul = game->find(rec().Player.Soul);
    ASSERT_TRUE(soul);
    EXPECT_EQ(soul->sprite, Spr_Soul50);
}

TEST_F(PhaseTwo, SkipWorksUpToFrame1929AndNotAfter) {
    RunTo(1928);
    // A fight set is already in place since 990, so the id is what reveals whether the skip
    // replaced it.
    int before = rec().Enemy;
    Press(qv::Key::C);  // read in the step that makes the counter 1929: skip applies
    EXPECT_EQ(Wave()->timer, 1929);
    EXPECT_NE(rec().Enemy, before) << "a skip at 1929 still brings a fresh set";
    int afterSkip = rec().Enemy;
    Press(qv::Key::C);  // now at 1930: nothing
    EXPECT_EQ(Wave()->timer, 1930);
    EXPECT_EQ(rec().Enemy, afterSkip);
}

TEST_F(PhaseTwo, EarlySkipKeepsTheBlackCoverAndClearsTheOpening) {
    RunTo(300);
    Press(qv::Key::C);
    EXPECT_EQ(Wave()->timer, 1929);
    // Frame 300 is well before the hand-over at 990, so the skip itself must lower the maximum and
    // bring in the fight set.
    EXPECT_EQ(rec().Player.MaxHp, 32);
    EXPECT_TRUE(Fight());
    EXPECT_EQ(game->count<Obj_P2_2>(), 0);
    EXPECT_FALSE(game->find(Wave()->Top2));
    ASSERT_TRUE(Cover());
    EXPECT_EQ(Cover()->alpha, 1);
    EXPECT_EQ(Cover()->blend, Colors::Black);
    game->stepFrame();  // 1930: the veil
    EXPECT_NEAR(Cover()->alpha, 0.92, 1e-9);
    RunTo(1940);
    // The first step took 0.08 off. At that rate the cover would be down to 0.12 by now, so 0.6
    // means the fade has stopped and left a veil.
    EXPECT_NEAR(Cover()->alpha, 0.6, 1e-9);
}

TEST_F(PhaseTwo, AssistHealsToThirtyTwoTenTimes) {
    RunTo(50);
    for (int i = 0; i < 11; ++i) {
        // Hp and Kr are reset on every pass so each heal is visible. The eleventh pass finds no
        // assists left.
        rec().Player.Hp = 10, rec().Player.Kr = 5;
        Press(qv::Key::H);
        if (i < 10) {
            EXPECT_EQ(rec().Player.Hp, 32) << i;
            EXPECT_EQ(rec().Player.Kr, 0) << i;
        } else {
            EXPECT_EQ(rec().Player.Hp, 10) << "no assists left";
        }
    }
    // Grants one more assist so the press really does heal. 50 is possible because the maximum is
    // still 64 this early, and it must not be pulled down to 32.
    Wave()->NoobHeal = 1;
    rec().Player.Hp = 50;
    Press(qv::Key::H);
    EXPECT_EQ(rec().Player.Hp, 50) << "never lowered";
}

TEST_F(PhaseTwo, EachBlowSpraysFiveToEightRedShardsAndLowersTheCounter) {
    RunTo(609);
    EXPECT_EQ(game->count<Obj_P2_1>(), 0);
    RunTo(610);
    int shards = game->count<Obj_P2_1>();
    EXPECT_GE(shards, 5);
    EXPECT_LE(shards, 8);
    game->each<Obj_P2_1>([](Obj_P2_1& s) {
        EXPECT_EQ(s.blend, Colors::Red);
        EXPECT_EQ(s.x, 320);  // at the soul: it moves from the next frame
        EXPECT_EQ(s.y, 280);
    });
    auto* counter = game->first<Obj_P2_2>();
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->Number, 62);
    RunTo(955);
    EXPECT_EQ(counter->Number, 32);
}

TEST_F(PhaseTwo, CounterKeepsItsLeftEdge) {
    RunTo(560);
    auto* counter = game->first<Obj_P2_2>();
    ASSERT_TRUE(counter);
    double edge = counter->LeftEdge();
    // A single digit is narrower than the two-digit values shown during the opening, yet the left
    // edge must not shift.
    counter->Number = 5;
    EXPECT_EQ(counter->LeftEdge(), edge);
    EXPECT_LT(edge, 320);
}

TEST_F(PhaseTwo, OpeningRows) {
    // Looked up on each call through the current enemy id. It finds the opening's set until 990,
    // when another type takes its place, so the later rows do not use it.
    auto intro = [&] { return game->find<Obj_Enemy_4>(rec().Enemy); };
    RunTo(99);
    EXPECT_EQ(intro()->HESK.alpha, 0);
    RunTo(105);  // six frames of +1/6 from 100
    EXPECT_NEAR(intro()->HESK.alpha, 1, 1e-9);
    RunTo(312);
    EXPECT_EQ(intro()->Irel.HeadNum, 5);
    EXPECT_EQ(intro()->Irel.BodyNum, 2);
    RunTo(430);
    EXPECT_EQ(intro()->Irel.BodyNum, 3);
    EXPECT_EQ(intro()->Irel.Bonealpha, 0);
    RunTo(539);
    auto* counter = game->first<Obj_P2_2>();
    EXPECT_LT(counter->alpha, 1e-9) << "invisible until 540";
    RunTo(540);
    EXPECT_GT(counter->alpha, 0);
    RunTo(1010);
    EXPECT_FALSE(game->find(Wave()->Top2));
    EXPECT_TRUE(CurrentBackdrop()->Grad2);
    RunTo(1030);
    EXPECT_NEAR(Cover()->alpha, 0, 1e-9) << "the battle screen comes into view";
    RunTo(1900);
    EXPECT_EQ(Cover()->blend, Colors::White);
    EXPECT_NEAR(Cover()->alpha, 1, 1e-9);
}

TEST_F(PhaseTwo, FirstMovementRows) {
    // The press lands on 1929, so the next frame is the first movement's opening row.
    Press(qv::Key::C);
    RunTo(1930);
    EXPECT_EQ(game->count<Obj_Sword>(), 1);
    RunTo(2030);
    // the sword of 1930 struck at 2030 and drove Irel's body
    EXPECT_GE(Fight()->Irel.BodyNum, 2);
    RunTo(2219);
    // Other bones may be on screen, so the stack is measured as the increase over one frame.
    int bones = game->count<Obj_Bone>();
    RunTo(2220);
    EXPECT_EQ(game->count<Obj_Bone>() - bones, 20) << "the converging stack";
    RunTo(2380);
    EXPECT_TRUE(game->find(Wave()->bone1));
    EXPECT_TRUE(game->find(Wave()->bone2));
    RunTo(2410);
    EXPECT_EQ(Wave()->bone1s.size(), 12u);
    RunTo(2830);
    // By 2830 the bones and the list of the first movement must be cleared, because the second
    // movement uses the same slots again.
    EXPECT_FALSE(game->find(Wave()->bone1));
    EXPECT_FALSE(game->find(Wave()->bone3));
    EXPECT_TRUE(Wave()->bone1s.empty());
    EXPECT_NEAR(Cover()->alpha, 1 - 0.05, 1e-9);  // opaque white, and 2830 starts its fade
    EXPECT_EQ(Cover()->blend, Colors::White);
}

}  // namespace
}  // namespace quorvane
