// The rig every boss enemy shares: the factory, clamps, clock and the drawing rules.
#include <cmath>

#include "support.hpp"

namespace quorvane::testing {
namespace {

using PuppetRig = PuppetFixture;

TEST_F(PuppetRig, FactoryMakesTheFiveObjectsAtMonsterDepthAndNothingElse) {
    const char* names[] = {"Obj_Enemy_1", "Obj_Enemy_2", "Obj_Enemy_3", "Obj_Enemy_4", "Obj_Enemy_5"};
    for (int n = 1; n <= 5; ++n) {
        PuppetEnemy& e = Summon(n);
        EXPECT_STREQ(e.objectName(), names[n - 1]);
        EXPECT_EQ(e.depth, Layer.Monster);
        // The clock is still 0 here, as no step has run since the object was made.
        EXPECT_EQ(e.timer, 0);
        EXPECT_EQ(e.Name, "模型");
    }
    for (int n : {0, 6, -1}) {
        // The object from the last round would otherwise still be counted below.
        game->destroyAll();
        // A number outside 1 to 5 gives kNone and must leave nothing behind on the stage.
        EXPECT_EQ(CreatePuppetEnemy(n, 0, 0), qv::kNone);
        EXPECT_EQ(game->count<PuppetEnemy>(), 0);
    }
}

// Which records each object keeps in 0..1; the guests and Bran are left alone.
struct ClampCase {
    // One row for each record of each object; clamped tells whether a step limits that record's
    // alpha.
    int object;
    const char* record;
    bool clamped;
};
const ClampCase kClamps[] = {
    {1, "Vosk", true}, {1, "HESK", true}, {1, "Irel", true},    {2, "Vosk", true},  {2, "HESK", true},
    {2, "Irel", true}, {2, "Zenk", true}, {2, "Bran", false},   {3, "HESK", true},  {3, "Irel", true},
    {3, "Zenk", true}, {4, "HESK", true}, {4, "Irel", true},    {4, "Zenk", true},  {5, "HESK", true},
    {5, "Irel", true}, {5, "Zenk", true}, {5, "Orvath", false}, {5, "Vosk", false},
};

TEST_F(PuppetRig, EachObjectClampsItsMembersAlphasAndNotTheGuests) {
    for (const ClampCase& c : kClamps) {
        SCOPED_TRACE(std::to_string(c.object) + " " + c.record);
        PuppetEnemy& e = Summon(c.object);
        Puppet* p = e.Record(c.record);
        ASSERT_NE(p, nullptr);
        p->alpha = 1.5;
        // The clamp is applied by the step, not by the write, so each value needs a step before it
        // is read.
        game->stepFrame();
        // A clamped record goes from 1.5 to 1 and from -0.2 to 0, while a guest keeps exactly what
        // was written.
        EXPECT_DOUBLE_EQ(p->alpha, c.clamped ? 1 : 1.5);
        p->alpha = -0.2;
        game->stepFrame();
        EXPECT_DOUBLE_EQ(p->alpha, c.clamped ? 0 : -0.2);
    }
}

// The other tests lean on these values, such as object 5 starting in mode 1 for both HESK and
// Zenk. Each SummonAs clears the stage, so a reference is only good until the next one is made.
TEST_F(PuppetRig, StartingValuesOfTheExtras) {
    auto& e2 = SummonAs<Obj_Enemy_2>(2);
    EXPECT_EQ(e2.Vosk.ShakeMode, 1);
    EXPECT_EQ(e2.Vosk.CapeNum, 2);
    EXPECT_EQ(e2.HESK.BodyNum, 1);
    EXPECT_EQ(e2.Zenk.alpha, 0);
    EXPECT_EQ(e2.Bran.x, 400);
    auto& e3 = SummonAs<Obj_Enemy_3>(3);
    EXPECT_EQ(e3.Zenk.x, 170);
    EXPECT_EQ(e3.Zenk.BodyNum, 1);
    auto& e4 = SummonAs<Obj_Enemy_4>(4);
    EXPECT_EQ(e4.HESK.IpadNum, 1);
    EXPECT_EQ(e4.Irel.Bonex, 900);
    EXPECT_EQ(e4.Irel.Bonealpha, 0);
    auto& e5 = SummonAs<Obj_Enemy_5>(5);
    EXPECT_EQ(e5.HESK.ShakeMode, 1);
    EXPECT_EQ(e5.HESK.LegNum, 1);
    EXPECT_EQ(e5.HESK.Hand1Num, 1);
    EXPECT_EQ(e5.Zenk.ShakeMode, 1);
    EXPECT_EQ(e5.Orvath.alpha, 1);
    EXPECT_EQ(e5.Vosk.alpha, 0);
    EXPECT_EQ(e5.Vosk.x, 120);
}

TEST_F(PuppetRig, TheClockStartsAtOneAndRunsWhileEveryoneIsHidden) {
    auto& e = SummonAs<Obj_Enemy_1>(1);
    // Alpha 0 for all three members must stop the drawing but not the clock.
    e.Vosk.alpha = e.HESK.alpha = e.Irel.alpha = 0;
    game->stepFrame();
    EXPECT_EQ(e.timer, 1);
    // The step above took the clock from 0 to 1, so 49 more bring it to 50.
    Steps(49);
    EXPECT_EQ(e.timer, 50);
    EXPECT_EQ(LitPixels(game->renderer().frame()), 0);
}

TEST_F(PuppetRig, AlphaPastItsBoundsDrawsAsTheBound) {
    auto only = [](double a) {
        return [a](PuppetEnemy& e) {
            // Records gives name and pointer pairs, so the pose can hide every member but HESK
            // without naming the others.
            for (auto& [name, p] : e.Records()) p->alpha = std::string_view(name) == "HESK" ? a : 0;
        };
    };
    qv::Image opaque = FirstFrame(1, only(1));
    EXPECT_GT(LitPixels(opaque), 1000);
    EXPECT_TRUE(SameImage(FirstFrame(1, only(1.5)), opaque));
    // A negative alpha must draw nothing at all, just as 0 does.
    EXPECT_EQ(LitPixels(FirstFrame(1, only(-0.2))), 0);
}

TEST_F(PuppetRig, FrameNumbersWrapAroundTheFrameCount) {
    const qv::Sprite* heads = game->assets().sprite(Spr_HESKP1_Heads);
    ASSERT_NE(heads, nullptr);
    // The count is read from the art, so the test holds when frames are added.
    int count = int(heads->frames.size());
    auto head = [](int frame) {
        return [frame](PuppetEnemy& e) {
            auto& g = dynamic_cast<Obj_Enemy_1&>(e);
            g.Vosk.alpha = g.Irel.alpha = 0;
            g.HESK.HeadNum = frame;
        };
    };
    qv::Image second = FirstFrame(1, head(2));
    // Frames 2 and 3 have to differ first; if all heads looked alike, the wrapping checks below
    // would pass without proving anything.
    EXPECT_FALSE(SameImage(second, FirstFrame(1, head(3))));
    // With 8 frames, for example, 10 draws as 2 and -1 draws as 7.
    EXPECT_TRUE(SameImage(second, FirstFrame(1, head(2 + count))));
    EXPECT_TRUE(SameImage(FirstFrame(1, head(count - 1)), FirstFrame(1, head(-1))));
}

// Every frame the phase controllers use exists as drawn art, without wrapping.
struct FramesCase {
    qv::SpriteId sprite;
    // The least number of frames the sprite must have, which is one more than the highest frame
    // index in use.
    int frames;
};
// Raise a number here when a controller starts to use a higher frame. Since frame numbers wrap, a
// missing one shows an earlier picture and raises no error.
const FramesCase kFrames[] = {
    {Spr_VOSKP1_Heads, 6},      {Spr_HESKP1_Heads, 8},    {Spr_HESKP1_Bodies, 3},
    {Spr_IRELP1_Heads, 6},      {Spr_IRELP1_Bodies, 2},   {Spr_HESKP2_Heads, 3},
    {Spr_HESKP2_Bodies, 3},     {Spr_IrelP2_Heads, 8},    {Spr_IrelP2_Bodies, 8},
    {Spr_ZenkP2_Heads, 2},      {Spr_ZenkP2_Bodies, 1},   {Spr_HESKP2p_Heads, 27},
    {Spr_HESKP21_Heads, 27},    {Spr_HESKP2p_Legs, 4},    {Spr_HESKP2p_Bodies, 9},
    {Spr_IrelP21_Heads, 25},    {Spr_IrelP21_Bodies, 4},  {Spr_IrelP21_Bones, 2},
    {Spr_ZenkP2p_Heads, 28},    {Spr_ZenkP21_Heads, 28},  {Spr_ZenkP2p_Bodies, 5},
    {Spr_ZenkP21_Bodies, 5},    {Spr_ZenkP24_Hands, 5},   {Spr_ZenkP25_Hands, 5},
    {Spr_OrvathP21_Heads, 2},   {Spr_VoskP2p_Heads, 3},   {Spr_IrelP21_Fire, 3},
    {Spr_IrelP27_Fire, 3},      {Spr_VOSKP15_Heads, 14},  {Spr_VOSKP15_WhiteHead, 14},
    {Spr_VOSKP15_FullImage, 4}, {Spr_VOSKP15_Bodies, 2},  {Spr_VOSKP15_WhiteBody, 2},
    {Spr_HESKP15_Heads, 5},     {Spr_HESKP15_Bodies, 2},  {Spr_IRELP15_Heads, 6},
    {Spr_ZenkP15_Heads, 10},    {Spr_ZenkP15_Bodies, 2},  {Spr_ZenkP175_Heads, 10},
    {Spr_ZenkP175_Bodies, 2},   {Spr_ZenkP175_ActIdx, 8}, {Spr_HESKP175_Heads, 5},
    {Spr_HESKP175_Bodies, 4},   {Spr_IrelP175_Heads, 3},  {Spr_IrelP175_Bodies, 2},
};

TEST_F(PuppetRig, TheArtHasEveryFrameTheControllersUse) {
    for (const FramesCase& c : kFrames) {
        const qv::Sprite* s = game->assets().sprite(c.sprite);
        ASSERT_NE(s, nullptr) << c.sprite;
        // Spare frames are allowed; only too few is a failure.
        EXPECT_GE(int(s->frames.size()), c.frames) << s->name;
    }
}

// Every part any pose of any object composes names a sprite that exists.
TEST_F(PuppetRig, EveryComposedPartResolves) {
    for (int n = 1; n <= 5; ++n) {
        PuppetEnemy& e = Summon(n);
        // Three modes and nine values make 27 poses for each object. The values run past the ends
        // of the selectors, so poses that select nothing are composed as well.
        for (int mode = 0; mode <= 2; ++mode)
            for (int v = 0; v <= 8; ++v) {
                for (auto& [name, p] : e.Records()) {
                    // All selectors take the same value, so this is a sweep along each one and not
                    // over every combination.
                    p->BodyNum = p->Hand1Num = p->Hand2Num = p->LegNum = p->IpadNum = p->FireNum1 = v;
                    p->ShakeMode = mode;
                }
                // The clock moves with v, which also varies the parts that depend on time.
                for (const PartDraw& d : ComposeAt(e, 100 + v))
                    EXPECT_NE(game->assets().sprite(d.sprite), nullptr) << d.sprite;
            }
    }
}

}  // namespace
}  // namespace quorvane::testing
