// Blasters and their beams, and the glyph projectile.
#include "projectile_fixture.hpp"

#include "runtime/assets.hpp"

namespace quorvane::testing {
namespace {

// Checks blasters, their beams and the glyph projectile by stepping the game and comparing damage,
// sprites, depths and lifetimes with exact frames. A blaster eases to its pose, fires on its
// fireAfter frame and creates two beam pieces, reached through beem1 and beem2, which do the
// hurting. Most timings are written relative to F, so they move with it when the fire frame
// changes. Setting rec().State to Decision ends the turn, which clears blasters and beams but
// leaves glyphs in place.
constexpr int F = 20;  // the fire frame of the blasters below

struct Blasters : ProjectileTest {
    // A blaster above the soul, at its pose already, whose beam runs down through the soul.
    Obj_OrvathBlaster_Main* AboveSoul(Color colour) {
        // Start and target are the same point, so the approach moves nothing. The fire option is
        // off; a test that needs it sets Fire on the returned blaster before stepping.
        return game->find<Obj_OrvathBlaster_Main>(MakeOB({.from = {320, 120},
                                                          .color = colour,
                                                          .to = {320, 120},
                                                          .ease = 1,
                                                          .fireAfter = F,
                                                          .sound = false,
                                                          .fire = false}));
    }
    std::string SpriteName(const qv::Instance& in) const { return game->assets().sprite(in.sprite)->name; }
};

TEST_F(Blasters, ApproachEasesByOneOverSpeed) {
    // With ease 1 the whole distance is covered in the first step, for position and angle alike.
    auto* quick = game->find<Obj_OrvathBlaster_Main>(MakeOB({.from = {0, 0},
                                                             .to = {100, 50},
                                                             .toAngle = 90,
                                                             .ease = 1,
                                                             .fireAfter = 60,
                                                             .sound = false,
                                                             .fire = false}));
    auto* slow = game->find<Obj_OrvathBlaster_Main>(
        MakeOB({.from = {0, 0}, .to = {100, 0}, .ease = 8, .fireAfter = 60, .sound = false, .fire = false}));
    Steps(1);
    EXPECT_EQ(quick->x, 100);
    EXPECT_EQ(quick->y, 50);
    EXPECT_EQ(quick->rotation, 90);
    // Each step leaves 7/8 of the distance. After 18 steps that is 100 * (7/8)^18, about 9.04; 17
    // steps would leave 10.3 and 19 about 7.9, so the two bounds admit just this count.
    Steps(17);
    EXPECT_LE(100 - slow->x, 10);
    EXPECT_GT(100 - slow->x, 9);
}

TEST_F(Blasters, AWhiteBeamHurtsFromSevenToThirtyNineFramesAfterFiring) {
    AboveSoul(Colors::White);
    std::vector<int> expected;
    // Frames 27 to 59 with F at 20. HitFrames goes on to frame 80, so a beam that hurt too long
    // would show up as well.
    for (int f = F + 7; f <= F + 39; ++f) expected.push_back(f);
    EXPECT_EQ(HitFrames(F + 60), expected);
}

TEST_F(Blasters, ACyanBeamSparesAStillSoul) {
    AboveSoul(Colors::Cyan);
    // No key is held, so the soul stands still for the whole life of the beam.
    EXPECT_TRUE(HitFrames(F + 60).empty());
}

TEST_F(Blasters, BeamDepthsByColour) {
    struct Case {
        Color colour;
        double depth;
    };
    // The blaster itself stays at depth 98: white and yellow beams get a larger depth, orange the
    // same one, cyan a smaller one.
    for (Case c : {Case{Colors::White, 99}, Case{Colors::Orange, 98}, Case{Colors::Cyan, 97},
                   Case{Colors::Yellow, 100}}) {
        auto* b = game->find<Obj_OrvathBlaster_Main>(MakeOB({.from = {100, 100},
                                                             .color = c.colour,
                                                             .to = {100, 100},
                                                             .ease = 1,
                                                             .fireAfter = 1,
                                                             .sound = false,
                                                             .fire = false}));
        // fireAfter is 1, so both beam pieces exist after this step and can be looked up.
        Steps(1);
        EXPECT_EQ(b->depth, 98);
        EXPECT_EQ(game->find(b->beem1)->depth, c.depth);
        EXPECT_EQ(game->find(b->beem2)->depth, c.depth);
        // Removed by hand, as the blaster would otherwise live on into the next case.
        b->Remove();
    }
}

TEST_F(Blasters, FramesShakeSoundAndTheEnd) {
    Obj_OrvathBlaster_Main* b = AboveSoul(Colors::White);
    // Turned on after creation and before the first step, because the firing sound is counted
    // below.
    b->Fire = true;
    int id = b->id();
    // Holds one entry per sprite change, with its frame, and a last one for the frame in which the
    // blaster is gone.
    std::vector<std::pair<int, std::string>> seen;
    std::string last;
    for (int f = 1; f <= F + 49; ++f) {
        Steps(1);
        // Looked up by id before b is used, since the blaster removes itself during a step.
        if (!game->find(id)) {
            seen.emplace_back(f, "gone");
            break;
        }
        // The assignment inside the call records the new name and remembers it for the next
        // comparison; last starts empty, so frame 1 is recorded too.
        if (SpriteName(*b) != last) seen.emplace_back(f, last = SpriteName(*b));
    }
    const std::string n = "Spr_OrvathBlaster_Main";
    // The sprite changes every two frames from F - 6 to F, then every three. From F + 6 on,
    // sprites _7 to _10 repeat in a cycle of 12 frames, until the blaster goes at F + 49, ten
    // frames after the beam's last hurting frame.
    EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{{1, n},
                                                              {F - 6, n + "_2"},
                                                              {F - 4, n + "_3"},
                                                              {F - 2, n + "_4"},
                                                              {F, n + "_5"},
                                                              {F + 3, n + "_6"},
                                                              {F + 6, n + "_7"},
                                                              {F + 9, n + "_8"},
                                                              {F + 12, n + "_9"},
                                                              {F + 15, n + "_10"},
                                                              {F + 18, n + "_7"},
                                                              {F + 21, n + "_8"},
                                                              {F + 24, n + "_9"},
                                                              {F + 27, n + "_10"},
                                                              {F + 30, n + "_7"},
                                                              {F + 33, n + "_8"},
                                                              {F + 36, n + "_9"},
                                                              {F + 39, n + "_10"},
                                                              {F + 42, n + "_7"},
                                                              {F + 45, n + "_8"},
                                                              {F + 48, n + "_9"},
                                                              {F + 49, "gone"}}));
    EXPECT_EQ(Sounds("Snd_BlasterFire"), 1);
    EXPECT_EQ(Count<Obj_Bullet>(), 0);
}

TEST_F(Blasters, ABlasterWhoseBeamEndedWithTheTurnGoesToo) {
    Obj_OrvathBlaster_Main* b = AboveSoul(Colors::White);
    int id = b->id();
    // Five frames after firing the beam exists but does not hurt yet, so the turn ends in the
    // middle of its growth.
    Steps(F + 5);
    rec().State = PlayState::Decision;
    Steps(2);
    EXPECT_EQ(Count<Obj_Bullet>(), 0);
    EXPECT_EQ(game->find(id), nullptr);
}

TEST_F(Blasters, TheBeamWidensThenPulses) {
    Obj_OrvathBlaster_Main* b = AboveSoul(Colors::White);
    Steps(F + 12);
    EXPECT_NEAR(b->beemxscale, 1.8, 1e-9);
    // Start values outside the expected range, so that the first sample replaces both.
    double lo = 9, hi = 0;
    // Samples frames F + 13 to F + 29, while the beam is still hurting.
    for (int i = 0; i < 17; ++i) {
        Steps(1);
        double w = game->find(b->beem2)->xscale;
        lo = std::min(lo, w);
        hi = std::max(hi, w);
    }
    EXPECT_GE(lo, 1.0 - 1e-9);
    EXPECT_LE(hi, 1.8 + 1e-9);
    // Only the width pulses; the length keeps its full value.
    EXPECT_EQ(game->find(b->beem2)->yscale, 5000);
}

struct Glyphs : ProjectileTest {};

TEST_F(Glyphs, OneHeavyHitThenThirtyProtectedFrames) {
    OrvathAttack(soul->x, soul->y, 0, 0);
    Steps(1);
    EXPECT_EQ(rec().Player.Hp, rec().Player.MaxHp - 10);
    EXPECT_EQ(rec().Player.Kr, 0);
    BulletOnSoul(Colors::White);  // refused as well, while the protection lasts
    // The hit in frame 1 starts the protection. These steps are frames 2 to 30, in which neither
    // the glyph nor the bullet may take health; frame 31 is the first that can hurt again.
    Steps(29);
    EXPECT_EQ(rec().Player.Hp, rec().Player.MaxHp - 10);
    Steps(1);
    EXPECT_LT(rec().Player.Hp, rec().Player.MaxHp - 10);
}

TEST_F(Glyphs, FirstFramesShowOneOfFiveThenAnyOfThirtySix) {
    auto* g = game->find<Obj_OrvathAttack>(OrvathAttack(100, 100, 0, 0));
    // Proves that the wider range is really used; the bounds in the loop would also hold for a
    // glyph that stayed within five.
    bool beyondFive = false;
    for (int f = 1; f <= 400; ++f) {
        Steps(1);
        // The narrow range is checked for frames 1 to 9 only.
        if (f < 10) {
            EXPECT_LE(g->glyph, 5);
        }
        EXPECT_GE(g->glyph, 1);
        EXPECT_LE(g->glyph, 36);
        beyondFive = beyondFive || g->glyph > 5;
    }
    EXPECT_TRUE(beyondFive);
}

TEST_F(Glyphs, AGlyphStaysAfterTheTurnAndIsHarmless) {
    int id = OrvathAttack(soul->x - 40, soul->y, 1, 0);
    // Set before the first step, so the glyph spends all 60 frames outside the turn. Unlike a
    // blaster it has to survive that, and the soul must keep full health.
    rec().State = PlayState::Decision;
    Steps(60);
    EXPECT_NE(game->find(id), nullptr);
    EXPECT_EQ(rec().Player.Hp, rec().Player.MaxHp);
}

}  // namespace
}  // namespace quorvane::testing
