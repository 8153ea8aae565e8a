// The arena as drawn: border and interior, and masked pieces shown only inside the box.
#include "../render/helpers.hpp"
#include "soul_fixture.hpp"

namespace quorvane::testing {
namespace {

// Renders the arena and reads single pixels to see where masked platforms appear. SetUp turns
// rasterizing on, shrinks the box and places platforms across two edges and outside it. The tests
// step frames, then inspect the finished frame or the mask surface itself, including after the
// surfaces are lost.
struct ArenaPicture : SoulInArena {
    Obj_Plateform* across = nullptr;  // lies across the right edge onto the border and beyond

    void SetUp() override {
        SoulInArena::SetUp();
        game->setRasterEnabled(true);
        arena->ResizeImmediate(100, 60);  // interior x 270 .. 369, y 290 .. 349
        rec().Player.MoveTo(300, 330);
        across = Platform(370, 320, "Green");
        Platform(320, 291, "Purple");  // half over the top edge
        Platform(320, 250, "Purple");  // wholly outside: unseen
    }
    Obj_Plateform* Platform(double x, double y, const char* tag) {
        auto* p = game->create<Obj_Plateform>(x, y, Layer.Player);
        p->tag = tag;
        return p;
    }
    qv::Rgba At(int x, int y) const { return game->renderer().frame().at(x, y); }
};

TEST_F(ArenaPicture, MaskedPiecesShowOnlyInsideTheInterior) {
    Steps(2);
    EXPECT_TRUE(
        qv::test::matchesGolden(qv::test::crop(game->renderer().frame(), 250, 230, 140, 140), "arena_mask"));
    // The interior ends at x 369, so 365 shows the platform, 372 falls on the border and 385 lies
    // beyond both.
    EXPECT_EQ(At(365, 320), (qv::Rgba{0, 128, 0, 255})) << "the platform inside";
    EXPECT_EQ(At(372, 320), (qv::Rgba{255, 255, 255, 255})) << "the border over it";
    EXPECT_EQ(At(385, 320), (qv::Rgba{0, 0, 0, 255})) << "nothing outside";
    EXPECT_EQ(At(320, 250), (qv::Rgba{0, 0, 0, 255}));
}

TEST_F(ArenaPicture, ALostMaskDrawsThePiecesUnclippedForOneFrame) {
    Steps(2);
    game->renderer().loseSurfaces();
    EXPECT_FALSE(MaskExists());
    // This frame finds no mask and draws the platform directly, then the mask is made again; only
    // the next frame can clip with it.
    Steps(1);
    EXPECT_TRUE(across->visible);
    EXPECT_EQ(At(372, 320).g, 128) << "drawn over the border";
    EXPECT_TRUE(MaskExists()) << "the compositor made it again";
    Steps(1);
    EXPECT_FALSE(across->visible);
    EXPECT_EQ(At(372, 320), (qv::Rgba{255, 255, 255, 255}));
}

TEST_F(ArenaPicture, TheMaskIsClearedAfterEveryComposite) {
    Steps(2);
    const qv::Image* surface = game->renderer().surfaceImage(rec().Mask);
    ASSERT_NE(surface, nullptr);
    // A pixel left over here could let a piece from an earlier frame show in a later one.
    EXPECT_TRUE(qv::test::paintedPixels(*surface, qv::Rgba{}).empty());
}

}  // namespace
}  // namespace quorvane::testing
