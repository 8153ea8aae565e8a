// Phase 0.5, the introduction: the glimpses under the cover, the members' fade-in, the figure on
// black and the hand-over to phase 1, checked against its frame table.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "assets/sprite_ids.hpp"
#include "early_phases_fixture.hpp"
#include "soul/soul.hpp"
#include "waves/backdrop.hpp"

namespace quorvane {
namespace {

// Steps the introduction's wave one frame at a time and compares its cover, the camera, the
// members' alphas and the figure's pieces with fixed values for named frames. Each test starts
// from a freshly opened battle whose clock stands at -179, and RunTo carries it forward, so the
// frames asked for within a test never go down. The wave and its pieces can be read until frame
// 5340, when Intro() turns null and Fight() takes over.
struct PhaseHalf : testing::EarlyPhases {
    void SetUp() override {
        EarlyPhases::SetUp();
        Open(0);
    }
    void RunTo(double frame) { EarlyPhases::RunTo<Wave_P05>(frame); }
    qv::Instance* Cover() { return Piece(Intro()->Top); }
    // The order is Vosk, HESK, Irel, which is not the order of the fade-in: Vosk comes first, then
    // Irel, then HESK.
    std::array<double, 3> Alphas() {
        Obj_Enemy_1* g = Group();
        return {g->Vosk.alpha, g->HESK.alpha, g->Irel.alpha};
    }
};

TEST_F(PhaseHalf, StartsQuietOnThePhaseOneSetWithTheStageParked) {
    ASSERT_TRUE(Intro());
    EXPECT_EQ(rec().Wave, 1);
    EXPECT_EQ(Intro()->timer, -179);
    ASSERT_TRUE(Group());
    EXPECT_EQ(Group()->HESK.HeadNum, 3);
    EXPECT_EQ(Alphas(), (std::array<double, 3>{1, 1, 1}));
    qv::Instance* soul = game->find(rec().Player.Soul);
    ASSERT_TRUE(soul);
    EXPECT_EQ(soul->x, -114);
    EXPECT_EQ(soul->y, -114);
    ASSERT_TRUE(Cover());
    EXPECT_EQ(Cover()->alpha, 1);
    EXPECT_EQ(Cover()->blend, Colors::Black);
    // Frames -1 and 0 are checked as a pair, so a start one frame early fails as surely as one
    // frame late.
    RunTo(-1);
    EXPECT_EQ(Sounds("Snd_MusicP05"), 0);
    EXPECT_EQ(Cover()->alpha, 1);
    EXPECT_EQ(ViewCentre().x, 320);
    // A view 256 wide is the 640 pixel room at 2.5 times, so the camera is already close before
    // the first glimpse.
    EXPECT_EQ(Camera_Xscale(), 256);
    RunTo(0);
    EXPECT_EQ(Sounds("Snd_MusicP05"), 1) << "the music starts exactly at frame 0";
}

// Each glimpse thins the cover to a tenth, never to nothing, over one member's head, 2.5 times
// closer, and closes it again 30 frames later.
TEST_F(PhaseHalf, GlimpsesThinTheCoverToATenthOverEachMember) {
    // The deepest frame, the member's x, and the frame the view comes back to the middle at once.
    const std::tuple<int, double, int> glimpses[] = {{30, 170, 90}, {150, 470, 210}, {270, 320, 300}};
    for (auto [deepest, memberX, back] : glimpses) {
        // Two neighbouring frames must both read 0.1, which shows that the cover rests at its
        // floor and does not just pass through it.
        RunTo(deepest - 1);
        EXPECT_NEAR(Cover()->alpha, 0.1, 1e-9) << deepest;
        RunTo(deepest);
        EXPECT_NEAR(Cover()->alpha, 0.1, 1e-9) << deepest;
        // The horizontal position may still be up to 2.5 pixels off the member, while the height
        // and the scale have to be exact.
        EXPECT_NEAR(ViewCentre().x, memberX, 2.5) << deepest;
        EXPECT_NEAR(ViewCentre().y, 140, 1e-9) << deepest;
        EXPECT_NEAR(Camera_Xscale(), 256, 1e-9) << deepest;
        EXPECT_NEAR(Camera_Yscale(), 192, 1e-9) << deepest;
        RunTo(deepest + 30);
        EXPECT_NEAR(Cover()->alpha, 1, 1e-9) << deepest;
        EXPECT_EQ(Alphas(), (std::array<double, 3>{1, 1, 1})) << "the members stand under the cover";
        // In the third row deepest + 30 is already 300, so this asks for the frame the test stands
        // on.
        RunTo(back);
        EXPECT_EQ(ViewCentre().x, 320) << back;
    }
}

TEST_F(PhaseHalf, MembersHideAsTheCoverLiftsThenFadeInOneByOne) {
    RunTo(359);
    EXPECT_EQ(Alphas(), (std::array<double, 3>{1, 1, 1}));
    EXPECT_FALSE(CurrentBackdrop()->P05);
    RunTo(360);
    EXPECT_EQ(Alphas(), (std::array<double, 3>{0, 0, 0}));
    EXPECT_TRUE(CurrentBackdrop()->P05);
    RunTo(372);
    EXPECT_EQ(Cover()->alpha, 0) << "gone after 13 frames";
    RunTo(420);
    EXPECT_EQ(Alphas(), (std::array<double, 3>{0, 0, 0}));
    const Point centre = ViewCentre();
    // The view closes a twentieth of the remaining gap each frame, and 360 to 420 inclusive makes
    // 61 steps. 0.95 to the power 61 is about 0.044, so the height is about 120.9 on its way from
    // 140 to 120, and the width about 470 on its way from 256 to 480.
    EXPECT_NEAR(centre.y, 120 + 20 * std::pow(19.0 / 20, 61), 1e-6);
    EXPECT_NEAR(Camera_Xscale(), 480 - 224 * std::pow(19.0 / 20, 61), 1e-6) << "96 % of the way";
    RunTo(480);
    EXPECT_NEAR(Group()->Vosk.alpha, 0.03, 1e-9);
    EXPECT_EQ(Group()->Irel.alpha, 0);
    RunTo(970);
    EXPECT_EQ(Group()->Vosk.alpha, 1);
    EXPECT_EQ(Group()->Vosk.HeadNum, 1);
    // Eleven steps of 0.03 at frame 970 put the first step on frame 960, since both ends count.
    EXPECT_NEAR(Group()->Irel.alpha, 11 * 0.03, 1e-9);
    EXPECT_EQ(Group()->HESK.alpha, 0);
    RunTo(1500);
    EXPECT_EQ(Group()->HESK.alpha, 1);
    EXPECT_EQ(Group()->Irel.HeadNum, 5);
    RunTo(4299);
    // Exact equality with the height read at 420 proves that the easing has stopped, because one
    // more step would move it by about 0.04.
    EXPECT_EQ(ViewCentre().y, centre.y) << "the view held until 4300";
    RunTo(4300);
    EXPECT_EQ(ViewCentre().y, 240);
}

// From 4300 the screen goes from white to the figure on black: the black cover under the figure,
// the white sheet over it.
TEST_F(PhaseHalf, FigureShowsThroughTheWhiteOnBlack) {
    RunTo(4280);
    EXPECT_EQ(Cover()->blend, Colors::White);
    EXPECT_NEAR(Cover()->alpha, 1, 1e-9);
    RunTo(4300);
    // These pointers are fetched once and used up to frame 4853, so the pieces must outlive their
    // own fade: only their alpha drops to 0.
    qv::Instance *head = Piece(Intro()->Orvath1), *body = Piece(Intro()->Orvath2),
                 *white = Piece(Intro()->temp);
    ASSERT_TRUE(head && body && white);
    EXPECT_EQ(head->sprite, Spr_OrvathHead);
    EXPECT_EQ(body->sprite, Spr_OrvathBody);
    EXPECT_EQ(Cover()->blend, Colors::Black);
    EXPECT_EQ(Cover()->alpha, 1);
    EXPECT_NEAR(white->alpha, 0.99, 1e-9) << "and it starts thinning at once";
    EXPECT_EQ(head->alpha, 0.7);
    EXPECT_GT(Cover()->depth, head->depth) << "drawn first";
    EXPECT_EQ(head->depth, body->depth);
    EXPECT_LT(white->depth, body->depth) << "drawn last";
    EXPECT_EQ(Camera_Xscale(), 640);
    EXPECT_FALSE(CurrentBackdrop()->Grad1);
    EXPECT_FALSE(CurrentBackdrop()->P05);
    RunTo(4400);
    EXPECT_EQ(white->alpha, 0);
    EXPECT_EQ(body->alpha, 0.7);
    // The figure vanishes between two neighbouring frames, head and body together.
    RunTo(4852);
    EXPECT_GT(head->alpha, 0);
    RunTo(4853);
    EXPECT_EQ(head->alpha, 0);
    EXPECT_EQ(body->alpha, 0);
    EXPECT_EQ(Cover()->alpha, 1) << "only black remains";
}

TEST_F(PhaseHalf, FigureTremblesByADegreeAndBobsWhileTheBodyStands) {
    RunTo(4300);
    qv::Instance *head = Piece(Intro()->Orvath1), *body = Piece(Intro()->Orvath2);
    std::set<double> angles;
    // f only counts the steps. The timer is read after each one, so the pose has to match the
    // frame just reached, 4301 to 4600. One swing of sin(0.03 t) takes about 209 frames, so the
    // loop covers more than a full one.
    for (int f = 4300; f < 4600; ++f) {
        game->stepFrame();
        const double t = Intro()->timer;
        angles.insert(head->rotation);
        EXPECT_NEAR(head->y, 247 - 5 * std::sin(0.03 * t), 1e-9);
        EXPECT_EQ(body->y, 407);
        // Head and body share one phase: when the body is stretched to 2.1, the head is at its
        // highest, y = 242.
        EXPECT_NEAR(body->yscale, 2.05 + 0.05 * std::sin(0.03 * t), 1e-9);
        EXPECT_EQ(head->frameSpeed, 0);
    }
    // Comparing the whole set demands that each of the three angles turns up and that no other
    // does.
    EXPECT_EQ(angles, (std::set<double>{-1, 0, 1}));
}

TEST_F(PhaseHalf, TheCKeyChangesNothing) {
    RunTo(100);
    Press(qv::Key::C);
    // The press itself takes one frame, so 101 is plain progress from 100, where phase 1 would
    // jump to 1000.
    EXPECT_EQ(Intro()->timer, 101);
}

TEST_F(PhaseHalf, HandsOverAt5340ToPhaseOneOnTheSameEnemy) {
    RunTo(5339);
    // The ids are copied out before the last step because the wave that holds them no longer
    // exists after it.
    const int enemy = rec().Enemy;
    const int pieces[] = {Intro()->Top, Intro()->temp, Intro()->Orvath1, Intro()->Orvath2};
    game->stepFrame();
    EXPECT_FALSE(Intro());
    for (int id : pieces) EXPECT_FALSE(Piece(id));
    ASSERT_TRUE(Fight());
    EXPECT_EQ(Fight()->timer, 0);
    EXPECT_EQ(rec().Wave, 2);
    EXPECT_EQ(rec().Enemy, enemy) << "phase 1 poses the same three members";
    EXPECT_EQ(rec().State, PlayState::Attacking);
    qv::Instance* soul = game->find(rec().Player.Soul);
    EXPECT_EQ(soul->x, 320);
    EXPECT_EQ(soul->y, 320);
    EXPECT_EQ(soul->alpha, 1);
    EXPECT_EQ(Sounds("Snd_MusicP1"), 1);
    EXPECT_EQ(Group()->Irel.ShakeMode, 1);
}

}  // namespace
}  // namespace quorvane
