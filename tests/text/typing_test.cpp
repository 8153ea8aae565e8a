// The typing clock, waits, page turns and the X / Z keys of a text box.
#include "runtime/format.hpp"
#include "text_box_fixture.hpp"

namespace quorvane::testing {
namespace {

using Typing = TextBoxFixture;

TEST_F(Typing, FirstCharacterAtOnceThenOneEverySpeedFramesWithOneBlipEach) {
    TextCreater* box = Box({"[s]ab"});
    EXPECT_EQ(box->Num2, 1);
    Steps(4);
    EXPECT_EQ(box->Num2, 1);
    EXPECT_EQ(Blips(), 0);
    Steps(1);
    EXPECT_EQ(box->Num2, 2);
    EXPECT_EQ(Blips(), 1);
    EXPECT_TRUE(box->End);  // before any key
    Steps(20);
    EXPECT_EQ(Blips(), 1);  // a complete page stays quiet
}

TEST_F(Typing, AWaitHoldsTheNextCharacterForItsLengthPlusOneClockStep) {
    TextCreater* box = Box({"abc[w:30]def"});
    Steps(10);
    EXPECT_EQ(box->Num2, 3);
    Steps(34);  // frame 44: still waiting
    EXPECT_EQ(box->Num2, 3);
    Steps(1);  // 35 frames after the third character
    EXPECT_EQ(box->Num2, 4);
    Steps(10);
    EXPECT_EQ(box->Num2, 6);
    // one blip for every character that shows, the first excepted: none when the pause begins
    EXPECT_EQ(Blips(), 5);
}

TEST_F(Typing, XDuringAWaitShowsThePageAndNoWaitFollows) {
    TextCreater* box = Box({"abc[w:30]def[w:30]gh"});
    Steps(20);
    ASSERT_GT(box->Wt, 0);
    Press(qv::Key::X);
    EXPECT_EQ(box->Num2, 8);
    EXPECT_EQ(box->Wt, 0);
    EXPECT_TRUE(box->Skipped);
    EXPECT_TRUE(box->End);
    Steps(40);
    EXPECT_EQ(box->Num2, 8);
    EXPECT_EQ(box->Wt, 0);
}

TEST_F(Typing, WaitThenNextShowsTheCompletePageForTheWaitPlusOneStepThenTurns) {
    TextCreater* box = Box({"ab[w:120][next] ", "cd"});
    Steps(5);
    EXPECT_EQ(box->Num2, 2);  // complete as far as the eye goes
    Steps(124);               // frame 129
    EXPECT_EQ(box->Num1, 1);
    Steps(1);
    EXPECT_EQ(box->Num1, 2);
    EXPECT_EQ(box->Num2, 0);  // the next page starts empty
    EXPECT_EQ(box->Text[1], "cd");
    EXPECT_EQ(Blips(), 1);  // no blip for the space the turn takes away
    Steps(5);
    EXPECT_EQ(box->Num2, 1);
}

TEST_F(Typing, WithoutACharacterToStandOnTheTurnNeverComes) {
    TextCreater* box = Box({"ab[w:120][next]", "cd"});
    Steps(300);
    EXPECT_EQ(box->Num1, 1);
    EXPECT_EQ(box->Wt, 0);
}

TEST_F(Typing, NextOnTheLastPageDoesNothingAndTheBoxEnds) {
    TextCreater* box = Box({"ab[next] "});
    Steps(10);
    EXPECT_EQ(box->Num1, 1);
    EXPECT_EQ(box->Num2, 3);
    EXPECT_TRUE(box->End);
}

TEST_F(Typing, ZTurnsACompleteInnerPageAndResetsSoundAndSkipping) {
    TextCreater* box = Box({"[nosound][noskip]ab", "cd"});
    Press(qv::Key::Z);  // page not complete yet
    EXPECT_EQ(box->Num1, 1);
    Steps(5);
    EXPECT_EQ(Blips(), 0);
    EXPECT_FALSE(box->CanMusic);
    EXPECT_FALSE(box->CanSkip);
    Press(qv::Key::Z);
    EXPECT_EQ(box->Num1, 2);
    EXPECT_EQ(box->Num2, 0);
    EXPECT_TRUE(box->CanMusic);
    EXPECT_TRUE(box->CanSkip);
    EXPECT_FALSE(box->End);
    Steps(10);
    EXPECT_EQ(box->Num2, 2);
    EXPECT_EQ(Blips(), 2);  // both characters of a page turned by Z blip
    EXPECT_TRUE(box->End);
}

TEST_F(Typing, ZOnTheLastPageLeavesTheBoxToItsOwner) {
    TextCreater* box = Box({"ab"});
    const int id = box->id();
    Steps(5);
    ASSERT_TRUE(box->End);
    Press(qv::Key::Z);
    Steps(3);
    ASSERT_EQ(game->find<TextCreater>(id), box);
    EXPECT_EQ(box->Num1, 1);
    EXPECT_EQ(box->Num2, 2);
    EXPECT_TRUE(box->End);
}

TEST_F(Typing, XAndZOnOneFrameCompleteAndTurn) {
    TextCreater* box = Box({"abcdef", "gh"});
    game->input().setKey(qv::Key::X, true);
    Press(qv::Key::Z);
    game->input().setKey(qv::Key::X, false);
    EXPECT_EQ(box->Num1, 2);
    EXPECT_EQ(box->Num2, 0);
    EXPECT_FALSE(box->Skipped);
}

TEST_F(Typing, NoSkipActsOnlyOnceReached) {
    TextCreater* late = Box({"abcdefgh[noskip]ij"});
    Steps(5);
    Press(qv::Key::X);
    EXPECT_EQ(late->Num2, 10);  // not reached yet: X completes the page

    TextCreater* early = Box({"ab[noskip]cdefgh"});
    Steps(10);
    ASSERT_EQ(early->Num2, 3);
    Press(qv::Key::X);
    EXPECT_EQ(early->Num2, 3);
    EXPECT_FALSE(early->Skipped);
}

TEST_F(Typing, SpeedTagHoldsForTheRestOfTheBox) {
    TextCreater* box = Box({"a[speed:2]bcd", "ef"});
    Steps(5);
    EXPECT_EQ(box->Num2, 2);
    EXPECT_EQ(box->Speed, 2);
    Steps(4);  // timer 9: one more at 6 and 8
    EXPECT_EQ(box->Num2, 4);
    Press(qv::Key::Z);
    Steps(4);  // the next page types at 2 as well
    EXPECT_EQ(box->Num2, 2);
}

TEST_F(Typing, TheCallersListIsNeverAltered) {
    const Pages pages{"[s][color:yellow]ab[w:30]c", "[CanMercy]d"};
    const Pages copy = pages;
    TextCreater* first = Box(pages);
    EXPECT_EQ(pages, copy);
    EXPECT_EQ(first->Text[0], "abc");
    Steps(20);
    first->Remove();
    // the same list shown again carries all its tags again
    TextCreater* again = Box(pages);
    EXPECT_EQ(pages, copy);
    EXPECT_EQ(again->Acts, (std::vector<std::string>{"[s]", "[color:yellow]", "[w:30]"}));
    EXPECT_EQ(again->Actsxs, (std::vector<int>{1, 1, 3}));
    EXPECT_EQ(again->TextAlpha.size(), qv::utf8ToU32(pages[0]).size());
}

TEST_F(Typing, EmptyListOrPageEndsAtOnceWithoutBlips) {
    TextCreater* none = Box({});
    TextCreater* blank = Box({"[s]"});
    Steps(10);
    EXPECT_TRUE(none->End);
    EXPECT_TRUE(blank->End);
    EXPECT_EQ(blank->Num2, 0);
    EXPECT_EQ(Blips(), 0);
}

}  // namespace
}  // namespace quorvane::testing
