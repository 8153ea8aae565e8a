// Phase 1, the first fight: the ring of spokes and its contraction, the skip, the rising bone, the
// wander and the close-ups, and the frame counter in the corner.
#include <gtest/gtest.h>

#include <cmath>

#include "early_phases_fixture.hpp"
#include "projectiles/bone.hpp"
#include "waves/backdrop.hpp"

namespace quorvane {
namespace {

struct PhaseOne : testing::EarlyPhases {
    void SetUp() override {
        EarlyPhases::SetUp();
        Open(1);
    }
    void RunTo(double frame) { EarlyPhases::RunTo<Wave_P1>(frame); }
    qv::Instance* Cover() { return Piece(Fight()->Top); }
    Obj_Bone* Spoke(size_t i) { return game->find<Obj_Bone>(Fight()->bones.at(i).bullet); }
    double Radius(size_t i) { return Fight()->bones.at(i).leng; }
    // The distance of a point from the ring's centre.
    double FromCentre(double x, double y) { return std::hypot(x - Fight()->aimx, y - Fight()->aimy); }
    // Bones that are not spokes of the ring.
    int Loose() { return game->count<Obj_Bone>() - int(Fight()->bones.size()); }
};

TEST_F(PhaseOne, StartsOnThePhaseOneSetPosedAsItsFirstStepSetsThem) {
    ASSERT_TRUE(Fight());
    EXPECT_EQ(rec().Wave, 2);
    Obj_Enemy_1* g = Group();
    ASSERT_TRUE(g) << "a battle that starts here gets the set phase 0.5 would leave";
    EXPECT_EQ(game->count<Obj_Enemy_2>(), 0);
    EXPECT_EQ(g->Vosk.alpha + g->HESK.alpha + g->Irel.alpha, 0);
    EXPECT_EQ(g->HESK.HeadNum, 3);
    EXPECT_EQ(g->Irel.ShakeMode, 1);
    EXPECT_TRUE(CurrentBackdrop()->P1);
    EXPECT_EQ(CurrentBackdrop()->DtmAlpha, 0);
    EXPECT_EQ(Fight()->bones.size(), 10u);
    EXPECT_EQ(rec().Hurt.Mode, 2);
    EXPECT_EQ(Sounds("Snd_MusicP1"), 1);
    ASSERT_TRUE(Cover());
    EXPECT_EQ(Cover()->xscale, 400);
    EXPECT_EQ(Cover()->yscale, 320);
}

// At radius 120 the spokes lie wholly outside the arena, both knobs beyond its corners, and the
// mask hides them; they turn from the first frame.
TEST_F(PhaseOne, RingTurnsHiddenOutsideTheArena) {
    RunTo(120);
    const double corner = std::hypot(155 / 2.0, 125 / 2.0);
    for (size_t i = 0; i < 10; ++i) {
        Obj_Bone* bone = Spoke(i);
        ASSERT_TRUE(bone);
        EXPECT_EQ(bone->PositionTag, "Bottom");
        EXPECT_TRUE(bone->UseMask);
        EXPECT_FALSE(bone->visible) << "drawn only through the mask";
        EXPECT_NEAR(FromCentre(bone->_x, bone->_y), 120, 1e-9);
        for (int cap : {bone->Collision1, bone->Collision2}) {
            qv::Instance* knob = Piece(cap);
            ASSERT_TRUE(knob);
            EXPECT_GT(FromCentre(knob->x, knob->y), corner) << i;
        }
    }
    const double turned = Spoke(9)->_angle;  // the first made, at 36 degrees
    game->stepFrame();
    EXPECT_EQ(Spoke(9)->_angle, turned - 2) << "clockwise, 2 degrees a frame";
    EXPECT_NEAR(std::remainder(Spoke(0)->_angle - Spoke(9)->_angle, 360), -36, 1e-9)
        << "the last made, at 360";
}

// From 1010 one more spoke joins every 10 frames, the last made first, each easing to radius 60.
TEST_F(PhaseOne, RingContractsOneSpokeEveryTenFramesLastMadeFirst) {
    for (size_t i = 1; i < 10; ++i)
        EXPECT_GT(Fight()->bones[i - 1].bullet, Fight()->bones[i].bullet) << "made later, listed earlier";
    for (size_t k = 0; k < 10; ++k) {
        const int joins = 1010 + 10 * int(k);
        RunTo(joins - 1);
        for (size_t i = 0; i < 10; ++i) {
            if (i < k)
                EXPECT_LT(Radius(i), 120) << "spoke " << i << " at " << joins - 1;
            else
                EXPECT_EQ(Radius(i), 120) << "spoke " << i << " at " << joins - 1;
        }
        RunTo(joins);
        EXPECT_NEAR(Radius(k), 114, 1e-9) << "a tenth of the way on its first frame";
        EXPECT_NEAR(FromCentre(Spoke(k)->_x, Spoke(k)->_y), Radius(k), 1e-9);
    }
    RunTo(1150);
    for (size_t i = 0; i < 10; ++i) EXPECT_NEAR(Radius(i), 60, 0.3) << i;
    const double last = Radius(9);
    RunTo(1300);
    EXPECT_EQ(Radius(9), last) << "the contraction ends at 1150";
}

// C up to frame 1000 starts the fight at once, in that step; from 1001 it does nothing. (The
// battle's first frame already steps the phase to 1.)
TEST_F(PhaseOne, SkipJumpsToFrameOneThousandUpToThatFrameOnly) {
    const std::tuple<int, double> presses[] = {{2, 1000}, {500, 1000}, {1000, 1000}, {1001, 1001}};
    for (auto [reaching, after] : presses) {
        SetUp();
        RunTo(reaching - 1);
        Press(qv::Key::C);
        EXPECT_EQ(Fight()->timer, after) << reaching;
        if (after != 1000) continue;
        EXPECT_EQ(CurrentBackdrop()->DtmAlpha, 1) << reaching;
        EXPECT_EQ(Cover()->alpha, 0) << reaching;
        EXPECT_NEAR(Group()->Vosk.alpha, 0.03, 1e-9) << reaching;
        EXPECT_EQ(Loose(), 1) << "the rising bone, once: " << reaching;
        game->stepFrame();
        EXPECT_NEAR(game->mixer().position(rec().Music), 1001 / 60.0, 0.02) << "the music follows";
    }
}

TEST_F(PhaseOne, ABoneRisesUpTheRightWallAtFrameOneThousand) {
    RunTo(999);
    EXPECT_EQ(Loose(), 0);
    RunTo(1000);
    ASSERT_EQ(Loose(), 1);
    Obj_Bone* rising = nullptr;
    game->each<Obj_Bone>([&](Obj_Bone& b) {
        if (b.yspeed != 0) rising = &b;
    });
    ASSERT_TRUE(rising);
    EXPECT_EQ(rising->_x, 397.5);
    EXPECT_EQ(rising->_y, 420);
    EXPECT_EQ(rising->_angle, 90) << "pointing inward from the right wall";
    EXPECT_EQ(rising->_yscale, 35);
    EXPECT_EQ(rising->PositionTag, "Bottom");
    RunTo(1010);
    EXPECT_EQ(rising->_y, 420 - 4 * 10);
}

// The wander's path starts at the centre: where sin(0.01 t) is -1 (t = 471) the view is centred.
TEST_F(PhaseOne, WanderPassesTheCentreWhereItsPathBegins) {
    RunTo(471);
    EXPECT_NEAR(ViewCentre().x, 320, 0.01);
    EXPECT_NEAR(ViewCentre().y, 240, 0.01);
}

// The view wanders near the centre at full size (the curve's points lie in -10 .. 10, times 1.25;
// the smooth path may swing a quarter beyond them), except for the close-ups.
TEST_F(PhaseOne, CloseUpsReplaceTheWanderFrom4030To4530) {
    const double reach = 12.5 * 1.25;
    RunTo(1);
    Press(qv::Key::C);
    for (int f = 1001; f <= 4600; ++f) {
        game->stepFrame();
        const Point c = ViewCentre();
        if (f >= 4030 && f <= 4530) {
            EXPECT_NEAR(c.x, 320, 1e-9) << f;
            EXPECT_NEAR(c.y, 140, 1e-9) << f;
            EXPECT_NEAR(Camera_Xscale(), 640 / 2.25, 1e-9) << f;
            EXPECT_NEAR(Camera_Yscale(), 480 / 2.25, 1e-9) << f;
        } else {
            EXPECT_LE(std::abs(c.x - 320), reach) << f;
            EXPECT_LE(std::abs(c.y - 240), reach) << f;
            EXPECT_EQ(Camera_Xscale(), 640) << f;
            EXPECT_EQ(Camera_Yscale(), 480) << f;
        }
        if (f == 4030) {
            EXPECT_EQ(Group()->Vosk.alpha + Group()->Irel.alpha, 0);
        }
        if (f == 4530) {
            EXPECT_EQ(Group()->HESK.HeadNum, 7);
        }
    }
}

struct PhaseOnePixels : PhaseOne {
    void SetUp() override {
        PhaseOne::SetUp();
        rec().Debug = false;  // its overlay writes in the same corner; the soul at the centre is safe
    }
    // The columns of the lit (near-white) pixels in the screen's top-left corner on the next
    // frame: its first and last, or {-1, -1}.
    std::pair<int, int> LitColumns() {
        game->setRasterEnabled(true);
        game->stepFrame();
        const qv::Image& frame = game->renderer().frame();
        std::pair<int, int> span{-1, -1};
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 100; ++x)
                if (qv::Rgba p = frame.at(x, y); p.r > 200 && p.g > 200 && p.b > 200) {
                    if (span.first < 0 || x < span.first) span.first = x;
                    span.second = std::max(span.second, x);
                }
        return span;
    }
};

// The counter starts at (20, 20) of the room, which the wander moves by at most some 16 pixels on
// the screen; "100" fills three of the font's 8-pixel cells, "1100" four.
TEST_F(PhaseOnePixels, FrameCounterIsWrittenInTheTopLeftCorner) {
    RunTo(99);
    auto [left, right] = LitColumns();
    EXPECT_NEAR(left, 20, 16);
    EXPECT_GT(right - left, 16);
    EXPECT_LT(right - left, 24);
    Press(qv::Key::C);  // on to 1000
    RunTo(1099);
    auto [left4, right4] = LitColumns();
    EXPECT_NEAR(left4, 20, 16);
    EXPECT_GT(right4 - left4, 24);
    EXPECT_LT(right4 - left4, 32);
}

}  // namespace
}  // namespace quorvane
