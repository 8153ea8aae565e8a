// The main menu: choosing, confirming, and opening and closing the credits.
#include "frontend_fixture.hpp"

namespace quorvane::testing {
namespace {

using Menu = FrontendFixture;

// Keys pressed in turn on a fresh menu, whose choice starts at 1, and the choice they must end on.
struct Walk {
    std::vector<qv::Key> keys;
    int choice;
};

TEST_F(Menu, UpAndDownMoveTheChoiceWithinTheThreeEntriesAndAlwaysClick) {
    using qv::Key;
    // The choice stops at 1 and 3 instead of wrapping: Up from 1 stays at 1, and four Downs give
    // 2, 3, 3, 3.
    const Walk walks[] = {
        {{Key::Up}, 1},
        {{Key::Down}, 2},
        {{Key::Down, Key::Down, Key::Down, Key::Down}, 3},
        {{Key::Down, Key::Down, Key::Up}, 2},
    };
    for (const Walk& w : walks) {
        SetUp();
        ToMenu();
        // Press runs a frame, so counting from the next one leaves out earlier sounds. A key
        // stopped at either end must click too: four Downs, four clicks.
        long since = game->frameNumber() + 1;
        for (Key k : w.keys) Press(k);
        EXPECT_EQ(menu()->Choice, w.choice);
        EXPECT_EQ(Started("Snd_Select", since), int(w.keys.size()));
    }
}

TEST_F(Menu, TheChosenEntryGrowsAndBrightensTheOthersDim) {
    ToMenu();
    Press(qv::Key::Down);
    // Gives size and brightness time to settle before they are compared within a thousandth.
    Steps(60);
    qv::Instance* start = game->find(menu()->Start);
    qv::Instance* newGame = game->find(menu()->NewGame);
    EXPECT_NEAR(newGame->xscale, 2.2, 1e-3);
    EXPECT_NEAR(newGame->alpha, 1, 1e-3);
    EXPECT_NEAR(start->xscale, 2, 1e-3);
    EXPECT_NEAR(start->alpha, 0.7, 1e-3);
    EXPECT_NEAR(newGame->x, 80, 1e-3);
    EXPECT_NEAR(newGame->y, 300, 1e-3);
}

TEST_F(Menu, StartWithZOrEnterEntersTheBattleAndStopsTheMenuMusic) {
    for (qv::Key confirm : {qv::Key::Z, qv::Key::Enter}) {
        SetUp();
        ToMenu();
        // Taken before confirming, so the last check asks about this very sound whatever
        // rec().Music holds by then.
        int music = rec().Music;
        ASSERT_TRUE(game->mixer().isPlaying(music));
        Press(confirm);
        EXPECT_EQ(game->currentRoomName(), "Room_Battle");
        EXPECT_FALSE(game->mixer().isPlaying(music));
    }
}

TEST_F(Menu, NewGameOnlyClicks) {
    ToMenu();
    Press(qv::Key::Down);
    long since = game->frameNumber() + 1;
    Press(qv::Key::Z);
    EXPECT_EQ(Started("Snd_Select", since), 1);
    EXPECT_EQ(menu()->State, TitlePage::Menu);
    // One more frame, to catch a room change that comes late.
    Steps(1);
    EXPECT_EQ(game->currentRoomName(), "Room_Title");
}

TEST_F(Menu, KeysBeforeTheMenuIsUpDoNothing) {
    // The presses fall in frames 401 and 402, before the menu answers at 480. With the choice
    // still 1, a Z that counted would enter the battle.
    Steps(400);
    Press(qv::Key::Down);
    Press(qv::Key::Z);
    EXPECT_EQ(menu()->Choice, 1);
    Steps(1);
    EXPECT_EQ(game->currentRoomName(), "Room_Title");
}

TEST_F(Menu, ZOnCreditsOpensThemAtOnceAndOnlyXOrBackspaceCloseThem) {
    for (qv::Key close : {qv::Key::X, qv::Key::Backspace}) {
        SetUp();
        OpenCredits();
        EXPECT_EQ(menu()->State, TitlePage::Credits);
        EXPECT_EQ(drawer()->timer, 1);  // Update ran in the same frame
        for (qv::Key k : {qv::Key::Up, qv::Key::Down, qv::Key::Z}) Press(k);
        EXPECT_EQ(menu()->Choice, 3);
        EXPECT_EQ(menu()->State, TitlePage::Credits);
        EXPECT_EQ(game->currentRoomName(), "Room_Title");
        // Set after the three ignored keys, so only the closing click is counted.
        long since = game->frameNumber() + 1;
        Press(close);
        EXPECT_EQ(menu()->State, TitlePage::Menu);
        EXPECT_EQ(Started("Snd_Select", since), 1);
    }
}

TEST_F(Menu, OpeningTheCreditsFadesTheBackgroundOutAtTwiceItsSpeed) {
    ToMenu();
    Steps(200);
    ASSERT_EQ(menu()->fade, 180);
    Press(qv::Key::Down);
    Press(qv::Key::Down);
    Press(qv::Key::Z);
    // The fade already drops in the frame of the Z, 180 to 178; 89 more frames at 2 each reach 0.
    EXPECT_EQ(menu()->fade, 178);
    Steps(89);
    EXPECT_EQ(menu()->fade, 0);
}

}  // namespace
}  // namespace quorvane::testing
