// The frame driver: the frame counter, death, restart, full screen and the debug pages.
#include "core/dump.hpp"
#include "core/enemy_base.hpp"
#include "fixture.hpp"

namespace quorvane::testing {
namespace {

struct Driver : GameFixture {
    // Looked up at each call rather than kept, since each room that has a driver creates its own.
    Obj_Main* driver() { return game->first<Obj_Main>(); }
    // Both held keys go down before the press, so one frame sees all three. Press steps that
    // single frame, and the held keys come up afterwards without another step.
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

TEST_F(Driver, TheDumpAtFrameOneShowsTheInitialRecordsUnderTheirOwnNames) {
    Steps(1);
    nlohmann::json g = dumpGlobals();
    EXPECT_EQ(g["Player"]["Hp"], 64);
    EXPECT_EQ(g["Player"]["MaxHp"], 64);
    EXPECT_EQ(g["Player"]["Lv"], 12);
    EXPECT_EQ(g["Player"]["Name"], "Lumo");
    EXPECT_EQ(g["Player"]["State"], 255);
    EXPECT_EQ(g["Player"]["Hpcolor2"], 65535);
    EXPECT_EQ(g["Wave"], 3);
    EXPECT_EQ(g["State"], "Decision");
    EXPECT_EQ(g["BattleDialogue"], "请马上修改我!");
    EXPECT_EQ(g["Timer"], 1);
    EXPECT_EQ(g["Hurt"]["Mode"], 2);
    EXPECT_EQ(g["States"].size(), 15u);
    EXPECT_EQ(g["States"]["SaveText"], "SaveText");
    EXPECT_EQ(g["Layer"]["Bullet"], 100);
    EXPECT_EQ(g["Depth"]["TrueBG"], 300);
    EXPECT_EQ(g["RoomTemp"]["Fst"], false);
    struct Case {
        const char* name;
        double x;
    };
    for (Case c : {Case{"Fight", 88}, Case{"Act", 241}, Case{"Items", 401}, Case{"Mercy", 556}}) {
        EXPECT_EQ(g["Buttons"][c.name]["x"], c.x) << c.name;
        EXPECT_EQ(g["Buttons"][c.name]["y"], 453) << c.name;
        EXPECT_EQ(g["Buttons"][c.name]["on"], false) << c.name;
    }
    Steps(1);
    EXPECT_EQ(dumpGlobals()["Timer"], 2);
}

TEST_F(Driver, DeathStopsEverySoundAndLeadsToGameOver) {
    game->gotoRoom("Room_Battle");
    Steps(1);
    // The two sounds started here guarantee that the loop below has something to check. Handles
    // are kept rather than names, so a sound that starts after the death does not count.
    std::vector<int> before = {game->mixer().play("Snd_BattleMusic", 1, true),
                               game->mixer().play("Snd_Hurt", 1, true)};
    for (const qv::VoiceInfo& v : game->mixer().voices()) before.push_back(v.handle);
    Player.Hp = 0;
    Steps(1);
    for (int h : before) EXPECT_FALSE(game->mixer().isPlaying(h)) << h;
    EXPECT_EQ(game->currentRoomName(), "Room_GameOver");
    Steps(5);  // no driver there, so no repeated death check
    EXPECT_EQ(game->currentRoomName(), "Room_GameOver");
}

// MaxHp is set to 70, away from the initial 64, so the heal is seen to follow MaxHp. An Hp of -3
// triggers it, so death does not need exactly 0, and Kr is cleared along with it.
TEST_F(Driver, DebugModeTurnsDeathIntoAFullHealOnTheSameFrame) {
    game->gotoRoom("Room_Battle");
    Steps(1);
    int music = game->mixer().play("Snd_BattleMusic", 1, true);
    Debug = true;
    Player.MaxHp = 70;
    Player.Hp = -3;
    Player.Kr = 5;
    Steps(1);
    EXPECT_EQ(Player.Hp, 70);
    EXPECT_EQ(Player.Kr, 0);
    Steps(1);
    EXPECT_EQ(game->currentRoomName(), "Room_Battle");
    EXPECT_TRUE(game->mixer().isPlaying(music));
}

// There are six pages, 0 to 5. E steps back, so 0 becomes 5, and Q steps forward, so 5 becomes 0.
// Two more presses of Q reach 2, and the one made with debug off leaves it there.
TEST_F(Driver, PagesWrapBothWaysAndOnlyInDebugMode) {
    Press(qv::Key::Q);
    EXPECT_EQ(driver()->Mode, 0);  // debug off: nothing
    Debug = true;
    Press(qv::Key::E);
    EXPECT_EQ(driver()->Mode, 5);
    Press(qv::Key::Q);
    EXPECT_EQ(driver()->Mode, 0);
    // No idle frame lies between these two presses, yet they count as two because Press lets the
    // key go after each step.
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

// F2 works with debug on and off, hence the two rounds. Hp is refilled from the MaxHp that is
// kept: 10 becomes 80, not the initial 64.
TEST_F(Driver, F2RestartsWithTheListedFieldsResetAndOthersKept) {
    for (bool debug : {true, false}) {
        Debug = debug;
        Player.Name = "Tova";
        Player.Lv = 3;
        Player.MaxHp = 80;
        Player.Hp = 10;
        Player.Kr = 4;
        Player.Exp = 7;
        Player.Money = 12;
        Player._x = 44;
        Player._y = 55;
        Wave = 1;
        State = "Attacking";
        BattleDialogue = "*";
        Buttons_Set(1, 5, 5, 0);
        CreateItem("Pie", {"*"}, 5, 1);
        Player.Phone.Name.push_back("Bo");
        Player.Phone.Info.push_back({"* Hi."});
        RoomTemp.Fst = true;
        RoomTemp.CanSummon = true;
        game->gotoRoom("Room_OverWorld");
        // The room change takes effect in this step, so F2 is then handled in Room_OverWorld and
        // the return to the title is a real change of room.
        Steps(1);
        Press(qv::Key::F2);
        EXPECT_EQ(game->currentRoomName(), "Room_Title");
        // reset
        EXPECT_EQ(Player.Hp, 80);
        EXPECT_EQ(Player.Kr, 0);
        EXPECT_EQ(Wave, 3);
        EXPECT_EQ(State, "Decision");
        EXPECT_EQ(BattleDialogue, "请马上修改我!");
        EXPECT_EQ(Player.Items.size(), 0u);
        EXPECT_EQ(Player.Items.ToAlpha.size(), 0u);
        EXPECT_TRUE(Player.Phone.Name.empty() && Player.Phone.Info.empty());
        EXPECT_FALSE(RoomTemp.Fst);
        EXPECT_FALSE(RoomTemp.CanSummon);  // a fresh record that holds only Fst
        // kept
        EXPECT_EQ(Debug, debug);
        EXPECT_EQ(Player.Name, "Tova");
        EXPECT_EQ(Player.Lv, 3);
        EXPECT_EQ(Player.MaxHp, 80);
        EXPECT_EQ(Player.Exp, 7);
        EXPECT_EQ(Player.Money, 12);
        EXPECT_EQ(Player._x, 44);
        EXPECT_EQ(Player._y, 55);
        EXPECT_TRUE(Buttons.Changed);
        EXPECT_EQ(Buttons.Fight.x, 5);
    }
}

TEST_F(Driver, F4TwiceReturnsToTheWindow) {
    Press(qv::Key::F4);
    EXPECT_TRUE(platform.fullscreen());
    Press(qv::Key::F4);
    EXPECT_FALSE(platform.fullscreen());
}

TEST_F(Driver, DebugPagesShowTheirLinesAtTheirHeights) {
    using Lines = std::vector<std::pair<double, std::string>>;
    // Sets the page and collects its lines as height and text. Nothing is drawn, so debug mode can
    // stay off.
    auto page = [&](int mode) {
        driver()->Mode = mode;
        Lines out;
        for (const DebugLine& l : driver()->DebugLines()) out.push_back({l.y, l.text});
        return out;
    };
    const Lines head = {{20, "DEBUG"}, {40, "FPS:60"}};
    auto with = [&](Lines more) {
        Lines all = head;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    KeepOnlyDriver();
    // A fraction is shown with two decimals, 12.5 as 12.50, and a whole number without them, as in
    // PlayerY:320.
    Player.x = 12.5;
    EXPECT_EQ(page(0), head);
    EXPECT_EQ(page(1), with({{60, "PlayerX:12.50"}, {80, "PlayerY:320"}, {100, "PlayerState:255"}}));
    EXPECT_EQ(page(3), head);  // no enemy outside a battle
    EXPECT_EQ(page(4), with({{60, "State:Decision"}}));
    Camera_MoveTo(7, 9);
    Steps(1);
    EXPECT_EQ(page(5), with({{60, "CameraX:7"}, {80, "CameraY:9"}}));
    // The test sets no mouse position, so the values are left out of the checks. Searching with
    // rfind from position 0 can match only at the very start of the text, which makes it a test
    // for the label.
    Lines mouse = page(2);
    ASSERT_EQ(mouse.size(), 4u);
    EXPECT_EQ(mouse[2].second.rfind("MouseX:", 0), 0u);
    EXPECT_EQ(mouse[3].first, 80);

    struct TestEnemy : EnemyBase {
        const char* objectName() const override { return "TestEnemy"; }
    };
    auto* enemy = game->create<TestEnemy>(0, 0, 0);
    Enemy = enemy->id();
    enemy->CanMercy = true;
    Lines battle = page(3);
    // Two head lines and six enemy lines make eight. The size is asserted because the checks below
    // index up to 7. The heights run from 60 in steps of 20 to 160.
    ASSERT_EQ(battle.size(), 8u);
    const char* labels[] = {"EnemyX:", "EnemyY:", "EnemyHp:", "EnemyDef:", "EnemyCanMercy:", "EnemyCanMiss:"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(battle[size_t(i) + 2].first, 60 + 20 * i);
        EXPECT_EQ(battle[size_t(i) + 2].second.rfind(labels[i], 0), 0u) << labels[i];
    }
    EXPECT_EQ(battle[6].second, "EnemyCanMercy:true");
    EXPECT_EQ(battle[7].second, "EnemyCanMiss:false");
}

TEST_F(Driver, OverlayStaysOnScreenWhenTheCameraMoves) {
    game->setRasterEnabled(true);
    KeepOnlyDriver();
    Debug = true;
    Camera_MoveTo(300, 200);
    Camera_Resize(0.5, 0.5);
    Camera_Move_Ext(0, 0, 30);
    Steps(1);
    const qv::Image& f = game->renderer().frame();
    int lit = 0, litElsewhere = 0;
    // The conditional yields the counter itself, so one statement sorts the lit pixels: (20, 20)
    // adds to lit, (120, 20) to litElsewhere. The box holds the two overlay lines at heights 20
    // and 40, and nothing may light up outside it after the camera calls above.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            (x >= 20 && x < 120 && y >= 20 && y < 60 ? lit : litElsewhere) += f.at(x, y).r > 128;
    EXPECT_GT(lit, 20);
    EXPECT_EQ(litElsewhere, 0);
}

TEST_F(Driver, OverlayDrawsOnlyInDebugMode) {
    game->setRasterEnabled(true);
    // Each call steps a frame first, so it counts the picture drawn under the current value of
    // Debug. The count of 0 before the switch shows that the room itself leaves this corner dark.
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

namespace quorvane::testing {
namespace {

// One white pixel on a black frame, drawn before the blur's last pass.
struct Dot : qv::Object<Dot> {
    static constexpr const char* kName = "Dot";
    // Both corners are the same point and belong to the rectangle, so exactly one pixel is lit.
    void onDraw() override { game().renderer().drawRect(100, 100, 100, 100, Colors::White); }
};

// The dot at (100, 100) has to appear once more at each diagonal offset of 5, from (95, 95) to
// (105, 105), with the dot itself still in place.
TEST_F(GameFixture, ScreenBlurTakesAllFourCopiesFromTheFinishedScreen) {
    game->startRoom(game->roomIndex("Room_GameOver"));
    game->destroyAll();  // no camera: the view is the port
    game->create<Dot>(0, 0, 0);
    game->create<Misc_ScreenBlur>(0, 0, 0);
    Steps(1);
    // Pixels are gathered row by row, so the expected list has to be ordered by y and then by x.
    // The 40 by 40 window also takes in offsets of 10, where a copy of a copy would land.
    std::vector<std::pair<int, int>> lit;
    const qv::Image& frame = game->renderer().frame();
    for (int y = 80; y < 120; ++y)
        for (int x = 80; x < 120; ++x)
            if (frame.at(x, y).r > 0) lit.emplace_back(x, y);
    // Copies of copies would light (100, 110), (110, 100) and more.
    std::vector<std::pair<int, int>> expected = {{95, 95}, {105, 95}, {100, 100}, {95, 105}, {105, 105}};
    EXPECT_EQ(lit, expected);
}

}  // namespace
}  // namespace quorvane::testing
