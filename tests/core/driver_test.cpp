// The frame driver: the frame counter, death, restart, full screen and the debug pages.
#include "core/driver.hpp"
#include "fixture.hpp"

namespace quorvane::testing {
namespace {

struct Driver : GameFixture {
    Obj_Main* driver() { return game->first<Obj_Main>(); }
    void Chord() {
        game->input().setKey(kDebugChordHeld1, true);
        game->input().setKey(kDebugChordHeld2, true);
        Press(kDebugChordPress);
        game->input().setKey(kDebugChordHeld1, false);
        game->input().setKey(kDebugChordHeld2, false);
    }
};

TEST_F(Driver, StartsInTheTitleRoomWithTheInitialRecordsAndCountsFrames) {
    EXPECT_EQ(game->currentRoomName(), "Room_Title");
    EXPECT_EQ(Player.Hp, 64);
    EXPECT_EQ(Player.Lv, 12);
    EXPECT_EQ(Player.Name, "Lumo");
    EXPECT_EQ(Wave, 3);
    EXPECT_EQ(State, "Decision");
    EXPECT_EQ(BattleDialogue, "请马上修改我!");
    Steps(3);
    EXPECT_EQ(Timer, 3);
    EXPECT_NE(Camera, kNone);
    EXPECT_EQ(platform.caption(), "Quorvane");
}

TEST_F(Driver, DeathStopsEverySoundAndLeadsToGameOver) {
    game->gotoRoom("Room_Battle");
    Steps(1);
    int music = game->mixer().play("Snd_BattleMusic", 1, true);
    Player.Hp = 0;
    Steps(1);
    EXPECT_FALSE(game->mixer().isPlaying(music));
    EXPECT_EQ(game->currentRoomName(), "Room_GameOver");
    Steps(5);  // no driver there, so no repeated death check
    EXPECT_EQ(game->currentRoomName(), "Room_GameOver");
}

TEST_F(Driver, DebugModeTurnsDeathIntoAFullHealOnTheSameFrame) {
    Debug = true;
    Player.Hp = 0;
    Player.Kr = 5;
    Steps(1);
    EXPECT_EQ(Player.Hp, 64);
    EXPECT_EQ(Player.Kr, 0);
    EXPECT_EQ(game->currentRoomName(), "Room_Title");
}

TEST_F(Driver, PagesWrapBothWaysAndOnlyInDebugMode) {
    Press(qv::Key::Q);
    EXPECT_EQ(driver()->Mode, 0);  // debug off: nothing
    Debug = true;
    Press(qv::Key::E);
    EXPECT_EQ(driver()->Mode, 5);
    Press(qv::Key::Q);
    EXPECT_EQ(driver()->Mode, 0);
    Press(qv::Key::Q);
    Press(qv::Key::Q);
    Debug = false;
    Press(qv::Key::Q);
    Debug = true;
    EXPECT_EQ(driver()->Mode, 2);  // the page chosen before comes back
}

TEST_F(Driver, ChordTogglesOnceAndNeedsBothHeldKeys) {
    Chord();
    EXPECT_TRUE(Debug);
    // Holding the chord does not repeat it.
    game->input().setKey(kDebugChordHeld1, true);
    game->input().setKey(kDebugChordHeld2, true);
    game->input().setKey(kDebugChordPress, true);
    Steps(3);
    EXPECT_FALSE(Debug);  // toggled once more by this new press, then held
    game->input().setKey(kDebugChordPress, false);
    game->input().setKey(kDebugChordHeld2, false);
    Steps(1);
    Press(kDebugChordPress);  // only one of the two held
    EXPECT_FALSE(Debug);
}

TEST_F(Driver, F2RestartsWithTheListedFieldsResetAndOthersKept) {
    Debug = true;
    Player.Name = "Tova";
    Player.Lv = 3;
    Player.Hp = 10;
    Player.Kr = 4;
    Wave = 1;
    State = "Attacking";
    Buttons_Set(1, 5, 5, 0);
    CreateItem("Pie", {"*"}, 5, 1);
    Player.Phone.Name.push_back("Bo");
    RoomTemp.Fst = true;
    game->gotoRoom("Room_OverWorld");
    Steps(1);
    Press(qv::Key::F2);
    EXPECT_EQ(game->currentRoomName(), "Room_Title");
    EXPECT_EQ(Player.Hp, Player.MaxHp);
    EXPECT_EQ(Player.Kr, 0);
    EXPECT_EQ(Wave, 3);
    EXPECT_EQ(State, "Decision");
    EXPECT_EQ(Player.Items.size(), 0u);
    EXPECT_TRUE(Player.Phone.Name.empty());
    EXPECT_FALSE(RoomTemp.Fst);
    EXPECT_TRUE(Debug);
    EXPECT_EQ(Player.Name, "Tova");
    EXPECT_EQ(Player.Lv, 3);
    EXPECT_EQ(Buttons.Fight.x, 5);
}

TEST_F(Driver, F4TwiceReturnsToTheWindow) {
    Press(qv::Key::F4);
    EXPECT_TRUE(platform.fullscreen());
    Press(qv::Key::F4);
    EXPECT_FALSE(platform.fullscreen());
}

TEST_F(Driver, OverlayDrawsOnlyInDebugMode) {
    game->setRasterEnabled(true);
    auto litPixels = [&] {
        Steps(1);
        const qv::Image& f = game->renderer().frame();
        int n = 0;
        for (int y = 20; y < 60; ++y)
            for (int x = 20; x < 120; ++x) n += f.at(x, y).r > 128;
        return n;
    };
    EXPECT_EQ(litPixels(), 0);
    Debug = true;
    EXPECT_GT(litPixels(), 20);  // "DEBUG" and "FPS:60"
}

}  // namespace
}  // namespace quorvane::testing
