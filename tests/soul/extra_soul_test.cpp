// The additional soul: its own keys, one at a time, its ties to the main soul.
#include "soul_fixture.hpp"

namespace quorvane::testing {
namespace {

using qv::Key;

// Exercises the extra soul beside the main one: creation and replacement, steering, containment,
// alpha, slams and gravity turns. SetUp builds the arena first, then makes the soul through Player
// and looks it up by the id returned. Each test changes keys or state and steps frames before
// reading the result.
struct ExtraSoul : SoulInArena {
    Obj_Player_ExtraSoul* extra = nullptr;
    void SetUp() override {
        SoulInArena::SetUp();
        extra = game->find<Obj_Player_ExtraSoul>(Player.MakeExtraSoul(280, 320));
        ASSERT_NE(extra, nullptr);
    }
};

TEST_F(ExtraSoul, OnlyOneAtATimeTheNewOneReplacesTheOld) {
    // The id is read before the replacement, because the old object is gone afterwards; from there
    // the test goes through CurrentExtraSoul instead of extra.
    int first = extra->id();
    int second = Player.MakeExtraSoul(360, 300);
    EXPECT_EQ(game->find(first), nullptr);
    EXPECT_EQ(game->count<Obj_Player_ExtraSoul>(), 1);
    EXPECT_EQ(CurrentExtraSoul()->id(), second);
    EXPECT_EQ(CurrentExtraSoul()->x, 360);
    EXPECT_EQ(game->count<Obj_Player_Collision>(), 4) << "the main soul's two and the new soul's two";
    EXPECT_EQ(game->count<Obj_Player_Shield>(), 2);
    CurrentExtraSoul()->Remove();
    EXPECT_EQ(game->count<Obj_Player_ExtraSoul>(), 0);
    EXPECT_EQ(game->count<Obj_Player_Collision>(), 2);
}

TEST_F(ExtraSoul, LettersSteerItArrowsSteerTheMainSoul) {
    struct Case {
        std::vector<Key> keys;
        double extraDx, mainDx;
    };
    // D with X gives 1 pixel instead of 2, the slowed step, and leaves the main soul where it is.
    for (const Case& c : {Case{{Key::A}, -2, 0}, Case{{Key::Left}, 0, -2}, Case{{Key::A, Key::Left}, -2, -2},
                          Case{{Key::D, Key::X}, 1, 0}}) {
        double ex = extra->x, mx = soul->x;
        for (Key k : c.keys) Hold(k);
        Steps(1);
        for (Key k : c.keys) Hold(k, false);
        EXPECT_NEAR(extra->x - ex, c.extraDx, 1e-9);
        EXPECT_NEAR(soul->x - mx, c.mainDx, 1e-9);
    }
}

TEST_F(ExtraSoul, ItIsContainedInAttackTurnsOnly) {
    extra->x = Right() - 8 + 5;
    Steps(1);
    EXPECT_NEAR(extra->x + 8, Right(), 0.1);
    State = States.Dialogue;
    extra->x = Right() + 30;
    Hold(Key::D);
    Steps(1);
    // The start at 30 past the edge plus one 2-pixel step gives exactly 32, which any push would
    // change.
    EXPECT_EQ(extra->x, Right() + 32) << "steered and not pushed between turns";
}

TEST_F(ExtraSoul, ItTakesTheMainSoulsAlpha) {
    State = States.Dialogue;  // the main soul is hidden
    Steps(1);
    EXPECT_EQ(extra->alpha, 0);
    State = States.Attacking;
    soul->alpha = 0.7;
    Steps(1);
    EXPECT_EQ(extra->alpha, 0.7);
}

TEST_F(ExtraSoul, ASlamOnTheFloorLandsInTheSameFrame) {
    extra->SetState(SoulMode::Blue, false);
    extra->isjumping = true;
    Steps(40);
    // It must be grounded before the slam, or the landing would depend on the remaining fall. One
    // frame then completes it, where the main soul needs two.
    ASSERT_FALSE(extra->isjumping);
    extra->Slam(0, true);
    EXPECT_EQ(game->count<Obj_Player_Soul_Shadow>(), 1);
    Steps(1);
    EXPECT_FALSE(extra->slam);
    EXPECT_EQ(Sounds("Snd_Impact"), 1);
}

TEST_F(ExtraSoul, ItsOwnSetStateKeepsTheTurnOfTheGravityMode) {
    extra->SetState(SoulMode::Blue, false);
    extra->Dir(90, false);
    Steps(1);
    EXPECT_EQ(extra->rotation, 90);
    extra->SetState(SoulMode::Red, false);
    Steps(1);
    EXPECT_EQ(extra->rotation, 90);
    EXPECT_EQ(extra->blend, Colors::Red);
}

TEST_F(ExtraSoul, ItsSensorIsWiderThanTheMainSouls) {
    Steps(1);
    EXPECT_EQ(game->find(extra->JumpCollision)->xscale, 8);
    EXPECT_EQ(game->find(soul->JumpCollision)->xscale, 7);
}

}  // namespace
}  // namespace quorvane::testing
