// The overworld menu: opening and closing with C, the cursors and their sounds, using, describing
// and dropping items, calling contacts, and the walker frozen throughout.
#include <gtest/gtest.h>

#include "overworld_fixture.hpp"

namespace quorvane::testing {
namespace {

// Drives the overworld menu through single key taps and checks its cursor fields, the walker and
// the player records after them. Open() presses C and confirms the menu is up; from there Z goes a
// page deeper or acts, X goes back and C closes. Using, describing, dropping or calling ends the
// menu but leaves a text behind, so Menu is false while Dialogue is still true, and ReadText has
// to close that text before the walker moves or C works again. Sound counts are compared as
// differences, taken just before the taps under test.
struct Menu : OverworldFixture {
    void SetUp() override {
        OverworldFixture::SetUp();
        Steps(1);
    }
    // The ASSERT leaves only this helper when it fails, so the calling test still runs on after
    // it.
    void Open() {
        Tap(qv::Key::C);
        ASSERT_TRUE(menu().Menu);
    }
    int Selects() { return Sounds("Snd_Select"); }
};

TEST_F(Menu, COpensOnTheMainListAndClosesFromAnyPage) {
    Open();
    EXPECT_EQ(menu().Choosen0, MenuPage::Main);
    EXPECT_FALSE(walker().CanMove);
    // On open floor five steps at 3.1 pixels would bring x from 320 to 304.5.
    Hold(qv::Key::Left, 5);
    EXPECT_EQ(walker().x, 320) << "frozen while the menu is open";
    Tap(qv::Key::Down);  // STAT
    Tap(qv::Key::Z);
    EXPECT_EQ(menu().Choosen0, MenuPage::Stat);
    Tap(qv::Key::C);
    EXPECT_FALSE(menu().Menu);
    EXPECT_TRUE(walker().CanMove);
    // Opening afresh resets both the page and the main cursor, which was left on 2 (STAT) when C
    // closed the menu.
    Open();
    EXPECT_EQ(menu().Choosen0, MenuPage::Main);
    EXPECT_EQ(menu().Choosen1, 1) << "ITEM selected again";
    EXPECT_EQ(rec().State, PlayState::OverWorld) << "the menu never changes the state";
}

TEST_F(Menu, WithNoItemsTheCursorStillMovesWithASoundAndZDoesNothing) {
    Open();
    Tap(qv::Key::Z);
    ASSERT_EQ(menu().Choosen0, MenuPage::Items);
    // Counted after the Z that opened the page, so only the Down taps fall into the difference.
    int before = Selects();
    // The cursor starts on row 1: seven taps bring it to 8, and the last two leave it there but
    // still sound, which makes nine.
    for (int i = 0; i < 9; ++i) Tap(qv::Key::Down);
    EXPECT_EQ(menu().Choosen2, 8);
    EXPECT_EQ(Selects() - before, 9) << "also at the end of the list";
    before = Selects();
    Tap(qv::Key::Z);
    EXPECT_EQ(menu().Choosen0, MenuPage::Items);
    EXPECT_EQ(Selects(), before) << "a Z that does nothing plays nothing";
    // Going back also resets the item cursor, from 8 to 1.
    Tap(qv::Key::X);
    EXPECT_EQ(menu().Choosen0, MenuPage::Main);
    EXPECT_EQ(menu().Choosen2, 1);
}

TEST_F(Menu, UsingTheLastUseRemovesTheRowAndTheNextMovesUp) {
    // The last two arguments are the HP healed and the uses left: the bun heals 10 once, so 30 HP
    // becomes 40 and its row goes.
    CreateItem("Bun", {"[s]You eat the bun."}, 10, 1);
    CreateItem("Tea", {"[s]You drink the tea."}, 5, 2);
    rec().Player.Hp = 30;
    Open();
    Tap(qv::Key::Z);  // ITEM
    Tap(qv::Key::Z);  // the bun
    ASSERT_EQ(menu().Choosen0, MenuPage::ItemAction);
    int heals = Sounds("Snd_Heal");
    Tap(qv::Key::Z);  // use
    EXPECT_FALSE(menu().Menu);
    EXPECT_TRUE(menu().Dialogue);
    EXPECT_EQ(rec().Player.Hp, 40);
    EXPECT_EQ(Sounds("Snd_Heal") - heals, 1);
    ASSERT_EQ(rec().Player.Items.size(), 1u);
    EXPECT_EQ(rec().Player.Items.Name[0], "Tea");
    // The menu keeps the id of its text, not a pointer, so the object is looked up when needed.
    auto* text = game->find<TextCreater>(menu().DialogueText);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->x, 83);
    EXPECT_EQ(text->y, 340);
    EXPECT_EQ(text->depth, 0);
    Tap(qv::Key::C);
    EXPECT_FALSE(menu().Menu) << "C does nothing while a menu text shows";
    Hold(qv::Key::Left, 3);
    EXPECT_EQ(walker().x, 320) << "still frozen";
    ReadText();
    EXPECT_FALSE(menu().Dialogue);
    EXPECT_TRUE(walker().CanMove);
    EXPECT_EQ(game->count<TextCreater>(), 0);
}

TEST_F(Menu, DescribingKeepsTheItemAndDroppingRemovesItWhole) {
    CreateItem("Tea", {"[s]You drink the tea."}, 5, 3);
    Open();
    Tap(qv::Key::Z);
    Tap(qv::Key::Z);
    Tap(qv::Key::Right);  // describe
    Tap(qv::Key::Z);
    auto* text = game->find<TextCreater>(menu().DialogueText);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(DescribeText("Tea", 5), "[s]Tea 使用后治疗 [Font:Font_Text]5 Hp");
    EXPECT_EQ(rec().Player.Items.Use[0], 3);
    // The text must be closed first, since C would not open the menu while it shows.
    ReadText();

    Open();
    Tap(qv::Key::Z);
    Tap(qv::Key::Z);
    // The action cursor runs from 1 (use) over 2 (describe) to 3 (drop), so the third Right has
    // nowhere to go.
    Tap(qv::Key::Right);
    Tap(qv::Key::Right);
    Tap(qv::Key::Right);  // stays on drop
    EXPECT_EQ(menu().Choosen3, 3);
    // Drop takes the whole row although all 3 uses are left.
    Tap(qv::Key::Z);
    EXPECT_EQ(rec().Player.Items.size(), 0u);
    EXPECT_EQ(DropText("Tea"), "[s]你丢弃了 Tea");
}

TEST_F(Menu, CellCallsAContactAndWithoutContactsZDoesNothing) {
    Open();
    Tap(qv::Key::Down);
    Tap(qv::Key::Down);
    Tap(qv::Key::Z);
    ASSERT_EQ(menu().Choosen0, MenuPage::Cell);
    int before = Selects();
    Tap(qv::Key::Down);
    Tap(qv::Key::Up);
    EXPECT_EQ(menu().Choosen4, 1);
    EXPECT_EQ(Selects() - before, 2);
    Tap(qv::Key::Z);
    EXPECT_TRUE(menu().Menu);
    EXPECT_FALSE(menu().Dialogue);
    // The main cursor stays on CELL, which is why a single Z opens the page again below.
    Tap(qv::Key::X);

    CreatePhone("Mum", {"[s]Come home soon."});
    // Contacts are told apart by name alone: a repeated name is ignored, even with other text.
    CreatePhone("Mum", {"[s]A second Mum is not listed."});
    CreatePhone("Oska", {"[s]Hello?"});
    EXPECT_EQ(rec().Player.Phone.Name, (std::vector<std::string>{"Mum", "Oska"}));
    Tap(qv::Key::Z);
    Tap(qv::Key::Down);
    int calls = Sounds("Snd_Call");
    before = Selects();
    Tap(qv::Key::Z);
    EXPECT_EQ(Sounds("Snd_Call") - calls, 1);
    EXPECT_EQ(Selects(), before) << "the call sounds instead of the select";
    EXPECT_TRUE(menu().Dialogue);
    auto* text = game->find<TextCreater>(menu().DialogueText);
    ASSERT_NE(text, nullptr);
    // Row 2 is Oska, which also shows that the second Mum took no row; the leading tag is read and
    // not part of the text.
    EXPECT_EQ(text->Text, (Pages{"Hello?"}));
}

TEST_F(Menu, TheZThatClosesAMenuTextDoesNotTalkToo) {
    CreateItem("Tea", {"[s]Tea."}, 5, 3);
    // Standing in reach of the character matters: a closing Z that leaked through to the walker
    // would open a talk here.
    BelowNpc();
    Open();
    Tap(qv::Key::Z);
    Tap(qv::Key::Z);
    Tap(qv::Key::Z);  // use
    ASSERT_TRUE(menu().Dialogue);
    ReadText();
    EXPECT_EQ(rec().State, PlayState::OverWorld);
    EXPECT_EQ(game->count<TextCreater>(), 0);
}

}  // namespace
}  // namespace quorvane::testing
