// The walls' push against the plain walk it replaced: one 0.1-pixel step at a time, each step
// testing the slab and all 17 x 17 points. The two must end on exactly the same position.
#include <cmath>
#include <sstream>

#include "core/angles.hpp"
#include "runtime/collision.hpp"
#include "soul_fixture.hpp"

namespace quorvane::testing {
namespace {

// Checks the arena walls' Contain against a slow reference that moves the soul a tenth of a pixel
// at a time and rescans its square before each step. Sweep runs both from identical starts, one
// wall at a time, and demands bit-for-bit equal positions. The tests call it on still, turned,
// shrinking and joined boxes, stepping the game after each change to the arena so that the walls
// and interior follow it. The scan accepts a point covered by any interior piece, so the square
// may straddle two of them.
bool OutByScan(double x, double y) {
    std::vector<qv::Shape> interiors;
    qv::game().each<Obj_Arena_MainCollision>(
        [&](Obj_Arena_MainCollision& piece) { interiors.push_back(qv::shapeAt(piece, piece.x, piece.y)); });
    for (int j = -8; j <= 8; ++j)
        for (int i = -8; i <= 8; ++i) {
            bool inside = false;
            for (const qv::Shape& s : interiors) inside = inside || qv::pointInShape(s, x + i, y + j);
            if (!inside) return true;
        }
    return false;
}

// The push runs opposite the wall's rotation, with y negated because screen y grows downward. Both
// conditions are tested before each step, so a soul clear of the slab or already inside does not
// move. The 4000-step cap limits the walk to 400 pixels.
void PushByTenths(const Obj_Arena_Collision& wall, qv::Instance& soul) {
    double a = (wall.rotation + 180) * kDegToRad;
    double dx = 0.1 * std::cos(a), dy = -0.1 * std::sin(a);
    for (int i = 0; i < 4000 && qv::placeMeeting(wall, wall.x, wall.y, soul) && OutByScan(soul.x, soul.y);
         ++i) {
        soul.x += dx;
        soul.y += dy;
    }
}

struct ContainmentReference : SoulInArena {
    // Every wall, from soul positions on rays out of the box's centre: well inside, across each
    // edge and corner, and far out in the slab. Returns the cases that differ.
    std::string Sweep(const char* setup) {
        std::ostringstream diff;
        int tried = 0, moved = 0, differ = 0;
        std::vector<Obj_Arena_Collision*> walls;
        game->each<Obj_Arena_Collision>([&](Obj_Arena_Collision& w) { walls.push_back(&w); });
        double reach = std::hypot(arena->xscale, arena->yscale) / 2;
        for (double soulTurn : {0.0, 30.0})
            for (int ray = 0; ray < 24; ++ray)
                for (double out : {-30.0, -9.0, -8.0, -7.95, -3.3, 0.0, 0.04, 1.0, 2.55, 7.0, 16.0, 140.0}) {
                    // The 0.01 radian offset keeps the rays off the exact multiples of 15 degrees.
                    double t = ray * 15.0 * kDegToRad + 0.01;
                    double x0 = arena->x + (reach + out) * std::cos(t),
                           y0 = arena->y - (reach + out) * std::sin(t);
                    for (Obj_Arena_Collision* wall : walls) {
                        soul->rotation = soulTurn;
                        soul->x = x0;
                        soul->y = y0;
                        PushByTenths(*wall, *soul);
                        double wantX = soul->x, wantY = soul->y;
                        // Contain must begin from the same start as the reference walk, so the
                        // position is put back first.
                        soul->x = x0;
                        soul->y = y0;
                        Contain(*wall, *soul);
                        ++tried;
                        moved += wantX != x0 || wantY != y0;
                        // The count rises only when a position differs, and only the first five
                        // are described; eight differences give five lines and "and 3 more".
                        if ((soul->x != wantX || soul->y != wantY) && ++differ <= 5)
                            diff << setup << ": from (" << x0 << ", " << y0 << ") turned " << soulTurn
                                 << ", wall at " << wall->rotation << ": (" << soul->x << ", " << soul->y
                                 << ") instead of (" << wantX << ", " << wantY << ")\n";
                    }
                }
        // Without this check the sweep could pass with no wall ever pushing, since two unmoved
        // souls always agree.
        EXPECT_GT(moved, tried / 20) << setup << ": the sweep should reach the walls";
        if (differ > 5) diff << "and " << differ - 5 << " more\n";
        return diff.str();
    }
};

TEST_F(ContainmentReference, EndsWhereTheStepByStepWalkEnds) {
    struct Case {
        const char* name;
        double width, height, turn;
    };
    // A box 12 wide cannot hold the 16-pixel span of the scan, so there the walk ends only by
    // leaving the slab or at the step cap.
    const Case cases[] = {{"upright box", 200, 120, 0},
                          {"box turned 45", 200, 200, 45},
                          {"box turned 30", 150, 90, 30},
                          {"box turned -100", 90, 160, -100},
                          {"box narrower than the soul", 12, 60, 0},
                          {"box of no width", 0, 125, 0}};
    for (const Case& c : cases) {
        arena->rotation = c.turn;
        arena->ResizeImmediate(c.width, c.height);
        Steps(1);
        EXPECT_EQ(Sweep(c.name), "");
    }
}

TEST_F(ContainmentReference, EndsWhereTheStepByStepWalkEndsWhileTheBoxShrinks) {
    arena->rotation = 12;
    arena->Resize(40, 30);
    // The steps add up, so the sweeps run after 1, 3, 7 and 15 frames of shrinking.
    for (int frame : {1, 2, 4, 8}) {
        Steps(frame);
        EXPECT_EQ(Sweep(("shrinking box after more frames: " + std::to_string(frame)).c_str()), "");
    }
}

TEST_F(ContainmentReference, EndsWhereTheStepByStepWalkEndsBesideASecondBox) {
    // A second interior piece sharing the right edge, as an open rectangle beside the arena.
    Steps(1);
    auto* side = game->create<Obj_Arena_MainCollision>(470, 320, arena->depth);
    side->xscale = 25;
    side->yscale = 30;
    EXPECT_EQ(Sweep("second box on the right edge"), "");
    side->rotation = 20;
    side->y = 290;
    EXPECT_EQ(Sweep("second box turned"), "");
}

}  // namespace
}  // namespace quorvane::testing
