#pragma once
// The arena fixture with the box edges and a way to stand the soul on one of them.
#include "../arena_fixture.hpp"
#include "soul/extra_soul.hpp"
#include "soul/plateform.hpp"

namespace quorvane::testing {

struct SoulInArena : ArenaFixture {
    // Gravity toward the side the angle names, then falls until it stands.
    void StandOnEdge(double angle) {
        Player.SetState(SoulMode::Blue, false);
        Player.Dir(angle, false, false);
        soul->isjumping = true;
        Steps(40);
    }
    double Right() const { return arena->x + arena->xscale / 2; }
    double Left() const { return arena->x - arena->xscale / 2; }
    double Top() const { return arena->y - arena->yscale / 2; }
    double Bottom() const { return arena->y + arena->yscale / 2; }
};

}  // namespace quorvane::testing
