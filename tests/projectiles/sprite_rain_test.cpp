// The plain sprite's alpha clamp and the backdrop's rain streaks.
#include "assets/sprite_ids.hpp"
#include "projectile_fixture.hpp"

#include "projectiles/rain.hpp"

namespace quorvane::testing {
namespace {

TEST_F(ProjectileTest, APlainSpriteClampsItsAlphaEveryStep) {
    qv::Instance* s = game->find(CreateSprite(Spr_Pixel, 100, 100, Layer.Top));
    for (auto [set, clamped] : {std::pair{3.0, 1.0}, std::pair{-2.0, 0.0}, std::pair{0.4, 0.4}}) {
        s->alpha = set;
        Steps(1);
        EXPECT_EQ(s->alpha, clamped);
    }
}

TEST_F(ProjectileTest, RainFallsAslantThenFadesBelowTheMiddleAndGoes) {
    auto* r = game->create<Obj_Rain>(100, 200, Layer.Bottom);
    int id = r->id();
    Steps(1);
    EXPECT_NEAR(r->x, 100 + 5 * std::cos(285 * std::numbers::pi / 180), 1e-9);  // down, a little right
    EXPECT_NEAR(r->y, 200 - 5 * std::sin(285 * std::numbers::pi / 180), 1e-9);
    EXPECT_EQ(r->alpha, 1);
    while (r->y < 240) Steps(1);
    EXPECT_EQ(r->alpha, 1);  // the fade starts in the step after it reaches the line
    Steps(19);
    EXPECT_NE(game->find(id), nullptr);
    Steps(1);
    EXPECT_EQ(game->find(id), nullptr);
}

}  // namespace
}  // namespace quorvane::testing
