// The phase-1 group: which hands and bodies each pose shows, the cape's flutter and Irel's lean.
#include <cmath>

#include "support.hpp"

namespace quorvane::testing {
namespace {

// Checks which parts object 1 composes for each pose and where they stand as the clock runs. Each
// test sets a record's selector through e, composes at a fixed clock and compares the parts with
// offsets from the member's base point plus the breath, b, and for Irel the lean. Nothing is
// rendered here, so the results depend on the records and the clock alone.
struct PuppetsPhase1 : PuppetFixture {
    Obj_Enemy_1* e = nullptr;
    void SetUp() override {
        PuppetFixture::SetUp();
        e = &SummonAs<Obj_Enemy_1>(1);
    }
};

// The step is the clock divided by 10, modulo 4, and the steps show capes 1, 2, 3, 2. Clock 39 is
// in step 3 and shows cape 2; 89 gives 8 mod 4 = 0 and cape 1 again.
TEST_F(PuppetsPhase1, CapeFluttersInFourStepsOfTenFrames) {
    const std::pair<double, qv::SpriteId> cases[] = {
        {1, Spr_VOSKP1_Capes1},  {9, Spr_VOSKP1_Capes1},  {10, Spr_VOSKP1_Capes2}, {25, Spr_VOSKP1_Capes3},
        {39, Spr_VOSKP1_Capes2}, {40, Spr_VOSKP1_Capes1}, {89, Spr_VOSKP1_Capes1}, {90, Spr_VOSKP1_Capes2}};
    for (auto [t, cape] : cases) {
        auto parts = ComposeAt(*e, t);
        // The cape has to be the first part, so that everything else is drawn over it.
        EXPECT_EQ(parts.front().sprite, cape) << t;
    }
}

TEST_F(PuppetsPhase1, VoskFrontHandFollowsBodyNum) {
    const qv::SpriteId hands[] = {Spr_VOSKP1_Hand2, Spr_VOSKP1_Hand3, Spr_VOSKP1_Hand4, Spr_VOSKP1_Hand5,
                                  Spr_VOSKP1_Hand6};
    const double t = 30, b = std::sin(0.03 * t) * 3 - 3;
    // The range runs past both ends of the five hands, so that -1, 5 and 6 prove that an unknown
    // number shows no front hand.
    for (int body = -1; body <= 6; ++body) {
        SCOPED_TRACE(body);
        e->Vosk.BodyNum = body;
        auto parts = ComposeAt(*e, t);
        int shown = 0;
        for (int i = 0; i < 5; ++i) {
            const PartDraw* d = Find(parts, hands[i]);
            if (!d) continue;
            ++shown;
            EXPECT_EQ(i, body);
            // Only the last hand has its own offset and a swing. At clock 30, b is about -0.65, so
            // it sits at y 141.35 and is turned by about 1.57.
            bool sixth = i == 4;
            EXPECT_DOUBLE_EQ(d->x, 170 + (sixth ? 38 : 26));
            EXPECT_DOUBLE_EQ(d->y, 240 + (sixth ? -98 : -112) + b);
            EXPECT_DOUBLE_EQ(d->rotation, sixth ? std::sin(0.03 * t) * 2 : 0);
        }
        EXPECT_EQ(shown, body >= 0 && body <= 4 ? 1 : 0);
        EXPECT_TRUE(Drawn(parts, Spr_VOSKP1_Hand1));  // the back hand is always there
    }
}

TEST_F(PuppetsPhase1, HeskShowsNoneOneOrBothHandsAndItsBodyFrameIsBodyNum) {
    for (int body : {0, 1, 2, 3}) {
        e->HESK.BodyNum = body;
        auto parts = ComposeAt(*e, 50);
        // Body 3 brings back the first hand alone: the second belongs to body 2 only.
        EXPECT_EQ(Drawn(parts, Spr_HESKP1_Hand1), body != 0) << body;
        EXPECT_EQ(Drawn(parts, Spr_HESKP1_Hand2), body == 2) << body;
        EXPECT_EQ(Find(parts, Spr_HESKP1_Bodies)->frame, body);
    }
}

TEST_F(PuppetsPhase1, IrelBodyFrameAndHandByBodyNum) {
    const qv::SpriteId hands[] = {Spr_IRELP1_Hand1, Spr_IRELP1_Hand2, Spr_IRELP1_Hand3};
    for (int body = 0; body <= 5; ++body) {
        e->Irel.BodyNum = body;
        auto parts = ComposeAt(*e, 50);
        // Bodies 4 and 5 still use frame 1, though no hand goes with them.
        EXPECT_EQ(Find(parts, Spr_IRELP1_Bodies)->frame, body == 0 ? 0 : 1) << body;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Drawn(parts, hands[i]), body == i + 1) << body;
    }
}

TEST_F(PuppetsPhase1, IrelLeansAboveFixedFeet) {
    // Body 1 is what brings in Hand1, which is dereferenced below.
    e->Irel.BodyNum = 1;
    const double t = 74;  // near the lean's widest point
    // The lean runs at half the rate of the breath. At clock 74 L is almost 5 while b is about
    // -4.01, so a hip leans from 420 to about 425.
    const double L = std::sin(0.0425 * t / 2) * 5, b = std::sin(0.0425 * t) * 4 - 4;
    ASSERT_GT(L, 4.9);
    for (int mode : {0, 1}) {
        e->Irel.ShakeMode = mode;
        auto parts = ComposeAt(*e, t);
        // Only mode 1 leans, but the hips breathe by b in both modes.
        double lean = mode == 1 ? L : 0;
        const PartDraw* legs = Find(parts, Spr_IRELP1_Legs);
        ASSERT_TRUE(legs && legs->stretched);
        EXPECT_DOUBLE_EQ(legs->quad[0].x, 470 - 50 + lean);
        EXPECT_DOUBLE_EQ(legs->quad[1].x, 470 + 50 + lean);
        EXPECT_DOUBLE_EQ(legs->quad[0].y, 240 - 68 + b);
        EXPECT_DOUBLE_EQ(legs->quad[2].x, 470 + 50);  // the feet stay put
        EXPECT_DOUBLE_EQ(legs->quad[3].x, 470 - 50);
        EXPECT_DOUBLE_EQ(legs->quad[2].y, 240);
        EXPECT_DOUBLE_EQ(Find(parts, Spr_IRELP1_Bodies)->x, 470 + 4 + lean);
        EXPECT_DOUBLE_EQ(Find(parts, Spr_IRELP1_Hand1)->x, 470 + 28 + lean);
        EXPECT_DOUBLE_EQ(Find(parts, Spr_IRELP1_Heads)->x, 470 + 14 + lean);
    }
}

TEST_F(PuppetsPhase1, HeadsBreatheFurtherThanBodies) {
    // At the top of the breath the body is 6 up and the head 7: they may part by a pixel, no more.
    const double t = 3 * M_PI / 2 / 0.03;
    auto parts = ComposeAt(*e, t);
    // The sine is -1 here, which puts the body at y 144 and the head at 87. The tolerance covers
    // the rounding in t.
    EXPECT_NEAR(Find(parts, Spr_VOSKP1_Bodies)->y, 240 - 90 - 6, 1e-9);
    EXPECT_NEAR(Find(parts, Spr_VOSKP1_Heads)->y, 240 - 146 - 7, 1e-9);
}

}  // namespace
}  // namespace quorvane::testing
