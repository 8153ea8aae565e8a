// Phase 2's fifth movement and its finale, checked against their frame tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/camera.hpp"
#include "core/globals.hpp"
#include "phase_two_fixture.hpp"
#include "projectiles/blaster.hpp"
#include "projectiles/bone.hpp"
#include "projectiles/factory.hpp"
#include "puppets/enemies.hpp"
#include "runtime/game.hpp"
#include "text/text_box.hpp"
#include "waves/backdrop.hpp"
#include "waves/backdrop_pieces.hpp"
#include "waves/p2/wave_p2.hpp"

namespace quorvane {
namespace {

// Checks the fifth movement and the finale, frames 8600 to 15000. Most tests jump by moving the
// wave's counter, then play on normally from there. Objects that skipped frames would have made do
// not exist, so a jump must land early enough for the rows under test to build what they need. To
// tell new objects from old ones, a test records the highest instance id before a frame and takes
// larger ids as new, which relies on ids growing. Two tests follow the cover through whole tables
// of frames, because its alpha builds up from one frame to the next.
struct LateMovements : testing::PhaseTwoBattle {
    void SetUp() override {
        PhaseTwoBattle::SetUp();
        SkipOpening();
    }
    // Puts the counter just before `frame` and runs that frame: the earlier movements stay out.
    void JumpTo(double frame) {
        // A failed ASSERT returns from this helper and not from the calling test. Here it keeps
        // the counter from being written through a null wave.
        ASSERT_TRUE(Wave());
        Wave()->timer = frame - 1;
        game->stepFrame();
        // Confirms that the step advanced the counter by exactly one, so the frame the caller
        // asked for is the one that ran.
        ASSERT_EQ(Wave()->timer, frame);
    }
    // The pointers are good until a step destroys a glyph. Tests that run on should keep the ids.
    std::vector<Obj_OrvathAttack*> Glyphs() {
        std::vector<Obj_OrvathAttack*> out;
        game->each<Obj_OrvathAttack>([&](Obj_OrvathAttack& g) { out.push_back(&g); });
        return out;
    }
    std::vector<Obj_OrvathAttack*> GlyphsAfter(int lastId) {
        std::vector<Obj_OrvathAttack*> out;
        for (Obj_OrvathAttack* g : Glyphs())
            if (g->id() > lastId) out.push_back(g);
        return out;
    }
    int LastId() {
        int last = 0;
        // Looks at instances of every type, so the mark also serves for walls and bones. With no
        // instances it stays 0.
        game->each<qv::Instance>([&](qv::Instance& in) { last = std::max(last, in.id()); });
        return last;
    }
};

TEST_F(LateMovements, FigureStageAtEightySixHundred) {
    // Frame 8600 is the sole frame of the movement run here, so the whole stage below must be set
    // up in that single step.
    JumpTo(8600);
    Obj_Enemy_5* f = Fight();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Orvath.alpha, 1);
    EXPECT_EQ(f->HESK.alpha, 0);
    EXPECT_EQ(f->Irel.alpha, 0);
    EXPECT_EQ(f->Zenk.alpha, 0);
    Obj_BG* bg = CurrentBackdrop();
    ASSERT_TRUE(bg);
    EXPECT_TRUE(bg->DtmEye);
    EXPECT_FALSE(bg->P2);
    EXPECT_EQ(bg->Grad1alpha, 0);
    EXPECT_EQ(game->count<Obj_P2_3>(), 0);
    // The line at height 300 marches in from the left, 24 pixels apart.
    std::vector<Obj_OrvathAttack*> line = Glyphs();
    ASSERT_EQ(line.size(), 10u);
    for (Obj_OrvathAttack* g : line) {
        EXPECT_EQ(g->y, 300);
        EXPECT_EQ(g->xspeed, 3);
    }
    auto* box = game->find<TextCreater>(Wave()->Dialogue);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->depth, Layer.Dialogue);
    EXPECT_EQ(box->Text.size(), 3u);
}

TEST_F(LateMovements, TextIsNeverAdvancedByThePlayerAndGoesAtNineThousandNineHundredFifty) {
    JumpTo(8600);
    // Presses alternate, X first, and each takes a frame. At one letter per five frames, 40
    // presses allow about 8 letters, well under the limit of 15 below.
    for (int i = 0; i < 40; ++i) Press(i % 2 ? qv::Key::Z : qv::Key::X);
    auto* box = game->find<TextCreater>(Wave()->Dialogue);
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->CanSkip);
    EXPECT_EQ(box->Num1, 1);
    EXPECT_LT(box->Num2, 15) << "X did not complete the page: typing goes on at one letter per 5 frames";
    RunTo(9949);
    // Looked up again by id, since more than a thousand frames have passed since the last lookup.
    box = game->find<TextCreater>(Wave()->Dialogue);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Num1, 3) << "both waits of 300 frames have passed by now";
    RunTo(9950);
    EXPECT_FALSE(game->find<TextCreater>(Wave()->Dialogue));
    EXPECT_EQ(game->count<TextCreater>(), 0);
}

TEST_F(LateMovements, LineAtTheSoulTakesItsHeightOnItsFrame) {
    JumpTo(8655);
    // The soul is moved five frames ahead to a height different from the first line's 300, so a
    // line at 345 can only have followed the soul.
    rec().Player.MoveTo(320, 345);
    // Taken after the jump, so the glyphs that frame 8655 left behind are not mistaken for the new
    // line.
    int before = LastId();
    RunTo(8660);
    std::vector<Obj_OrvathAttack*> line = GlyphsAfter(before);
    ASSERT_EQ(line.size(), 10u);
    for (Obj_OrvathAttack* g : line) EXPECT_EQ(g->y, 345);
}

TEST_F(LateMovements, BurstsSprayUpwardAndFallBackUnderGravity) {
    JumpTo(8800);
    int carrier = Wave()->bone1;
    ASSERT_TRUE(game->find<Obj_OrvathAttack>(carrier));
    RunTo(8869);
    // The burst is appended to a list that may already hold glyphs. Its length just before lets
    // the test demand exactly eight more and take the last eight as the burst.
    size_t kept = Wave()->bone1s.size();
    RunTo(8870);
    EXPECT_FALSE(game->find(carrier)) << "the carrier goes with its burst";
    EXPECT_TRUE(game->find<Obj_OrvathAttack>(Wave()->bone3)) << "the next carrier comes in";
    ASSERT_EQ(Wave()->bone1s.size(), kept + 8);
    std::vector<int> burst(Wave()->bone1s.end() - 8, Wave()->bone1s.end());
    std::vector<double> speeds;
    for (int id : burst) {
        auto* g = game->find<Obj_OrvathAttack>(id);
        ASSERT_TRUE(g);
        // Negative speed is upward. Vertical speeds are whole numbers from -7 to -4, and sideways
        // speed is at most 3 either way.
        EXPECT_GE(g->yspeed, -7);
        EXPECT_LE(g->yspeed, -4);
        EXPECT_EQ(g->yspeed, std::round(g->yspeed));
        EXPECT_LE(std::abs(g->xspeed), 3);
        speeds.push_back(g->yspeed);
    }
    RunTo(8880);
    for (size_t i = 0; i < burst.size(); ++i)
        if (auto* g = game->find<Obj_OrvathAttack>(burst[i])) {
            // Ten frames at 0.15 add 1.5, so a glyph that left at -7 now moves at -5.5. Glyphs
            // that have already gone are skipped.
            EXPECT_NEAR(g->yspeed, speeds[i] + 10 * 0.15, 1e-9);
        }
}

TEST_F(LateMovements, BurstsFlyOnOutsideTheGravityWindows) {
    JumpTo(9448);
    int glyph = OrvathAttack(320, 100, 0, -1);
    // Gravity acts on the glyphs in this list, so adding the id puts the test's own glyph under
    // its pull.
    Wave()->bone1s.push_back(glyph);
    RunTo(9450);
    ASSERT_TRUE(game->find<Obj_OrvathAttack>(glyph));
    double at9450 = game->find<Obj_OrvathAttack>(glyph)->yspeed;
    EXPECT_NEAR(at9450, -1 + 2 * 0.15, 1e-9) << "pulled on 9449 and 9450";
    RunTo(9460);
    ASSERT_TRUE(game->find<Obj_OrvathAttack>(glyph));
    // The comparison is exact because no pull at all may happen in these ten frames. The speed
    // must still be the -0.7 reached at 9450.
    EXPECT_EQ(game->find<Obj_OrvathAttack>(glyph)->yspeed, at9450);
}

// One run through the movement: the veil, the members' turns and the whitening, row by row.
TEST_F(LateMovements, MembersComeAndGoAndTheCoverFollowsTheTable) {
    JumpTo(8600);
    struct Row {
        double frame, cover, orvath, hesk, irel, zenk;
    };
    // Rows are in rising frame order because the run only moves forward through them. Each one
    // samples the cover and all four members at once, so a fade that starts late or overlaps the
    // wrong member shows up.
    const Row rows[] = {
        {8650, 0.3, 1, 0, 0, 0},   // the black lifted to a veil of 0.3
        {9590, 0.3, 1, 0, 1, 0},   // Irel came in
        {9690, 0.3, 1, 1, 0, 0},   // HESK took her place
        {9790, 0.3, 1, 0, 0, 1},   // then Zenk
        {9940, 0.3, 1, 0, 0, 0},   // and he left
        {10040, 0.3, 1, 0, 1, 0},  // the three return one after another
        {10140, 0.3, 1, 1, 1, 0}, {10340, 0.3, 1, 1, 1, 1}, {10400, 0, 1, 1, 1, 1},  // the veil is gone
        {11160, 1, 1, 1, 1, 1},                                                      // white
        {11299, 1, 1, 1, 1, 1},
    };
    for (const Row& row : rows) {
        RunTo(row.frame);
        Obj_Enemy_5* f = Fight();
        ASSERT_TRUE(f);
        EXPECT_NEAR(Cover()->alpha, row.cover, 1e-6) << row.frame;
        EXPECT_NEAR(f->Orvath.alpha, row.orvath, 1e-6) << row.frame;
        EXPECT_NEAR(f->HESK.alpha, row.hesk, 1e-6) << row.frame;
        EXPECT_NEAR(f->Irel.alpha, row.irel, 1e-6) << row.frame;
        EXPECT_NEAR(f->Zenk.alpha, row.zenk, 1e-6) << row.frame;
    }
    EXPECT_EQ(Cover()->blend, Colors::White);
    Obj_Enemy_5* f = Fight();
    EXPECT_EQ(f->HESK.HeadNum, 23);
    EXPECT_EQ(f->Irel.HeadNum, 24);
    EXPECT_EQ(f->Zenk.HeadNum, 18);
}

TEST_F(LateMovements, TheCoverTakesTheSumOfAFramesWindowsClampedOnce) {
    // All changes due on a frame are added first and the total is then held within 0 and 1. At
    // 10850, -0.01 + 1/300 is below 0 and gives 0. Clamping after each change would leave 1/300
    // instead.
    struct Row {
        double frame, cover;
    };
    // At 11300 the sum 1 + 1/300 - 0.03 gives about 0.9733, where clamping midway would give 0.97.
    // By 11333 the 34th clearing step takes the total below 0, so it rests at 0.
    const Row rows[] = {
        {10850, 0},          // -0.01 and +1/300 together stay below clear
        {10851, 1.0 / 300},  // the whitening starts here
        {11149, 299.0 / 300},
        {11150, 1},                     // white
        {11300, 1 + 1.0 / 300 - 0.03},  // its last step and the finale's first clearing
        {11320, 1 + 1.0 / 300 - 21 * 0.03},
        {11333, 0},  // clear
        {11750, 1},  // the flash's last +0.08 and the first -0.03
        {11760, 1 - 10 * 0.03},
        {12190, 0.12 - 0.03},  // the white-out's first step and the last clearing
        {12191, 2 * 0.12 - 0.03},
        {12200, 1},
    };
    for (const Row& row : rows) {
        // No jump is made here: the cover's alpha carries over from frame to frame, so every row
        // depends on all the changes before it.
        RunTo(row.frame);
        EXPECT_NEAR(Cover()->alpha, row.cover, 1e-9) << row.frame;
    }
}

TEST_F(LateMovements, RandomSlamThrowsTheSoulAndRaisesTheWallOnThatSide) {
    struct Side {
        double direction, wallX, wallY;
    };
    // Each throw direction is paired with the wall raised on that side: 270 is down with the wall
    // at y 377, 90 is up at 262, 0 is right at x 377, and 180 is left at 262.
    const Side sides[] = {{270, 320, 377}, {90, 320, 262}, {0, 377, 320}, {180, 262, 320}};
    for (double frame : {11330.0, 11390.0, 11450.0}) {
        // Stops one frame early so the id mark is taken just before the slam, and whatever is
        // newer belongs to it.
        JumpTo(frame - 1);
        int before = LastId();
        RunTo(frame);
        SoulBase* soul = CurrentSoul();
        ASSERT_TRUE(soul);
        std::vector<Obj_BoneWall*> walls;
        game->each<Obj_BoneWall>([&](Obj_BoneWall& w) {
            if (w.id() > before) walls.push_back(&w);
        });
        ASSERT_EQ(walls.size(), 1u) << frame;
        const Side* side = nullptr;
        // The side is random, so the wall's exact position tells which one was drawn. The soul's
        // direction must then agree. A wall anywhere else leaves side null and fails.
        for (const Side& s : sides)
            if (walls[0]->x == s.wallX && walls[0]->y == s.wallY) side = &s;
        ASSERT_TRUE(side) << "wall at " << walls[0]->x << ", " << walls[0]->y;
        // Adding 360 before fmod lets a direction of -90 match 270.
        EXPECT_NEAR(std::fmod(soul->direction + 360, 360), side->direction, 1e-9);
        int bones = 0;
        game->each<Obj_Bone>([&](Obj_Bone& b) { bones += b.id() > before && b.yscale == 95; });
        EXPECT_EQ(bones, 4);
    }
}

TEST_F(LateMovements, WholeVolleyFiresOnTwelveThousandOneHundredEighty) {
    // Starts early enough for the volley to be placed by the frames that follow. By 12001 all
    // twelve blasters must exist.
    JumpTo(11929);
    RunTo(12001);
    std::vector<Obj_OrvathBlaster_Main*> volley;
    game->each<Obj_OrvathBlaster_Main>([&](Obj_OrvathBlaster_Main& b) { volley.push_back(&b); });
    ASSERT_EQ(volley.size(), 12u);
    std::vector<int> ids;
    for (auto* b : volley) ids.push_back(b->id());
    auto fired = [&] {
        int n = 0;
        // A blaster counts as fired once it holds a beam id. One that has gone adds nothing, so a
        // count of twelve also proves that all of them are still there.
        for (int id : ids)
            if (auto* b = game->find<Obj_OrvathBlaster_Main>(id)) n += b->beem1 != kNone;
        return n;
    };
    RunTo(12179);
    EXPECT_EQ(fired(), 0);
    RunTo(12180);
    EXPECT_EQ(fired(), 12);
}

TEST_F(LateMovements, TableauAtTwelveThousandTwoHundred) {
    JumpTo(12150);
    Camera_MoveTo_Ext(30, 20, 7);  // as if the sway had tilted the view
    // Frame 12200 has to undo the tilt: the view returns to the origin, unrotated, at 640 by 480.
    RunTo(12200);
    Obj_Camera* camera = CurrentCamera();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->rotation, 0);
    EXPECT_EQ(Camera_X(), 0);
    EXPECT_EQ(Camera_Y(), 0);
    EXPECT_EQ(Camera_Xscale(), 640);
    EXPECT_EQ(Camera_Yscale(), 480);
    int bones = 0;
    game->each<Obj_Bone>([&](Obj_Bone& b) {
        ++bones;
        EXPECT_NEAR(b.x, 220, 0.5) << "only the creeping bone of the tableau";
        EXPECT_EQ(b.PositionTag, "Bottom");
    });
    EXPECT_EQ(bones, 1);
    qv::Instance* bar = game->find(Wave()->bone1);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->blend, Colors::Black);
    EXPECT_EQ(bar->depth, Layer.Arena - 1);
    EXPECT_EQ(bar->xscale, 320);
    const std::vector<int>& front = Wave()->bone1s;
    // The tableau's five glyphs come first in the list, at x 272, 296, 320, 344 and 368. More ids
    // may follow them, so the size is a minimum.
    ASSERT_GE(front.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        auto* g = game->find<Obj_OrvathAttack>(front[size_t(k)]);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->x, 272 + 24 * k);
        EXPECT_EQ(g->y, 257);
    }
    Obj_Enemy_5* f = Fight();
    EXPECT_EQ(f->Orvath.alpha, 0.7);
    EXPECT_EQ(f->HESK.HeadNum, 24);
    EXPECT_FALSE(CurrentBackdrop()->DtmEye);
}

TEST_F(LateMovements, TableauGlyphsDropOneByOneInTheirOrder) {
    JumpTo(12200);
    std::vector<int> glyphs(Wave()->bone1s.begin(), Wave()->bone1s.begin() + 5);
    auto falling = [&](double x) {
        // Turns an x position back into a list index: 344 gives 72 / 24 = 3.
        auto* g = game->find<Obj_OrvathAttack>(glyphs[size_t((x - 272) / 24)]);
        return !g || g->yspeed > 0;  // gone means it fell out of the view
    };
    // As list indices the order is 0, 3, 1, 4, 2, so the glyphs do not drop from left to right.
    const double order[] = {272, 344, 296, 368, 320};
    const double starts[] = {12450, 12480, 12500, 12520, 12540};
    for (int n = 0; n < 5; ++n) {
        RunTo(starts[n] - 1);
        // One frame before each start, exactly the glyphs with earlier turns are falling. This
        // catches a drop that is early as well as one that was missed.
        for (int k = 0; k < 5; ++k) EXPECT_EQ(falling(order[k]), k < n) << starts[n] - 1 << " " << order[k];
        RunTo(starts[n]);
        EXPECT_TRUE(falling(order[n]));
    }
}

TEST_F(LateMovements, BlackFromThirteenThousandOneHundredFortyForGood) {
    JumpTo(13099);
    RunTo(13140);
    EXPECT_EQ(Cover()->blend, Colors::Black);
    EXPECT_NEAR(Cover()->alpha, 1, 1e-9);
    // Runs far past the fade to show that nothing lifts the black afterwards and that the battle
    // stays in its attacking state.
    RunTo(15000);
    EXPECT_EQ(Cover()->blend, Colors::Black);
    EXPECT_EQ(Cover()->alpha, 1);
    EXPECT_EQ(rec().State, PlayState::Attacking);
}

}  // namespace
}  // namespace quorvane
