// Bones: placement of shaft and caps, the three length modes, the caps' hits and shots.
#include "projectile_fixture.hpp"

namespace quorvane::testing {
namespace {

struct Bones : ProjectileTest {
    Obj_Bone* Bone(double x, double y, double angle, double half, Color colour = Colors::White) {
        return game->find<Obj_Bone>(
            MakeBone({.at = {x, y}, .angle = angle, .color = colour, .halfLength = half}));
    }
    Obj_Bone_Top* Cap(int id) { return game->find<Obj_Bone_Top>(id); }
};

struct Placement {
    const char* tag;
    double angle;
    double bx, by;  // the bone's position after its end step
    double farX, farY, nearX, nearY;
};
inline void PrintTo(const Placement& c, std::ostream* os) {
    *os << c.tag << " at " << c.angle;
}

struct BonePlacement : Bones, ::testing::WithParamInterface<Placement> {};

TEST_P(BonePlacement, CapsSitAtTheEndsAndPointOutward) {
    const Placement& p = GetParam();
    Obj_Bone* b = Bone(320, 400, p.angle, 35);
    b->PositionTag = p.tag;
    Steps(1);
    EXPECT_NEAR(b->x, p.bx, 1e-9);
    EXPECT_NEAR(b->y, p.by, 1e-9);
    EXPECT_NEAR(Cap(b->Collision1)->x, p.farX, 1e-9);
    EXPECT_NEAR(Cap(b->Collision1)->y, p.farY, 1e-9);
    EXPECT_NEAR(Cap(b->Collision2)->x, p.nearX, 1e-9);
    EXPECT_NEAR(Cap(b->Collision2)->y, p.nearY, 1e-9);
    EXPECT_NEAR(Cap(b->Collision1)->rotation, p.angle, 1e-9);
    EXPECT_NEAR(Cap(b->Collision2)->rotation, p.angle + 180, 1e-9);
    Steps(1);  // the next step puts a "Bottom" bone back on its base
    EXPECT_NEAR(b->_x, 320, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Tags, BonePlacement,
                         ::testing::Values(Placement{"Bottom", 90, 285, 400, 250, 400, 320, 400},
                                           Placement{"Middle", 90, 320, 400, 285, 400, 355, 400},
                                           Placement{"Middle", 0, 320, 400, 320, 365, 320, 435},
                                           Placement{"Bottom", 0, 320, 365, 320, 330, 320, 400}));

TEST_F(Bones, LengthModes) {
    Obj_Bone* fixed = Bone(100, 100, 0, 10);
    Obj_Bone* eased = Bone(100, 100, 0, 0);
    Obj_Bone* atOnce = Bone(100, 100, 0, 0);
    Obj_Bone* pulse = Bone(100, 100, 0, 0);
    eased->yscale_mode = 2;
    eased->SetToYscale(57, 3, 0);
    atOnce->yscale_mode = 2;
    atOnce->SetToYscale(57, 0, 0);  // a zero divisor takes the length at once
    pulse->yscale_mode = 3;
    pulse->SetToYscale(40, 0.1, 20);
    Steps(1);
    EXPECT_EQ(fixed->yscale, 10);
    EXPECT_NEAR(eased->yscale, 19, 1e-9);
    EXPECT_EQ(atOnce->yscale, 57);
    Steps(5);
    EXPECT_NEAR(eased->yscale / 57, 1 - std::pow(2.0 / 3, 6), 1e-9);  // 91 percent after six
    double lo = 1e9, hi = -1e9;
    for (int i = 0; i < 63; ++i) {
        Steps(1);
        lo = std::min(lo, pulse->yscale);
        hi = std::max(hi, pulse->yscale);
    }
    EXPECT_NEAR(lo, 20, 0.01);
    EXPECT_NEAR(hi, 60, 0.01);
}

TEST_F(Bones, ACapAloneHurts) {
    // The shaft ends at y 317, above the hit box (y 321 .. 322); only the near cap reaches it.
    Obj_Bone* b = Bone(320, 297, 0, 20);
    EXPECT_TRUE(HitInNextFrame());
    b->yscale_mode = 2;
    b->SetToYscale(10, 0, 0);  // shorter: the cap ends above the box
    EXPECT_FALSE(HitInNextFrame());
}

TEST_F(Bones, AYellowBoneShotAtACapIsRemovedWhole) {
    Obj_Bone* b = Bone(150, 150, 0, 30, Colors::Yellow);
    int bone = b->id(), far = b->Collision1, near = b->Collision2;
    Steps(1);  // the caps are in place
    // Above the shaft's end (y 120), on the far cap only.
    int shot = game->create<Obj_PBullet>(150, 150 - 30 - 8, Layer.Bullet)->id();
    Steps(1);
    EXPECT_EQ(game->find(bone), nullptr);
    EXPECT_EQ(game->find(far), nullptr);
    EXPECT_EQ(game->find(near), nullptr);
    EXPECT_EQ(game->find(shot), nullptr);
}

TEST_F(Bones, CapsShowInTheBonesColourFromTheFirstFrame) {
    game->setRasterEnabled(true);
    Bone(320, 300, 0, 20, Colors::Orange);  // the far cap reaches from y 280 up to 274
    Steps(1);
    EXPECT_EQ(game->renderer().frame().at(320, 276), (qv::Rgba{255, 160, 64, 255}));
    EXPECT_EQ(game->renderer().frame().at(320, 300), (qv::Rgba{255, 160, 64, 255}));
}

TEST_F(Bones, RemovingTheShaftTakesTheCaps) {
    Obj_Bone* b = Bone(150, 150, 0, 30);
    int far = b->Collision1, near = b->Collision2;
    b->Remove();
    Steps(1);
    EXPECT_EQ(game->find(far), nullptr);
    EXPECT_EQ(game->find(near), nullptr);
}

}  // namespace
}  // namespace quorvane::testing
