// The phase-2 opening and phase-2 sets: props, guests, the two body sets and their selectors.
#include <cmath>

#include "support.hpp"

namespace quorvane::testing {
namespace {

using PuppetsPhase2 = PuppetFixture;

// The bone's fields live in Irel's record, but its place, angle and alpha are its own. Irel is
// hidden and moved to 600 to show that neither reaches the bone.
TEST_F(PuppetsPhase2, OpeningBoneFliesFreeOfIrelWithItsOwnAlpha) {
    auto& e = SummonAs<Obj_Enemy_4>(4);
    e.Irel.Bonex = 250;
    e.Irel.Boneangle = 33;
    e.Irel.Bonealpha = 1.7;
    e.Irel.alpha = 0;
    e.Irel.x = 600;
    // A step is where the members' own alphas are clamped, so the bone's 1.7 has to come through
    // one unchanged.
    game->stepFrame();
    EXPECT_DOUBLE_EQ(e.Irel.Bonealpha, 1.7);  // not clamped
    auto parts = ComposeAt(e, 10);
    const PartDraw* bone = Find(parts, Spr_IrelP2_Bone);
    ASSERT_NE(bone, nullptr);
    EXPECT_EQ(bone->x, 250);
    EXPECT_EQ(bone->y, 120);
    EXPECT_EQ(bone->rotation, 33);
    EXPECT_EQ(bone->alpha, 1.7);

    auto onlyBone = [](double a) {
        return [a](PuppetEnemy& p) {
            auto& o = dynamic_cast<Obj_Enemy_4&>(p);
            o.HESK.alpha = o.Irel.alpha = o.Zenk.alpha = 0;
            // Bonealpha starts at 0 and Bonex at 900, so the pose has to set both for the bone to
            // appear.
            o.Irel.Bonex = 320, o.Irel.Bonealpha = a;
        };
    };
    qv::Image opaque = FirstFrame(4, onlyBone(1));
    EXPECT_GT(LitPixels(opaque), 100);
    // The part list carries the raw 1.7, but the drawn frame is the same as at 1: the limit
    // applies to the picture, not to the field.
    EXPECT_TRUE(SameImage(FirstFrame(4, onlyBone(1.7)), opaque));
}

TEST_F(PuppetsPhase2, OpeningTabletBySelector) {
    auto& e = SummonAs<Obj_Enemy_4>(4);
    const double t = 40, b = std::sin(0.015 * t) * 3 - 3;
    // Only 1 and 2 name a tablet; 0 and 3 must show none.
    for (int ipad : {0, 1, 2, 3}) {
        e.HESK.IpadNum = ipad;
        auto parts = ComposeAt(e, t);
        const PartDraw* one = Find(parts, Spr_HESKP2_Ipad1);
        const PartDraw* two = Find(parts, Spr_HESKP2_Ipad2);
        EXPECT_EQ(one != nullptr, ipad == 1);
        EXPECT_EQ(two != nullptr, ipad == 2);
        if (one) {
            // At clock 40 b is about -1.31, which puts the tablet at y 158.69.
            EXPECT_DOUBLE_EQ(one->y, 240 - 80 + b);
        }
        if (two) {
            EXPECT_DOUBLE_EQ(two->x, 326 + 54);
        }
        if (one || two) {  // after the head, so it covers it
            // These are fixed places in the list, so a new part composed before the head shifts
            // them and has to be reflected here.
            EXPECT_EQ(parts[2].sprite, Spr_HESKP2_Heads);
            EXPECT_EQ(parts[3].sprite, (one ? one : two)->sprite);
        }
    }
}

// The head is tilted from clock 115 through 119. At 115 itself the trembling head and the tilted
// one are both drawn, in that order. The same pair at 235 shows that the cycle is 120 long.
TEST_F(PuppetsPhase2, OrvathHeadTremblesAndJerksTwiceAt115) {
    auto& e = SummonAs<Obj_Enemy_5>(5);
    const std::pair<double, std::vector<bool>> cases[] = {// per head layer: is it the 10-degree tilt
                                                          {114, {false}}, {115, {false, true}},
                                                          {116, {true}},  {119, {true}},
                                                          {120, {false}}, {235, {false, true}}};
    for (auto& [t, tilts] : cases) {
        auto parts = ComposeAt(e, t);
        auto heads = All(parts, Spr_OrvathP21_Heads);
        // The sizes must agree before the loop uses i to index tilts.
        ASSERT_EQ(heads.size(), tilts.size()) << t;
        for (size_t i = 0; i < heads.size(); ++i) {
            if (tilts[i]) {
                EXPECT_EQ(heads[i]->rotation, 10);
            } else {
                // The tremble is checked by its bound of 1 to either side, not by an exact angle.
                EXPECT_LE(std::abs(heads[i]->rotation), 1);
            }
        }
    }
}

TEST_F(PuppetsPhase2, VoskCapeRunsOnTheGlobalTimer) {
    auto& e = SummonAs<Obj_Enemy_5>(5);
    // The cape's frame comes from the shared record's Timer, not from the puppet clock: with Timer
    // held at 37, clocks 5 and 500 give the same frame.
    rec().Timer = 37;
    // The list is a temporary that lives until the end of this statement, so the frame is read at
    // once. A pointer from Find kept for later would dangle.
    EXPECT_EQ(Find(ComposeAt(e, 5), Spr_VoskP2p_Capes)->frame, 7);
    EXPECT_EQ(Find(ComposeAt(e, 500), Spr_VoskP2p_Capes)->frame, 7);
}

TEST_F(PuppetsPhase2, ZenkLegsAreATrapezoidInBothSets) {
    auto& e = SummonAs<Obj_Enemy_5>(5);
    for (int mode : {1, 2}) {
        e.Zenk.ShakeMode = mode;
        auto parts = ComposeAt(e, 77);
        const PartDraw* legs = Find(parts, mode == 1 ? Spr_ZenkP2p_Legs : Spr_ZenkP21_Legs);
        ASSERT_NE(legs, nullptr);
        // The hips are 92 wide and the feet 100. Both hips shift by the same sway, so the width
        // holds in either mode.
        EXPECT_DOUBLE_EQ(legs->quad[1].x - legs->quad[0].x, 92);
        EXPECT_DOUBLE_EQ(legs->quad[2].x - legs->quad[3].x, 100);
        EXPECT_DOUBLE_EQ(legs->quad[3].x, 170 - 50);
        EXPECT_DOUBLE_EQ(legs->quad[3].y, 240);
        // Only the second set sways. At clock 77 s is almost 3, which takes the hip corner from
        // 124 to about 127 while the foot stays at 120.
        double s = mode == 2 ? std::sin(0.02 * 77) * 3 : 0;
        EXPECT_DOUBLE_EQ(legs->quad[0].x, 170 - 46 + s);
    }
}

TEST_F(PuppetsPhase2, ZenkBackHandTakesTheBodyFrame) {
    auto& e = SummonAs<Obj_Enemy_5>(5);
    e.Zenk.ShakeMode = 2;
    // Hand1Num picks the sprite and BodyNum the frame, so the hand art needs a frame for each body
    // frame.
    for (int hand : {1, 2}) {
        e.Zenk.Hand1Num = hand;
        for (int body : {0, 3}) {
            e.Zenk.BodyNum = body;
            auto parts = ComposeAt(e, 20);
            const PartDraw* d = Find(parts, hand == 1 ? Spr_ZenkP24_Hands : Spr_ZenkP25_Hands);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->frame, body);
            EXPECT_EQ(Find(parts, Spr_ZenkP21_Bodies)->frame, body);
        }
    }
    e.Zenk.ShakeMode = 1;  // the first set has no hands at all
    auto first = ComposeAt(e, 20);
    EXPECT_FALSE(Drawn(first, Spr_ZenkP24_Hands));
    EXPECT_TRUE(Drawn(first, Spr_ZenkP2p_Bodies));
}

TEST_F(PuppetsPhase2, HeskModesAndBones) {
    auto& e = SummonAs<Obj_Enemy_5>(5);
    // Both alphas are set, but ShakeMode is left at its starting value of 1, which is the still
    // set. The lower bone takes Bone1 and the side bones take Bone2.
    e.HESK.Bone1 = 0.4, e.HESK.Bone2 = 0.6;
    // The still set: one bone, no breathing whatever the clock.
    auto still = ComposeAt(e, 123);
    ASSERT_EQ(All(still, Spr_HESKP21_Bones).size(), 1u);
    // Breathing would show here: at clock 123 b is about -0.11, so anything but exactly 170 means
    // that the clock got in.
    EXPECT_DOUBLE_EQ(Find(still, Spr_HESKP21_Bones)->y, 240 - 70);
    EXPECT_DOUBLE_EQ(Find(still, Spr_HESKP21_Bones)->alpha, 0.4);
    EXPECT_FALSE(Drawn(still, Spr_HESKP22_Bones));
    EXPECT_DOUBLE_EQ(Find(still, Spr_HESKP2p_Heads)->y, 240 - 142);

    e.HESK.ShakeMode = 2;
    const double t = 123, b = std::sin(0.015 * t) * 3 - 3;
    auto breathing = ComposeAt(e, t);
    EXPECT_DOUBLE_EQ(Find(breathing, Spr_HESKP21_Bones)->y, 240 - 70 + b);
    // The side bones stand 76 to either side of HESK's 326, at 250 and 402, and share one alpha.
    EXPECT_DOUBLE_EQ(Find(breathing, Spr_HESKP22_Bones)->x, 326 - 76);
    EXPECT_DOUBLE_EQ(Find(breathing, Spr_HESKP22_Bones)->alpha, 0.6);
    EXPECT_DOUBLE_EQ(Find(breathing, Spr_HESKP23_Bones)->x, 326 + 76);
    EXPECT_DOUBLE_EQ(Find(breathing, Spr_HESKP23_Bones)->alpha, 0.6);

    // Any mode but 1 and 2 composes nothing of HESK, whatever the other selectors hold.
    for (int mode : {0, 3}) {
        e.HESK.ShakeMode = mode;
        for (const PartDraw& d : ComposeAt(e, t)) EXPECT_EQ(Name(d).find("HESK"), std::string::npos);
    }
}

TEST_F(PuppetsPhase2, HeskBreathingSetSelectors) {
    auto& e = SummonAs<Obj_Enemy_5>(5);
    e.HESK.ShakeMode = 2;
    const double t = 60, b = std::sin(0.015 * t) * 3 - 3;
    // Leg numbers 0 and 3 show neither pair of legs.
    for (int leg : {0, 1, 2, 3}) {
        e.HESK.LegNum = leg;
        auto parts = ComposeAt(e, t);
        EXPECT_EQ(Drawn(parts, Spr_HESKP21_Legs), leg == 1);
        EXPECT_EQ(Drawn(parts, Spr_HESKP22_Legs), leg == 2);
    }
    e.HESK.Hand1Num = 4;
    // Body 3 moves the raised hand and the head to suit its pose: the hand goes from x 352 to 342
    // and 6 higher, the head from 320 to 312.
    for (int body : {1, 3}) {
        e.HESK.BodyNum = body;
        auto parts = ComposeAt(e, t);
        const PartDraw* raised = Find(parts, Spr_HESKP24_Hands);
        ASSERT_NE(raised, nullptr);
        EXPECT_DOUBLE_EQ(raised->x, 326 + (body == 3 ? 16 : 26));
        EXPECT_DOUBLE_EQ(raised->y, 240 + (body == 3 ? -134 : -128) + b);
        EXPECT_DOUBLE_EQ(Find(parts, Spr_HESKP21_Heads)->x, 326 + (body == 3 ? -14 : -6));
        EXPECT_FALSE(Drawn(parts, Spr_HESKP21_Hands));  // 4 is only the raised hand
    }
    e.HESK.BodyNum = 0;
    EXPECT_FALSE(Drawn(ComposeAt(e, t), Spr_HESKP21_Bodies));
}

TEST_F(PuppetsPhase2, IrelFireOnlyForSetsOneToSeven) {
    auto& e = SummonAs<Obj_Enemy_5>(5);
    e.Irel.Firealpha = 1;
    e.Irel.FireNum2 = 2;
    // The loop goes past both ends, so that -1, 0, 8 and 9 prove that no fire is drawn outside the
    // seven sets.
    for (int set = -1; set <= 9; ++set) {
        e.Irel.FireNum1 = set;
        int fires = 0;
        for (const PartDraw& d : ComposeAt(e, 10))
            if (Name(d).ends_with("_Fire")) {
                ++fires;
                // FireNum1 is part of the sprite's name, so set 3 must give Spr_IrelP23_Fire,
                // while FireNum2 is the frame.
                EXPECT_EQ(std::string(Name(d)), "Spr_IrelP2" + std::to_string(set) + "_Fire");
                EXPECT_EQ(d.frame, 2);
            }
        EXPECT_EQ(fires, set >= 1 && set <= 7 ? 1 : 0) << set;
    }
}

TEST_F(PuppetsPhase2, IrelHandsAndBlastersBySelector) {
    auto& e = SummonAs<Obj_Enemy_5>(5);
    e.Irel.alpha = 0;
    e.Irel.OBalpha = 0.8;
    // Two clocks are composed because the check is only that the blasters move between them, not
    // by how much.
    auto a = ComposeAt(e, 10), b = ComposeAt(e, 60);
    for (qv::SpriteId ob : {Spr_IrelP21_OB, Spr_IrelP22_OB}) {
        EXPECT_EQ(Find(a, ob)->alpha, 0.8);  // they show while Irel is hidden
        EXPECT_NE(Find(a, ob)->y, Find(b, ob)->y);
    }
    const qv::SpriteId front[] = {Spr_IrelP21_Hand, Spr_IrelP22_Hand, Spr_IrelP23_Hand};
    const qv::SpriteId back[] = {Spr_IrelP24_Hand, Spr_IrelP25_Hand, Spr_IrelP26_Hand, Spr_IrelP27_Hand};
    // There are three front hands but four back ones, so 4 shows a back hand alone, and 0 and 5
    // show none.
    for (int n = 0; n <= 5; ++n) {
        e.Irel.Hand1Num = e.Irel.Hand2Num = n;
        auto parts = ComposeAt(e, 10);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Drawn(parts, front[i]), n == i + 1);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Drawn(parts, back[i]), n == i + 1);
    }
    e.Irel.Hand1Num = 2;
    // Clock 0 makes every sine 0, which leaves the bare offset: 470 - 64 = 406.
    EXPECT_DOUBLE_EQ(Find(ComposeAt(e, 0), Spr_IrelP22_Hand)->x, 470 - 64);
    e.Irel.Hand2Num = 3;
    EXPECT_DOUBLE_EQ(Find(ComposeAt(e, 0), Spr_IrelP26_Hand)->y, 240 - 120 - 3);  // b is -3 at t 0
}

TEST_F(PuppetsPhase2, ZenkSetsAndTheirEffects) {
    auto& e = SummonAs<Obj_Enemy_5>(5);
    e.Zenk.Heal1alpha = 0.3;
    EXPECT_FALSE(Drawn(ComposeAt(e, 10), Spr_ZenkP21_Healing1));  // the first set has no healing
    e.Zenk.ShakeMode = 2;
    e.Zenk.Hand2Num = 2;
    auto parts = ComposeAt(e, 10);
    EXPECT_DOUBLE_EQ(Find(parts, Spr_ZenkP21_Healing1)->alpha, 0.3);
    // The breath comes to about -1.83 at this clock, so the hand is at y 128.17.
    EXPECT_DOUBLE_EQ(Find(parts, Spr_ZenkP22_Hands)->y, 240 - 110 + std::sin(0.4) * 3 - 3);
    for (int mode : {0, 3}) {
        e.Zenk.ShakeMode = mode;
        for (const PartDraw& d : ComposeAt(e, 10)) EXPECT_EQ(Name(d).find("Zenk"), std::string::npos);
    }
}

}  // namespace
}  // namespace quorvane::testing
