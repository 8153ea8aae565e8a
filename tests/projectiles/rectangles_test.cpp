// Added arena rectangles: the open one joins the play area, the solid one keeps the soul out.
#include "assets/sprite_ids.hpp"
#include "projectile_fixture.hpp"

namespace quorvane::testing {
namespace {

struct Rectangles : ProjectileTest {};

TEST_F(Rectangles, SizeEasesByATenthPerFrame) {
    for (auto make : {MakeArena_Rectangle_CanIn, MakeArena_Rectangle_CantIn}) {
        qv::Instance* r = game->find(make({.at = {100, 100}, .toSize = {130, 130}}));
        Steps(1);
        EXPECT_NEAR(r->xscale, 13, 1e-9);
        Steps(46);
        EXPECT_NEAR(r->yscale, 130, 1);
    }
}

TEST_F(Rectangles, TheSoulWalksFromTheArenaIntoAnOpenRectangleBesideItAndBack) {
    // The arena's interior ends at x 420; the rectangle's runs from 420 to 520.
    MakeArena_Rectangle_CanIn({.at = {470, 320}, .size = {100, 120}, .toSize = {100, 120}});
    Hold(qv::Key::Right);
    Steps(120);
    EXPECT_NEAR(soul->x, 520 - 8, 0.2);  // held by the rectangle's far wall
    Hold(qv::Key::Right, false);
    Hold(qv::Key::Left);
    Steps(200);
    EXPECT_NEAR(soul->x, 220 + 8, 0.2);  // back across the shared edge, held by the arena's
}

TEST_F(Rectangles, AnOpenRectangleMovingAwayTakesTheSoulAlong) {
    auto* open = game->find<Obj_Arena_Copy_Rectangle_CanIn>(
        MakeArena_Rectangle_CanIn({.at = {470, 320}, .size = {100, 120}, .toSize = {100, 120}}));
    Hold(qv::Key::Right);
    Steps(60);
    Hold(qv::Key::Right, false);
    open->xspeed = 1;
    Hold(qv::Key::Left);  // pulling back toward the arena all the while
    Steps(150);
    EXPECT_NEAR(soul->x, open->x - 50 + 8, 0.2);  // against the rectangle's near wall, far from the arena
    EXPECT_GT(soul->x, 560);
}

TEST_F(Rectangles, RemoveTakesEveryPiece) {
    int before = game->count<qv::Instance>();
    auto* open = game->find<Obj_Arena_Copy_Rectangle_CanIn>(
        MakeArena_Rectangle_CanIn({.at = {100, 100}, .toSize = {50, 50}}));
    auto* solid = game->find<Obj_Arena_Copy_Rectangle_CantIn>(
        MakeArena_Rectangle_CantIn({.at = {100, 100}, .toSize = {50, 50}}));
    EXPECT_EQ(game->count<qv::Instance>(), before + 1 + 6 + 1 + 4);
    Steps(1);
    open->Remove();
    solid->Remove();
    Steps(1);
    EXPECT_EQ(game->count<qv::Instance>(), before);
}

TEST_F(Rectangles, AGrowingSolidRectanglePushesTheSoulOutOfItsEdges) {
    auto* solid = game->find<Obj_Arena_Copy_Rectangle_CantIn>(
        MakeArena_Rectangle_CantIn({.at = {soul->x + 3, soul->y}, .toSize = {40, 40}}));
    Steps(60);
    // Out of the block (x 323 +- 20, y 320 +- 20), touching none of its strips.
    EXPECT_TRUE(std::abs(soul->x - solid->x) >= 28 - 0.1 || std::abs(soul->y - solid->y) >= 28 - 0.1);
    for (int strip : {solid->Collision1, solid->Collision2, solid->Collision3, solid->Collision4}) {
        qv::Instance* piece = game->find(strip);
        EXPECT_FALSE(qv::placeMeeting(*piece, piece->x, piece->y, *soul));
    }
}

TEST_F(Rectangles, ASoulWhollyInsideASolidRectangleIsNotMoved) {
    double x0 = soul->x, y0 = soul->y;
    MakeArena_Rectangle_CantIn({.at = {x0, y0}, .size = {60, 60}, .toSize = {60, 60}});
    Steps(10);
    EXPECT_EQ(soul->x, x0);
    EXPECT_EQ(soul->y, y0);
}

TEST_F(Rectangles, AGrowingSolidRectanglePushesOnlyTheMainSoul) {
    qv::Instance* extra = game->find(rec().Player.MakeExtraSoul(280, 320));
    MakeArena_Rectangle_CantIn({.at = {280, 320}, .toSize = {40, 40}});
    MakeArena_Rectangle_CantIn({.at = {soul->x, soul->y}, .toSize = {40, 40}});
    Steps(60);
    EXPECT_EQ(extra->x, 280);
    EXPECT_EQ(extra->y, 320);
    EXPECT_GT(std::abs(soul->x - 320) + std::abs(soul->y - 320), 20) << "the main soul is pushed out";
}

TEST_F(Rectangles, ASolidRectangleIsDrawnOverTheSoulAndAnOpenOneShowsMaskedBullets) {
    game->setRasterEnabled(true);
    MakeArena_Rectangle_CantIn({.at = {soul->x, soul->y - 40}, .size = {30, 30}, .toSize = {30, 30}});
    MakeArena_Rectangle_CanIn({.at = {470, 320}, .size = {100, 120}, .toSize = {100, 120}});
    // A masked red bullet in the open rectangle.
    SummonBullet(Spr_Pixel, {.at = {470, 320}, .color = Colors::Red});
    Steps(2);
    const qv::Image& f = game->renderer().frame();
    EXPECT_EQ(f.at(int(soul->x), int(soul->y) - 40), (qv::Rgba{0, 0, 0, 255}));  // the block's black inside
    EXPECT_EQ(f.at(int(soul->x), int(soul->y) - 40 - 17), (qv::Rgba{255, 255, 255, 255}));  // its border
    EXPECT_EQ(f.at(470, 320), (qv::Rgba{255, 0, 0, 255}));
}

}  // namespace
}  // namespace quorvane::testing
