// Phase 2's third and fourth movements, checked against their frame tables.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "core/globals.hpp"
#include "phase_two_fixture.hpp"
#include "projectiles/blades.hpp"
#include "projectiles/blaster.hpp"
#include "projectiles/bone.hpp"
#include "puppets/enemies.hpp"
#include "runtime/game.hpp"
#include "soul/arena.hpp"
#include "waves/backdrop.hpp"
#include "waves/backdrop_pieces.hpp"
#include "waves/p2/wave_p2.hpp"

namespace quorvane {
namespace {

// Plays phase two from the end of the opening through its third and fourth movements and compares
// the stage, cover, soul, arena and projectiles with expected values at chosen frames. Every test
// runs straight through the earlier frames, so it also depends on the state they leave behind.
// Objects are picked out by a trait such as lifetime or scale, kept as ids, and looked up again
// after the run moves on, since a lookup that finds nothing means the object has gone.
constexpr double kRadians = 3.14159265358979323846 / 180;

struct LaterMovements : testing::PhaseTwoBattle {
    void SetUp() override {
        PhaseTwoBattle::SetUp();
        SkipOpening();
    }
    // Returns a set because callers test later blasters for membership, to tell a new volley from
    // one still on screen.
    std::set<int> Ids(auto keep) {
        std::set<int> ids;
        game->each<Obj_OrvathBlaster_Main>([&](Obj_OrvathBlaster_Main& b) {
            if (keep(b)) ids.insert(b.id());
        });
        return ids;
    }
    std::vector<int> Bones(auto keep) {
        std::vector<int> ids;
        game->each<Obj_Bone>([&](Obj_Bone& b) {
            if (keep(b)) ids.push_back(b.id());
        });
        return ids;
    }
};

TEST_F(LaterMovements, ThirdMovementDimsTheStageAndSettlesIntoAVeil) {
    RunTo(5559);
    ASSERT_TRUE(CurrentBackdrop());
    // One frame on from the white ending of the second movement, so the dimmed stage and the
    // members' new places must all come from frame 5560.
    RunTo(5560);
    Obj_BG* bg = CurrentBackdrop();
    EXPECT_EQ(bg->Grad1alpha, 0);
    EXPECT_EQ(bg->Grad2alpha, 0);
    EXPECT_FALSE(bg->P2);
    EXPECT_EQ(game->count<Obj_P2_3>(), 0);
    ASSERT_TRUE(Fight());
    EXPECT_EQ(Fight()->Irel.x, 320);
    EXPECT_EQ(Fight()->HESK.x, 470);
    RunTo(5600);
    EXPECT_NEAR(Cover()->alpha, 0.7, 1e-9);
    EXPECT_EQ(Cover()->blend, qv::makeColor(15, 15, 15)) << "all but black";
    RunTo(6499);
    EXPECT_NEAR(Cover()->alpha, 0.7, 1e-9);
    EXPECT_EQ(game->count<Obj_P2_3>(), 0) << "no drifting piece before 6500";
    RunTo(6520);
    EXPECT_EQ(Cover()->alpha, 0) << "the veil is gone by about 6518";
    EXPECT_TRUE(CurrentBackdrop()->P2);
}

TEST_F(LaterMovements, PendulumsGoAfterTwoHundredFrames) {
    RunTo(5600);
    // A lifetime of exactly 200 marks the pendulums among all bones present at this frame.
    std::vector<int> pendulums = Bones([](Obj_Bone& b) { return b.RemoveTime == 200; });
    ASSERT_EQ(pendulums.size(), 2u);
    // 200 frames from 5600 is 5800. The checks stand ten frames before and two after, so they
    // bracket the removal without pinning its exact frame.
    RunTo(5790);
    for (int id : pendulums) EXPECT_TRUE(game->find(id));
    RunTo(5802);
    for (int id : pendulums) EXPECT_FALSE(game->find(id));
}

TEST_F(LaterMovements, WeavingBonesSwayInThePhaseOfTheTimeline) {
    RunTo(5841);
    std::vector<int> weaving =
        Bones([](Obj_Bone& b) { return b.yspeed == 2 && b.Movement.which.size() == 1; });
    ASSERT_EQ(weaving.size(), 2u);
    double offsets = 0;
    for (int id : weaving) {
        auto* b = game->find<Obj_Bone>(id);
        EXPECT_GE(b->spawntimer, 5840) << "the age starts from the timeline's counter";
        // _x is the line the bone weaves about, and x must be that line plus a sine of amplitude
        // 40. The phase is the age times the speed, and the age starts near 5840 instead of 0.
        EXPECT_NEAR(b->x - b->_x, 40 * std::sin(b->spawntimer * b->Movement.Speed[0]), 1e-9);
        // Sine is odd, so speeds of opposite sign give offsets that cancel, such as +12 and -12.
        offsets += b->x - b->_x;
    }
    EXPECT_NEAR(offsets, 0, 1e-9) << "the two weave as mirror images";
}

TEST_F(LaterMovements, DuringTheRunTheSoulIsHeldNearFourTwentyOnAFullWidthArena) {
    RunTo(6010);
    EXPECT_EQ(CurrentArena()->toxscale, 640);
    for (double frame : {6100.0, 6300.0, 6499.0}) {
        // The key stays down while the run advances to each sampled frame and is released after
        // the loop. Even so, the soul must stay between 400 and 440.
        game->input().setKey(qv::Key::Left, true);  // pushing toward the floor changes nothing
        RunTo(frame);
        EXPECT_NEAR(rec().Player.x, 420, 20) << "at " << frame;
    }
    game->input().setKey(qv::Key::Left, false);
    EXPECT_LT(Fight()->Zenk.x, -1000) << "the members race off to the left";
}

TEST_F(LaterMovements, EveryGapVolleyLeavesExactlyOneBeamPlaceFree) {
    // Ids from earlier volleys are remembered because a blaster may still be alive when the next
    // volley is checked, and would otherwise be counted twice.
    std::set<int> seen;
    for (double frame : {7000.0, 7120.0, 7200.0}) {
        RunTo(frame);
        std::set<double> places;
        for (int id : Ids([&](Obj_OrvathBlaster_Main& b) { return b.xscale == 1 && !seen.count(b.id()); })) {
            auto* b = game->find<Obj_OrvathBlaster_Main>(id);
            seen.insert(id);
            EXPECT_EQ(b->_y, 170);
            // The possible places are 260, 290, 320, 350 and 380. For 290, the offset of 30 leaves
            // no remainder.
            EXPECT_EQ(std::fmod(b->_x - 260, 30), 0);
            places.insert(b->_x);
        }
        // Duplicates collapse in the set, so two beams at one x would give three places and fail.
        // Four different places out of five leave one gap.
        EXPECT_EQ(places.size(), 4u) << "at " << frame;
        for (double x : places) EXPECT_TRUE(x >= 260 && x <= 380);
    }
}

TEST_F(LaterMovements, TheFlashPeaksAtNineTenthsAndClearsByFrame7405) {
    // The rise fits in the five frames 7395 to 7399, the peak holds through 7400, and the fall
    // fits in the five frames 7401 to 7405.
    RunTo(7394);
    EXPECT_EQ(Cover()->alpha, 0);
    RunTo(7399);
    EXPECT_NEAR(Cover()->alpha, 0.9, 1e-9);
    EXPECT_EQ(Cover()->blend, Colors::White);
    RunTo(7400);
    EXPECT_NEAR(Cover()->alpha, 0.9, 1e-9);
    EXPECT_EQ(rec().Player.State, Colors::Red);
    RunTo(7405);
    EXPECT_NEAR(Cover()->alpha, 0, 1e-9);
}

TEST_F(LaterMovements, CircleBlastersFillCounterClockwiseFromFortyDegrees) {
    std::set<int> before;
    RunTo(7399);
    before = Ids([](auto&) { return true; });
    for (double degrees : {40.0, 50.0, 60.0}) {
        // The circle advances ten degrees every five frames: 40 is due at 7400, 50 at 7405 and 60
        // at 7410.
        RunTo(7400 + (degrees - 40) / 2);
        std::set<int> fresh = Ids([&](Obj_OrvathBlaster_Main& b) { return !before.count(b.id()); });
        ASSERT_EQ(fresh.size(), 1u) << degrees;
        auto* b = game->find<Obj_OrvathBlaster_Main>(*fresh.begin());
        // For 40 degrees this is about (450.2, 210.7). The sine is subtracted in y because screen
        // y grows downward, which makes rising angles run counter-clockwise.
        EXPECT_NEAR(b->_x, 320 + 170 * std::cos(degrees * kRadians), 1e-6);
        EXPECT_NEAR(b->_y, 320 - 170 * std::sin(degrees * kRadians), 1e-6);
        // The stored angle is not reduced to one turn, and it runs 90 ahead of the beam. At 40
        // degrees it is 310, so the beam points along 220, straight back to the centre.
        EXPECT_NEAR(b->_angle, degrees - 90 + 360, 1e-6) << "it fires at the centre";
        before.insert(*fresh.begin());
    }
}

TEST_F(LaterMovements, RingsOpenByThreeAndTurnByThreeUntil7900ThenStandStill) {
    RunTo(7700);
    Wave_P2* w = Wave();
    ASSERT_EQ(w->bone1s.size(), 10u);
    ASSERT_EQ(w->bone2s.size(), 10u);
    // At 3 per frame, 41 steps by 7700 give a radius of 123, and the second ring's 11 steps give
    // 33.
    EXPECT_EQ(w->bone1temp, 3 * 41);
    EXPECT_EQ(w->bone2temp, 3 * 11);
    struct Ring {
        const std::vector<int>& ids;
        double cx, cy, turn;
    };
    for (const Ring& ring : {Ring{w->bone1s, 220, 220, 3}, Ring{w->bone2s, 420, 200, -3}}) {
        // The radius is read afresh on each pass because the step below moves both rings. The
        // second ring is therefore measured one frame later than the first.
        double radius = ring.cx == 220 ? w->bone1temp : w->bone2temp;
        auto* b = game->find<Obj_Bone>(ring.ids.front());
        ASSERT_TRUE(b);
        EXPECT_NEAR(std::hypot(b->x - ring.cx, b->y - ring.cy), radius, 1e-6);
        double before = b->rotation;
        RunTo(w->timer + 1);
        EXPECT_NEAR(b->rotation - before, ring.turn, 1e-9);
    }
    RunTo(7740);
    EXPECT_EQ(w->bone3s.size(), 20u);
    RunTo(7901);
    std::vector<std::pair<int, double>> still;
    for (int id : w->bone3s)
        if (auto* b = game->find<Obj_Bone>(id)) still.emplace_back(id, b->x + 1000 * b->y);
    ASSERT_FALSE(still.empty()) << "a few of the widest ring stay on screen";
    RunTo(7960);
    for (auto [id, where] : still)
        if (auto* b = game->find<Obj_Bone>(id)) {
            EXPECT_EQ(b->x + 1000 * b->y, where);
        }
}

TEST_F(LaterMovements, OnlyTheFortyFiveDegreeSwordsOfTheLadderSwingIrel) {
    RunTo(7920);
    int driving = 0, still = 0;
    game->each<Obj_Sword>([&](Obj_Sword& s) {
        // The flag adds 1 when set. The line below adds 1 when it is clear, so a -45 sword that
        // had it set would lower that count.
        if (s.rotation == 45) driving += s.change;
        if (s.rotation == -45) still += !s.change;
    });
    EXPECT_EQ(driving, 5);
    EXPECT_EQ(still, 5);
}

TEST_F(LaterMovements, FourthMovementTurnsBoneTwoCyanAndFadesToBlack) {
    RunTo(7750);
    auto* bone2 = game->find<Obj_Bone>(Wave()->bone2);
    ASSERT_TRUE(bone2);
    EXPECT_EQ(bone2->color, Colors::Cyan);
    RunTo(8000);
    std::vector<int> swaying = Bones([](Obj_Bone& b) { return b.RemoveTime == 120; });
    EXPECT_EQ(swaying.size(), 10u);
    // The ten bones last 120 frames, so those seen at 8000 are due to be gone by 8120. Five more
    // frames are allowed.
    RunTo(8125);
    for (int id : swaying) EXPECT_FALSE(game->find(id)) << "gone after 120 frames wherever it is";
    RunTo(8350);
    EXPECT_EQ(Cover()->alpha, 0) << "the fade-in is outweighed on its first frame";
    RunTo(8369);
    EXPECT_LT(Cover()->alpha, 1);
    // Full black must arrive on this frame and not on the one before, together with the red soul
    // and the arena's new target width.
    RunTo(8370);
    EXPECT_NEAR(Cover()->alpha, 1, 1e-9);
    EXPECT_EQ(Cover()->blend, Colors::Black);
    EXPECT_EQ(rec().Player.State, Colors::Red);
    EXPECT_EQ(CurrentArena()->toxscale, 155);
}

}  // namespace
}  // namespace quorvane
