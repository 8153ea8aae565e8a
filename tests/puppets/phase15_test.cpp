// The phase-1.5 set: the head cross-fades and the step that runs them, Vosk's two modes and white
// overlay, the guest and the silhouette.
#include <cmath>

#include "support.hpp"

namespace quorvane::testing {
namespace {

// Sets the puppet records of enemy 2 directly and checks the part draws they compose into, or the
// pixels of a first frame where blending matters. A head change is a cross-fade: temp0 is the
// outgoing head, HeadNum the incoming one and temp1 the progress, which the enemy's step raises by
// 0.03 a frame while that record's fade runs. SetUp summons the enemy into e, and tests summon
// again where they need fresh records. ComposeAt takes the clock as an argument, so poses can be
// checked at a chosen time without stepping to it.
struct PuppetsPhase15 : PuppetFixture {
    Obj_Enemy_2* e = nullptr;
    void SetUp() override {
        PuppetFixture::SetUp();
        e = &SummonAs<Obj_Enemy_2>(2);
    }
    // The head layers of one sprite at clock 50: (frame, alpha), in drawing order.
    std::vector<std::pair<int, double>> Heads(qv::SpriteId sprite) {
        std::vector<std::pair<int, double>> out;
        const std::vector<PartDraw> parts = ComposeAt(*e, 50);  // outlives the pointers into it
        for (const PartDraw* d : All(parts, sprite)) out.emplace_back(d->frame, d->alpha);
        return out;
    }
};

using Layers = std::vector<std::pair<int, double>>;

TEST_F(PuppetsPhase15, RightAfterCreationTheOutgoingLayerShowsHeadZero) {
    game->stepFrame();
    for (auto [name, sprite] : {std::pair{"HESK", Spr_HESKP15_Heads}, {"Irel", Spr_IRELP15_Heads}}) {
        SCOPED_TRACE(name);
        Puppet& p = *e->Record(name);
        p.HeadNum = 3;  // written directly: invisible until a fade runs
        // The first pair is temp0 at full alpha, the second HeadNum at alpha temp1. No fade has
        // run, so head 3 is in the list but has no strength.
        EXPECT_EQ(Heads(sprite), (Layers{{0, 1}, {3, 0}}));
        p.temp2 = 1;
        Steps(10);
        EXPECT_NEAR(p.temp1, 0.3, 1e-9);
    }
}

// Which fades the step runs: HESK and Irel while temp2 is set, Vosk unless temp4 is.
TEST_F(PuppetsPhase15, TheStepRunsEachFadeByItsOwnFlag) {
    struct Case {
        bool heskRuns, irelRuns, voskFrozen;
    };
    // Vosk's flag works the other way round: temp4 stops his fade, while temp2 starts the others.
    // Five steps of 0.03 give the 0.15 expected below.
    for (Case c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, false}}) {
        // A new enemy for each case, because temp1 adds up from step to step and would carry over.
        e = &SummonAs<Obj_Enemy_2>(2);
        e->HESK.temp2 = c.heskRuns;
        e->Irel.temp2 = c.irelRuns;
        e->Vosk.temp4 = c.voskFrozen;
        Steps(5);
        EXPECT_NEAR(e->HESK.temp1, c.heskRuns ? 0.15 : 0, 1e-9);
        EXPECT_NEAR(e->Irel.temp1, c.irelRuns ? 0.15 : 0, 1e-9);
        EXPECT_NEAR(e->Vosk.temp1, c.voskFrozen ? 0 : 0.15, 1e-9);
    }
}

TEST_F(PuppetsPhase15, ChangeHeadTwiceWithinAFadeDropsTheFirstHeadAtOnce) {
    e->HESK.temp2 = 1;
    e->HESK.ChangeHead(2);
    Steps(10);
    // Ten steps bring temp1 to 0.3. The outgoing head 0 stays at full alpha beneath head 2 instead
    // of fading out in turn.
    EXPECT_EQ(Heads(Spr_HESKP15_Heads), (Layers{{0, 1}, {2, e->HESK.temp1}}));
    // ChangeHead moves the current HeadNum into temp0 and starts temp1 again from 0, so head 2
    // jumps from 0.3 to full strength and head 0 is lost.
    e->HESK.ChangeHead(4);
    EXPECT_EQ(e->HESK.temp0, 2);
    EXPECT_EQ(Heads(Spr_HESKP15_Heads), (Layers{{2, 1}, {4, 0}}));
    // 34 is the first count that takes temp1 past 1: 33 steps of 0.03 reach only 0.99.
    Steps(34);  // the fade is through: the outgoing layer is gone
    EXPECT_EQ(Heads(Spr_HESKP15_Heads), (Layers{{4, e->HESK.temp1}}));
    EXPECT_GE(e->HESK.temp1, 1);
}

TEST_F(PuppetsPhase15, AFadedOutRecordStillShowsAFinishedIncomingHead) {
    // The inner lambda captures by value because FirstFrame calls it after alpha and fade have
    // gone out of scope.
    auto onlyIrel = [](double alpha, double fade) {
        return [=](PuppetEnemy& p) {
            for (auto& [n, r] : p.Records()) r->alpha = 0;
            auto& o = dynamic_cast<Obj_Enemy_2&>(p);
            // Zero alpha alone does not hide Vosk, whose incoming head follows temp1. It is set to
            // 0 and temp4 keeps the step from raising it.
            o.Vosk.temp1 = 0;
            o.Vosk.temp4 = true;
            o.Irel.alpha = alpha;
            o.Irel.HeadNum = 2;
            o.Irel.temp1 = fade;
        };
    };
    qv::Image head = FirstFrame(2, onlyIrel(0, 1.4));
    EXPECT_GT(LitPixels(head), 300);
    // Progress beyond 1 looks the same as exactly 1 on screen, although the part list below still
    // carries the raw 1.4.
    EXPECT_TRUE(SameImage(head, FirstFrame(2, onlyIrel(0, 1))));
    EXPECT_FALSE(SameImage(FirstFrame(2, onlyIrel(0, 0.5)), head));  // half way in, half strength
    EXPECT_EQ(LitPixels(FirstFrame(2, onlyIrel(0, 0))), 0);
    e = &SummonAs<Obj_Enemy_2>(2);
    e->Irel.alpha = 0;
    e->Irel.temp1 = 1.4;
    EXPECT_EQ(Heads(Spr_IRELP15_Heads), (Layers{{0, 1.4}}));
}

// With the fade frozen and the figure faded out, the white overlay alone is left; past 0 nothing.
TEST_F(PuppetsPhase15, VoskWhiteOverlayAlone) {
    auto whiteVosk = [](double white) {
        return [=](PuppetEnemy& p) {
            for (auto& [n, r] : p.Records()) r->alpha = 0;
            auto& o = dynamic_cast<Obj_Enemy_2&>(p);
            o.Vosk.temp4 = true;
            o.Vosk.temp1 = 0;
            o.Vosk.temp3 = white;
        };
    };
    qv::Image white = FirstFrame(2, whiteVosk(1));
    int lit = 0, pure = 0;
    for (const qv::Rgba& p : white.px) {
        lit += p.r + p.g + p.b > 0;
        pure += p.r == 255 && p.g == 255 && p.b == 255;
    }
    EXPECT_GT(lit, 2000);
    // Each lit pixel is pure white, so no coloured part shows through and no edge is blended.
    EXPECT_EQ(pure, lit);
    EXPECT_EQ(LitPixels(FirstFrame(2, whiteVosk(-0.03))), 0);

    e = &SummonAs<Obj_Enemy_2>(2);  // FirstFrame summoned enemies of its own
    e->Vosk.temp0 = 7;
    e->Vosk.HeadNum = 9;
    e->Vosk.BodyNum = 1;
    auto parts = ComposeAt(*e, 60);
    EXPECT_EQ(Find(parts, Spr_VOSKP15_WhiteHead)->frame, 7);  // the outgoing head, not HeadNum
    EXPECT_EQ(Find(parts, Spr_VOSKP15_WhiteBody)->frame, 1);
    for (int cape : {0, 1, 2}) {
        e->Vosk.CapeNum = cape;
        // The white cape is drawn for CapeNum 0 too, where the coloured capes are both left out.
        EXPECT_TRUE(Drawn(ComposeAt(*e, 60), Spr_VOSKP15_WhiteCapes)) << cape;
    }
}

TEST_F(PuppetsPhase15, VoskStillImageIgnoresTheHeadAndOverlayFields) {
    e->Vosk.ShakeMode = 0;
    e->Vosk.BodyNum = 3;
    auto still = [&] {
        std::vector<PartDraw> vosk;
        // The draws are copied, since the composed list lives only as long as this loop.
        for (const PartDraw& d : ComposeAt(*e, 80))
            if (Name(d).find("VOSK") != std::string::npos) vosk.push_back(d);
        return vosk;
    };
    auto plain = still();
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].sprite, Spr_VOSKP15_FullImage);
    EXPECT_EQ(plain[0].frame, 3);
    EXPECT_EQ(plain[0].x, 320);
    EXPECT_EQ(plain[0].y, 246);  // no breathing
    e->Vosk.HeadNum = 5, e->Vosk.temp0 = 4, e->Vosk.temp1 = 0.5, e->Vosk.temp3 = 1, e->Vosk.CapeNum = 1;
    auto posed = still();
    ASSERT_EQ(posed.size(), 1u);
    EXPECT_EQ(posed[0].frame, 3);
    EXPECT_EQ(posed[0].alpha, plain[0].alpha);
    // Mode 2 draws nothing of Vosk, not even the white overlay, though temp3 is still 1.
    e->Vosk.ShakeMode = 2;
    EXPECT_TRUE(still().empty());
}

TEST_F(PuppetsPhase15, JointedVoskSinksAsItBreathesAndWearsItsCape) {
    // 0.02 * t is three quarters of a full turn, where the sine is -1; t is about 235.6.
    const double t = M_PI / 2 / 0.02 * 3;  // the deepest point: 10 below rest, the head 11
    const std::pair<int, qv::SpriteId> capes[] = {
        {1, Spr_VOSKP15_Capes1}, {2, Spr_VOSKP15_Capes2}, {0, qv::SpriteId{}}};
    for (auto [cape, sprite] : capes) {
        e->Vosk.CapeNum = cape;
        auto parts = ComposeAt(*e, t);
        EXPECT_EQ(Drawn(parts, Spr_VOSKP15_Capes1), sprite == Spr_VOSKP15_Capes1);
        EXPECT_EQ(Drawn(parts, Spr_VOSKP15_Capes2), sprite == Spr_VOSKP15_Capes2);
        const PartDraw* legs = Find(parts, Spr_VOSKP15_Legs);
        ASSERT_TRUE(legs && legs->stretched);
        // Only the top edge of the legs sinks with the body, to 246 - 54 + 10 = 202. The bottom
        // edge stays at 246, so the legs are squeezed and the feet do not move.
        EXPECT_NEAR(legs->quad[0].x, 320 - 35, 1e-9);
        EXPECT_NEAR(legs->quad[1].x, 320 + 47, 1e-9);
        EXPECT_NEAR(legs->quad[0].y, 246 - 54 + 10, 1e-9);
        EXPECT_NEAR(legs->quad[2].y, 246, 1e-9);
        EXPECT_NEAR(Find(parts, Spr_VOSKP15_Bodies)->y, 246 - 70 + 10, 1e-9);
        EXPECT_NEAR(Find(parts, Spr_VOSKP15_Heads)->y, 246 - 114 + 11, 1e-9);
    }
}

TEST_F(PuppetsPhase15, GuestAndSilhouette) {
    e->Bran.alpha = -0.4;
    game->stepFrame();
    EXPECT_DOUBLE_EQ(e->Bran.alpha, -0.4);  // not clamped
    e->Zenk.x = 10, e->Zenk.y = 400, e->Zenk.alpha = 0.7;
    auto parts = ComposeAt(*e, 5);
    const PartDraw* ghost = Find(parts, Spr_BrannicP15_FullImage);
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->alpha, -0.4);
    EXPECT_EQ(ghost->x, 400);
    const PartDraw* shadow = Find(parts, Spr_ZenkIdx);
    ASSERT_NE(shadow, nullptr);
    // The silhouette stands at a fixed 320, 120 whatever the record's x and y say; here they are
    // 10 and 400. Only its alpha follows the record.
    EXPECT_EQ(shadow->x, 320);
    EXPECT_EQ(shadow->y, 120);
    EXPECT_EQ(shadow->alpha, 0.7);
    // HESK, Bran, Vosk, Zenk, Irel
    EXPECT_EQ(Name(parts.front()).substr(0, 8), "Spr_HESK");
    EXPECT_EQ(Name(parts.back()).substr(0, 8), "Spr_IREL");
    // Both pointers lead into parts, so the lower address is the part drawn earlier.
    EXPECT_LT(ghost, Find(parts, Spr_VOSKP15_Legs));
    EXPECT_LT(Find(parts, Spr_VOSKP15_WhiteHead), shadow);
}

TEST_F(PuppetsPhase15, HeskHandOnlyWithBodyOne) {
    // b is the breathing offset, between -6 and 0. At t = 70 it is about -0.4, which puts the hand
    // at y 129.6 with a rotation of about -5.6.
    const double t = 70, b = std::sin(0.015 * t) * 3 - 3;
    for (int body : {0, 1, 2}) {
        e->HESK.BodyNum = body;
        auto parts = ComposeAt(*e, t);
        const PartDraw* hand = Find(parts, Spr_HESKP15_Hands);
        EXPECT_EQ(hand != nullptr, body == 1) << body;
        if (hand) {
            EXPECT_DOUBLE_EQ(hand->y, 240 - 110 + b);
            EXPECT_DOUBLE_EQ(hand->rotation, -std::sin(0.015 * t) * 3 - 3);
        }
        EXPECT_EQ(Find(parts, Spr_HESKP15_Bodies)->frame, body);
    }
}

}  // namespace
}  // namespace quorvane::testing
