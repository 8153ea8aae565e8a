// The hit test every projectile shares, with the colour rule of the player record.
#include "assets/sprite_ids.hpp"
#include "projectile_fixture.hpp"
#include "soul/extra_soul.hpp"

namespace quorvane::testing {
namespace {

// Lays bullets on a soul, steps frames and reads the player record's Hurting flag and HP to pin
// when a touch counts as a hit. The colour cases form a table of colour, whether a movement key is
// held, and whether a hit is expected. The other tests vary alpha, play state, the number of
// bullets and which soul is touched.
struct ColourCase {
    Color colour;
    bool moving;
    bool hurts;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ColourCase; a failing row then prints as its hex colour and moving or still.
inline void PrintTo(const ColourCase& c, std::ostream* os) {
    *os << std::hex << c.colour << (c.moving ? " moving" : " still");
}

struct ColourRule : ProjectileTest, ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourRule, HurtsByColourAndMovement) {
    const ColourCase& c = GetParam();
    BulletOnSoul(c.colour);
    Hold(qv::Key::Left, c.moving);
    EXPECT_EQ(HitInNextFrame(), c.hurts);
    EXPECT_EQ(rec().Player.Hp < rec().Player.MaxHp, c.hurts);
}

// Cyan hurts only a moving soul, orange only a still one; blue is tried still and green moving,
// both harmless.
INSTANTIATE_TEST_SUITE_P(
    Colours, ColourRule,
    ::testing::Values(ColourCase{Colors::White, false, true}, ColourCase{Colors::White, true, true},
                      ColourCase{Colors::Yellow, false, true}, ColourCase{Colors::Cyan, false, false},
                      ColourCase{Colors::Cyan, true, true}, ColourCase{Colors::Orange, false, true},
                      ColourCase{Colors::Orange, true, false}, ColourCase{Colors::Blue, false, false},
                      ColourCase{Colors::Green, true, false}));

TEST_F(ProjectileTest, ABulletBelowHalfAlphaPassesThroughHarmlessly) {
    Obj_Bullet* b = BulletOnSoul(Colors::White);
    b->alpha = 0.45;
    EXPECT_FALSE(HitInNextFrame());
    b->alpha = 0.5;
    EXPECT_TRUE(HitInNextFrame());
}

TEST_F(ProjectileTest, ACyanBulletHurtsInEveryFrameAMovementKeyIsHeld) {
    BulletOnSoul(Colors::Cyan);
    Hold(qv::Key::Up);
    EXPECT_EQ(HitFrames(5), (std::vector<int>{1, 2, 3, 4, 5}));
    Hold(qv::Key::Up, false);
    EXPECT_TRUE(HitFrames(5).empty());
}

TEST_F(ProjectileTest, OnlyOneHitLandsPerFrame) {
    rec().Hurt.Mode = 1;  // no KR, so the HP counts the hits alone
    for (int i = 0; i < 2; ++i) BulletOnSoul(Colors::White)->HurtNum = 5;
    Steps(1);
    // Two bullets of 5 overlap the soul, yet the frame costs 5, not 10; the next frame costs
    // another 5.
    EXPECT_EQ(rec().Player.Hp, rec().Player.MaxHp - 5);
    Steps(1);
    EXPECT_EQ(rec().Player.Hp, rec().Player.MaxHp - 10);
}

TEST_F(ProjectileTest, OutsideAttackTurnsOnlyMenuHurtBulletsHurt) {
    rec().State = PlayState::Decision;
    for (bool menuHurt : {false, true}) {
        Obj_Bullet* b = BulletOnSoul(Colors::White);
        // With the default MenuRemove the bullet would vanish outside the attack turn before
        // MenuHurt could matter.
        b->MenuRemove = false;
        b->MenuHurt = menuHurt;
        EXPECT_EQ(HitInNextFrame(), menuHurt) << "MenuHurt " << menuHurt;
        b->Remove();
        Steps(1);
    }
}

TEST_F(ProjectileTest, AHitOnTheExtraSoulHurtsThePlayerButNotDuringTheProtection) {
    auto* extra = game->find<Obj_Player_ExtraSoul>(rec().Player.MakeExtraSoul(280, 320));
    ASSERT_NE(extra, nullptr);
    Steps(1);  // its hit box follows it
    SummonBullet(Spr_Pixel, {.at = {extra->x, extra->y + 1}, .masked = false});
    Steps(1);
    EXPECT_EQ(rec().Player.Hp, 63);
    // A fresh record keeps the bullet's hit apart from the direct Hurt, whose 2 points turn 63
    // into 61; the bullet must then take nothing more.
    rec().Player.Hurting = HurtingRecord{};
    rec().Player.Hurt(2, false, 1, 30);  // a long protection, as the glyph gives
    Steps(5);
    EXPECT_EQ(rec().Player.Hp, 61);
}

}  // namespace
}  // namespace quorvane::testing
