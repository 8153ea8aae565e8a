// The walker: speeds, sub-steps against solids, facings and frames, the probe's overlaps with the
// event blocks and the Z interactions within reach.
#include <gtest/gtest.h>

#include "assets/sprite_ids.hpp"
#include "core/helpers.hpp"
#include "overworld_fixture.hpp"

namespace quorvane::testing {
namespace {

// Moves the walker with held keys or sets it down with Place(), then checks its position, picture
// and the state it brings about. Place() moves the probe along with it; that probe is what meets
// solids and event blocks, its top edge lying 10 above y. Walking is measured in tenths of a
// pixel, so positions are compared with a small tolerance. Z opens a text only in the OverWorld
// state, with the menu closed and something in reach.
struct Walker : OverworldFixture {
    void SetUp() override {
        OverworldFixture::SetUp();
        Steps(1);  // one step in OverWorld: Z interactions are open
    }
};

TEST_F(Walker, WalksThreePixelsAStepAndFourWithX) {
    Hold(qv::Key::Right, 1);
    EXPECT_NEAR(walker().x, 323.1, 1e-9) << "31 tenths at speed 3";
    EXPECT_EQ(walker().Speed, 3);
    game->input().setKey(qv::Key::X, true);
    // X is still down from the line above, so 323.1 minus 4.1 gives 319.
    Hold(qv::Key::Left, 1);
    EXPECT_NEAR(walker().x, 319, 1e-9) << "41 tenths at speed 4";
    EXPECT_EQ(walker().Speed, 4);
    EXPECT_EQ(rec().Player.x, walker().x);
    EXPECT_EQ(rec().Player.y, walker().y);
}

TEST_F(Walker, StopsLessThanATenthShortOfASolidAndStaysThere) {
    // Thirty free steps would cover 93 pixels, from 320 to 227; the solid ending at 272 stops the
    // walker near 282 instead.
    Hold(qv::Key::Up, 30);
    const double top = walker().y - 10;  // the probe's top edge
    EXPECT_GT(top, 272 - 1e-9) << "touching at most";
    EXPECT_LT(top, 272.1);
    const double y = walker().y;
    Hold(qv::Key::Up, 10);
    // Compared exactly: pushing on against the solid must not creep or jitter.
    EXPECT_EQ(walker().y, y);
}

TEST_F(Walker, UpAndRightTogetherWalkDiagonallyFacingRight) {
    Place(320, 400);
    game->input().setKey(qv::Key::Up, true);
    Hold(qv::Key::Right, 2);
    game->input().setKey(qv::Key::Up, false);
    // Each axis gets its full 3.1 a step, so two steps give 6.2 both ways; a diagonal is not
    // slowed down.
    EXPECT_NEAR(walker().x, 326.2, 1e-9);
    EXPECT_NEAR(walker().y, 393.8, 1e-9);
    EXPECT_EQ(walker().sprite, Spr_Player_Homo_Walk2.index);
    EXPECT_EQ(walker().xscale, -1) << "the left-facing picture, mirrored";
}

struct FrameCase {
    qv::Key key;
    int steps;
    int frame;
};

TEST_F(Walker, FramesFollowTheWalkingTimer) {
    // The picture changes every ten steps: down runs 0, 1, 0, 2 and starts over at 40, and left
    // goes from 1 back to 0 at 20.
    const FrameCase cases[] = {{qv::Key::Down, 9, 0},  {qv::Key::Down, 10, 1}, {qv::Key::Down, 20, 0},
                               {qv::Key::Down, 30, 2}, {qv::Key::Down, 39, 2}, {qv::Key::Down, 40, 0},
                               {qv::Key::Left, 10, 1}, {qv::Key::Left, 19, 1}, {qv::Key::Left, 20, 0}};
    for (const FrameCase& c : cases) {
        // The cases share one walker, so a step without keys has to clear the timer of the case
        // before.
        Steps(1);  // standing: timer and frame back to 0
        Place(500, 360);
        EXPECT_EQ(walker().walktimer, 0);
        Hold(c.key, c.steps);
        EXPECT_EQ(walker().walktimer, c.steps);
        EXPECT_EQ(walker().frame, c.frame) << c.steps << " steps";
    }
}

TEST_F(Walker, TalksToTheCharacterWithinReachAndNotOnTheFrameTheTextCloses) {
    BelowNpc();
    Tap(qv::Key::Z);
    ASSERT_EQ(rec().State, PlayState::Text);
    TextCreater* box = openText();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->x, 83);
    EXPECT_EQ(box->y, 30);
    EXPECT_EQ(box->Font, Font_EnemyDialogue.index);
    EXPECT_EQ(box->Sound, Snd_VoiceMonster);
    EXPECT_EQ(box->Text, (Pages{"请马上修改我！"})) << "the character's line, its tags read";
    EXPECT_FALSE(walker().CanMove);
    Tap(qv::Key::Z);  // still typing: the text stays
    EXPECT_EQ(rec().State, PlayState::Text);
    Tap(qv::Key::X);
    // Kept now, because the closing frame may change the record and the old box must still be
    // looked up.
    const int id = rec().OverWorldDialogue;
    // Press and not Tap, so the checks see the very frame on which the text closes.
    Press(qv::Key::Z);
    EXPECT_EQ(rec().State, PlayState::OverWorld);
    EXPECT_EQ(game->find(id), nullptr);
    EXPECT_EQ(game->count<TextCreater>(), 0) << "the closing Z opened nothing new";
    EXPECT_TRUE(walker().CanMove);
    Steps(1);
    Tap(qv::Key::Z);
    EXPECT_EQ(rec().State, PlayState::Text) << "a fresh Z talks again";
}

TEST_F(Walker, ZOutOfReachOrWithTheMenuOpenDoesNothing) {
    Tap(qv::Key::Z);
    EXPECT_EQ(rec().State, PlayState::OverWorld);
    BelowNpc();
    Tap(qv::Key::C);
    ASSERT_TRUE(menu().Menu);
    // The character is in reach, but this Z belongs to the menu.
    Tap(qv::Key::Z);
    EXPECT_EQ(rec().State, PlayState::OverWorld);
    EXPECT_EQ(openText(), nullptr);
}

TEST_F(Walker, WithBothInReachTheSavePointGoesFirst) {
    Place(158, 240);
    Tap(qv::Key::Z);
    EXPECT_EQ(rec().State, PlayState::SaveText);
    ASSERT_NE(openText(), nullptr);
    // A box at 340 is the save point's; the character's would stand at 30.
    EXPECT_EQ(openText()->y, 340);
    EXPECT_EQ(game->count<TextCreater>(), 1);
    EXPECT_EQ(rec().Player._x, 158) << "where the walker stood when it saved";
}

TEST_F(Walker, TheCharacterAndTheSavePointBlockLikeSolids) {
    Place(128, 300);
    Hold(qv::Key::Up, 20);
    // From 300 the probe's top starts at 290 and could rise 62 pixels in twenty steps; it is held
    // at 264.
    EXPECT_NEAR(walker().y - 10, 264, 0.1) << "the character's solid is its picture's size";
    Place(192, 300);
    Hold(qv::Key::Up, 20);
    // 0.6 of 32 is 19.2, so the probe stops at 259.2.
    EXPECT_NEAR(walker().y - 10, 240 + 0.6 * 32, 0.1) << "the save point's is 0.6 of a block";
}

TEST_F(Walker, TheGreenBlockStopsTheMusicAndShowsItsTextOnce) {
    // Music has to be playing first, or its stop could not be seen.
    rec().Music = LoadMusic(Snd_BattleMusic, 1, true);
    Place(448, 281);
    Steps(1);
    EXPECT_EQ(rec().State, PlayState::Text);
    EXPECT_FALSE(game->mixer().isPlaying(rec().Music));
    // The block is removed when touched, so standing on its place does not set it off again.
    EXPECT_EQ(game->count<Obj_Block_Act2>(), 0);
    ASSERT_NE(openText(), nullptr);
    EXPECT_EQ(openText()->Font, Font_Dialogue.index);
    EXPECT_EQ(openText()->Sound, Snd_Voice);
    Steps(1);
    EXPECT_FALSE(walker().CanMove) << "the dialogue holder keeps it still";
}

}  // namespace
}  // namespace quorvane::testing
