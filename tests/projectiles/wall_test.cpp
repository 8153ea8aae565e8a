// Bone walls: the warning box, the row's rise, hold and sink, and the end of the turn.
#include "projectile_fixture.hpp"

namespace quorvane::testing {
namespace {

struct Walls : ProjectileTest {
    std::vector<Obj_Bone*> Row() {
        std::vector<Obj_Bone*> bones;
        game->each<Obj_Bone>([&](Obj_Bone& b) { bones.push_back(&b); });
        return bones;
    }
};

TEST_F(Walls, ARowHasOneBoneMoreThanItsWholeXScale) {
    for (double xscale : {13.0, 30.0}) {
        int wall = MakeBoneWall({.at = {320, 374.5},
                                 .scale = {xscale, 20},
                                 .warn = 1,
                                 .hold = 100,
                                 .sound = false,
                                 .fire = false});
        Steps(1);
        EXPECT_EQ(Count<Obj_Bone>(), int(xscale) + 1);
        game->find<Obj_BoneWall>(wall)->Remove();
        Steps(1);
        EXPECT_EQ(Count<Obj_Bone>(), 0);
    }
}

TEST_F(Walls, WarnRiseHoldSinkAndGo) {
    int wall = MakeBoneWall({.at = {320, 374.5}, .scale = {13, 28.5}, .warn = 30, .hold = 10});
    EXPECT_EQ(Sounds("Snd_BoneWallWarn"), 1);
    Steps(29);
    EXPECT_EQ(Count<Obj_Bone>(), 0);
    Steps(1);  // frame 30: the row rises from the base line, 10 pixels apart
    std::vector<Obj_Bone*> row = Row();
    ASSERT_EQ(row.size(), 14u);
    EXPECT_NEAR(row.front()->_x, 320 - 65, 1e-9);
    EXPECT_NEAR(row.back()->_x, 320 + 65, 1e-9);
    EXPECT_EQ(Sounds("Snd_BoneRise"), 1);
    EXPECT_EQ(row.front()->yscale, 0) << "the row grows from its first step, the frame after";
    Steps(9);  // frame 39: still held, grown for 9 frames by a third of what remains
    double held = row.front()->yscale;
    EXPECT_NEAR(held / 28.5, 1 - std::pow(2.0 / 3, 9), 1e-9);
    EXPECT_EQ(row.front()->_yscale, 28.5);
    Steps(1);  // frame 40: sinking
    EXPECT_EQ(row.front()->_yscale, 0);
    Steps(7);  // frame 47
    EXPECT_NE(game->find(wall), nullptr);
    EXPECT_NEAR(row.front()->yscale / held, std::pow(2.0 / 3, 8), 1e-9);  // about 4 percent left
    Steps(1);                                                             // frame 48: wall and bones gone
    EXPECT_EQ(game->find(wall), nullptr);
    EXPECT_EQ(Count<Obj_Bone>(), 0);
}

TEST_F(Walls, EndingTheTurnWhileWarningRaisesNothing) {
    MakeBoneWall({.at = {320, 374.5}, .scale = {13, 28.5}, .warn = 30, .hold = 10, .sound = false});
    Steps(10);
    rec().State = PlayState::Decision;
    Steps(30);
    EXPECT_EQ(Count<Obj_BoneWall>(), 0);
    EXPECT_EQ(Sounds("Snd_BoneRise"), 0);
    EXPECT_EQ(Count<Obj_Bone>(), 0);
}

// The box flickers yellow and red inside the arena until the row rises, and never outside it.
TEST_F(Walls, TheWarningBoxFlickersInsideTheArenaOnly) {
    game->setRasterEnabled(true);
    // w = 5 * 13 + 6 = 71: the box's sides stand at x 249 and 391, from y 374.5 up to 324.5.
    MakeBoneWall(
        {.at = {320, 374.5}, .scale = {13, 20}, .warn = 4, .hold = 10, .sound = false, .fire = false});
    // w = 5 * 25 + 6 = 131: this one's sides stand at x 189 and 451, outside the arena.
    MakeBoneWall(
        {.at = {320, 374.5}, .scale = {25, 20}, .warn = 100, .hold = 10, .sound = false, .fire = false});
    auto sideColour = [&] {
        const qv::Image& f = game->renderer().frame();
        for (int x = 248; x <= 250; ++x) {
            qv::Rgba p = f.at(x, 350);
            if (p.r > 200) return p;
        }
        return qv::Rgba{0, 0, 0, 255};
    };
    std::vector<std::pair<int, int>> seen;  // (red, green) of the left side, frames 1 .. 5
    for (int i = 0; i < 5; ++i) {
        Steps(1);
        qv::Rgba p = sideColour();
        seen.emplace_back(p.r, p.g);
        for (int x = 187; x <= 191; ++x)
            EXPECT_EQ(game->renderer().frame().at(x, 350).r, 0) << "frame " << i + 1;
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{255, 0}, {255, 255}, {255, 0}, {255, 255}, {0, 0}}));
}

}  // namespace
}  // namespace quorvane::testing
