// The game-over screen: its timeline, the burst, the closing line and the restart rules.
#include <set>

#include "frontend_fixture.hpp"
#include "text/text_box.hpp"

namespace quorvane::testing {
namespace {

struct GameOver : FrontendFixture {
    void SetUp() override {
        FrontendFixture::SetUp();
        Enter();
    }
    // As the driver does it on death: HP 0, the room changes at the end of the frame.
    void Enter() {
        rec().Player.Hp = 0;
        game->startRoom(game->roomIndex("Room_GameOver"));
        start = game->frameNumber();
    }
    void Release(qv::Key k) {
        game->input().setKey(k, false);
        Steps(1);
    }
    // Screen frame n of the room (its timer reads n during that frame).
    void ToFrame(int n) { Steps(int(start + n - game->frameNumber())); }
    long start = 0;
};

TEST_F(GameOver, TheHeartCracksBurstsAndTheMusicAndLineFollowOnTime) {
    rec().Player.State = Colors::Cyan;
    rec().Player.x = 200, rec().Player.y = 300;
    ToFrame(29);
    game->setRasterEnabled(true);
    ToFrame(30);
    game->setRasterEnabled(false);
    const qv::Rgba& heart = game->renderer().frame().at(200, 300);
    EXPECT_TRUE(heart.r < 60 && heart.g > 200 && heart.b > 200);  // the soul's own cyan
    ToFrame(59);
    EXPECT_EQ(Started("Snd_Die"), 0);
    ToFrame(60);
    EXPECT_EQ(Started("Snd_Die"), 1);
    ToFrame(120);
    EXPECT_EQ(Started("Snd_Break"), 1);
    int pieces = game->count<Obj_Soul_Pieces>();
    EXPECT_GE(pieces, 7);
    EXPECT_LE(pieces, 10);
    game->each<Obj_Soul_Pieces>([](Obj_Soul_Pieces& p) {
        EXPECT_EQ(p.blend, Colors::Cyan);
        EXPECT_GE(p.xspeed, -3);
        EXPECT_LE(p.xspeed, 3);
    });
    ToFrame(179);
    EXPECT_EQ(Started("Snd_GameOverMusic"), 0);
    ToFrame(180);
    EXPECT_TRUE(Looped("Snd_GameOverMusic"));
    ToFrame(239);
    EXPECT_EQ(game->count<TextCreater>(), 0);
    ToFrame(240);
    auto* line = game->find<TextCreater>(gameOver()->Dialogue);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Speed, 8);
    EXPECT_EQ(line->Font, 8);
    EXPECT_EQ(line->x, 100);
    EXPECT_EQ(line->y, 348);
}

TEST_F(GameOver, ThePiecesFallOffTheBottomAndAreGone) {
    ToFrame(120);
    ASSERT_GT(game->count<Obj_Soul_Pieces>(), 0);
    Steps(120);  // from y 320 even the highest flight is below 500 by then
    EXPECT_EQ(game->count<Obj_Soul_Pieces>(), 0);
}

struct ZRelease {
    int frame;  // Z goes up in this frame
    bool restarts;
};

TEST_F(GameOver, ReleasingZRestartsOnlyFromFrame180) {
    for (ZRelease r : {ZRelease{1, false}, ZRelease{100, false}, ZRelease{179, false}, ZRelease{180, true},
                       ZRelease{300, true}}) {
        SetUp();
        game->input().setKey(qv::Key::Z, true);  // held through the death
        ToFrame(r.frame - 1);
        Release(qv::Key::Z);
        EXPECT_EQ(game->currentRoomName(), r.restarts ? "Room_Title" : "Room_GameOver") << r.frame;
        if (r.restarts) {
            EXPECT_EQ(rec().Player.Hp, rec().Player.MaxHp);
        }
    }
}

TEST_F(GameOver, F2RestartsAtAnyFrame) {
    for (int frame : {1, 50, 179, 250}) {
        SetUp();
        ToFrame(frame - 1);
        Press(qv::Key::F2);
        EXPECT_EQ(game->currentRoomName(), "Room_Title") << frame;
        EXPECT_EQ(rec().Player.Hp, rec().Player.MaxHp);
    }
}

TEST_F(GameOver, F4SwitchesFullScreenOncePerPress) {
    Press(qv::Key::F4);
    EXPECT_TRUE(platform.fullscreen());
    Steps(5);
    EXPECT_TRUE(platform.fullscreen());
    Press(qv::Key::F4);
    EXPECT_FALSE(platform.fullscreen());
}

TEST_F(GameOver, TheClosingLineIsAnyOfTheFiveChosenAnewEachTime) {
    // The box keeps its current page without the leading tag.
    const std::set<std::string> lines = {"请马上修改我！", "修改啊快点修改！！！", "怎么还没修改我 =(",
                                         "悄悄告诉你按下 f2可以开启 debug哦", "真的有人会看这里吗"};
    std::set<std::string> seen;
    for (int death = 0; death < 30; ++death) {
        Enter();
        ToFrame(240);
        auto* line = game->find<TextCreater>(gameOver()->Dialogue);
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->Text.size(), 1u);
        seen.insert(line->Text[0]);
    }
    for (const std::string& s : seen) EXPECT_TRUE(lines.count(s)) << s;
    EXPECT_GE(seen.size(), 3u);
}

}  // namespace
}  // namespace quorvane::testing
