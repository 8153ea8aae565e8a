// The phase-1.75 set: Zenk's two body sets and act overlays, HESK's arms, Irel's two bodies.
#include <cmath>

#include "support.hpp"

namespace quorvane::testing {
namespace {

// Checks how object 3 turns the fields of its records into a list of parts: which set, overlay or
// arm appears, in what order and where. Most tests write selectors through e, then compose at a
// chosen clock, so that the expected positions can be worked out by formula; the overlay test
// compares rendered frames instead. FirstFrame and Summon empty the stage first, so e must not be
// used after either of them.
struct PuppetsPhase175 : PuppetFixture {
    Obj_Enemy_3* e = nullptr;
    void SetUp() override {
        PuppetFixture::SetUp();
        e = &SummonAs<Obj_Enemy_3>(3);
    }
};

TEST_F(PuppetsPhase175, ZenkOverlaysShowOnlyThroughTheirAlphas) {
    auto zenk = [](int mode, double index, double act) {
        return [=](PuppetEnemy& p) {
            auto& o = dynamic_cast<Obj_Enemy_3&>(p);
            // With the other two members hidden, every lit pixel comes from Zenk.
            o.HESK.alpha = o.Irel.alpha = 0;
            o.Zenk.ShakeMode = mode;
            o.Zenk.BodyNum = 0;
            o.Zenk.temp0 = index;
            o.Zenk.temp1 = 3;
            o.Zenk.temp2 = act;
        };
    };
    // The baseline has both overlay alphas at 0. The floor of 1000 shows that Zenk himself is
    // drawn, and an overlay then has to light pixels outside his outline to raise the count.
    qv::Image plain = FirstFrame(3, zenk(1, 0, 0));
    EXPECT_GT(LitPixels(plain), 1000);
    EXPECT_GT(LitPixels(FirstFrame(3, zenk(1, 1, 0))), LitPixels(plain));
    EXPECT_GT(LitPixels(FirstFrame(3, zenk(1, 0, 1))), LitPixels(plain));
    // The first set has no overlays at all, whatever its fields say.
    EXPECT_TRUE(SameImage(FirstFrame(3, zenk(0, 1, 1)), FirstFrame(3, zenk(0, 0, 0))));
}

TEST_F(PuppetsPhase175, TheActSpriteKeepsItsPlaceWhileZenkSways) {
    const double t = M_PI / 2 / 0.0125;  // the sway at its widest
    // At this clock s is 3 and b is sin(pi) * 3 - 3 = -3, so the index overlay lands at x 105 and
    // the act sprite at x 102.
    const double s = std::sin(0.0125 * t) * 3, b = std::sin(0.025 * t) * 3 - 3;
    // Were s near 0, both overlays would share one x and the test could not tell a swaying part
    // from a still one.
    ASSERT_NEAR(s, 3, 1e-9);
    e->Zenk.ShakeMode = 1;
    e->Zenk.temp0 = 0.4, e->Zenk.temp1 = 6, e->Zenk.temp2 = 0.8;
    auto parts = ComposeAt(*e, t);
    const PartDraw* index = Find(parts, Spr_ZenkP175_ActIdx);
    const PartDraw* act = Find(parts, Spr_ZenkP175_Act);
    ASSERT_TRUE(index && act);
    EXPECT_DOUBLE_EQ(index->x, 170 - 68 + s);
    EXPECT_DOUBLE_EQ(act->x, 170 - 68);
    EXPECT_DOUBLE_EQ(act->y, 240 - 94 + b);
    EXPECT_DOUBLE_EQ(index->y, act->y);
    EXPECT_EQ(index->frame, 6);
    EXPECT_EQ(index->alpha, 0.4);
    EXPECT_EQ(act->alpha, 0.8);
    EXPECT_DOUBLE_EQ(Find(parts, Spr_ZenkP175_Bodies)->x, 170 - 2 + s);
    // The right hip breathes at the sway's rate, the left one at the body's.
    const PartDraw* legs = Find(parts, Spr_ZenkP175_Legs);
    EXPECT_DOUBLE_EQ(legs->quad[0].y, 240 - 68 + b);
    // Here the two hips differ by the full 3 pixels: quad[0] is at 240 - 68 - 3 = 169 and quad[1]
    // at 172.
    EXPECT_DOUBLE_EQ(legs->quad[1].y, 240 - 68 + std::sin(0.0125 * t) * 3 - 3);
    // The foot corner has no s in it; it stays at 220 however far the hips sway.
    EXPECT_DOUBLE_EQ(legs->quad[2].x, 170 + 50);
}

TEST_F(PuppetsPhase175, ZenkModeChoosesTheSet) {
    // A default SpriteId marks a mode without a set; the checks below tell it by being negative.
    const std::pair<int, qv::SpriteId> sets[] = {
        {0, Spr_ZenkP15_Bodies}, {1, Spr_ZenkP175_Bodies}, {2, qv::SpriteId{}}, {-1, qv::SpriteId{}}};
    for (auto [mode, bodies] : sets) {
        e->Zenk.ShakeMode = mode;
        auto parts = ComposeAt(*e, 33);
        int zenkParts = 0;
        // Matching on the name counts parts of either set, so a part left in from the wrong one
        // changes the total.
        for (const PartDraw& d : parts) zenkParts += Name(d).find("Zenk") != std::string::npos;
        EXPECT_EQ(zenkParts, bodies < 0 ? 0 : mode == 0 ? 3 : 5) << mode;
        if (bodies >= 0) {
            EXPECT_EQ(Find(parts, bodies)->frame, 1) << mode;  // BodyNum starts at 1
        }
    }
}

TEST_F(PuppetsPhase175, HeskArmByBodyNum) {
    const double t = 90, b = std::sin(0.015 * t) * 3 - 3;
    // Indexed by BodyNum: the arm shown and its height above the base line. Rows 0 and 4 have no
    // arm.
    const std::pair<qv::SpriteId, double> arms[] = {{qv::SpriteId{}, 0},
                                                    {Spr_HESKP175_Arm1, -112},
                                                    {Spr_HESKP175_Arm2, -136},
                                                    {Spr_HESKP175_Arm3, -140},
                                                    {qv::SpriteId{}, 0}};
    const qv::SpriteId all[] = {Spr_HESKP175_Arm1, Spr_HESKP175_Arm2, Spr_HESKP175_Arm3};
    for (int body = 0; body < 5; ++body) {
        SCOPED_TRACE(body);
        e->HESK.BodyNum = body;
        auto parts = ComposeAt(*e, t);
        auto [arm, dy] = arms[body];
        for (qv::SpriteId s : all) EXPECT_EQ(Drawn(parts, s), s == arm);
        // No arm means no position to check. An arm that is wrongly absent also skips this block,
        // but the loop above has already failed for it.
        if (const PartDraw* d = arm >= 0 ? Find(parts, arm) : nullptr) {
            EXPECT_DOUBLE_EQ(d->x, 320 + 26);
            EXPECT_DOUBLE_EQ(d->y, 240 + dy + b);
            // At clock 90 the sine term is about 2.93, so the arm is turned to about -5.93 and b
            // is about -0.07.
            EXPECT_DOUBLE_EQ(d->rotation, -std::sin(0.015 * t) * 3 - 3);
        }
        EXPECT_EQ(Find(parts, Spr_HESKP175_Bodies)->frame, body);
    }
}

TEST_F(PuppetsPhase175, IrelBodyAndArmsByBodyNum) {
    struct Case {
        int body;
        bool plain, armed;
    };
    // Body numbers 2 and 5 select neither body, yet the legs and head must still be there.
    for (Case c :
         {Case{0, true, false}, Case{1, false, true}, Case{2, false, false}, Case{5, false, false}}) {
        SCOPED_TRACE(c.body);
        e->Irel.BodyNum = c.body;
        auto parts = ComposeAt(*e, 40);
        EXPECT_EQ(Drawn(parts, Spr_IRELP1625_Bodies), c.plain);
        EXPECT_EQ(Drawn(parts, Spr_IrelP175_Bodies), c.armed);
        EXPECT_EQ(Drawn(parts, Spr_IrelP175_Arm1), c.armed);
        EXPECT_EQ(Drawn(parts, Spr_IrelP175_Arm2), c.armed);
        EXPECT_TRUE(Drawn(parts, Spr_IrelP175_Legs));
        EXPECT_TRUE(Drawn(parts, Spr_IrelP175_Heads));
        if (c.armed) {
            EXPECT_EQ(Find(parts, Spr_IrelP175_Bodies)->frame, 1);
            // The back arm goes behind the legs, the front one over the body.
            EXPECT_LT(Find(parts, Spr_IrelP175_Arm2), Find(parts, Spr_IrelP175_Legs));
            // Find returns pointers into the same vector, so comparing addresses compares drawing
            // order. This holds only while both come from one parts list.
            EXPECT_GT(Find(parts, Spr_IrelP175_Arm1), Find(parts, Spr_IrelP175_Bodies));
            EXPECT_NEAR(std::abs(Find(parts, Spr_IrelP175_Arm1)->rotation), std::abs(std::sin(0.0125 * 40)),
                        1e-12);
        }
    }
}

}  // namespace
}  // namespace quorvane::testing
