#pragma once
// A battle box with the soul in it, in an attack turn, on the headless game.
#include "../core/fixture.hpp"
#include "core/driver.hpp"
#include "projectiles/plateform.hpp"
#include "soul/arena.hpp"
#include "soul/extra_soul.hpp"
#include "soul/soul.hpp"

namespace quorvane::testing {

struct SoulInArena : GameFixture {
    Obj_Arena_Arena* arena = nullptr;
    Obj_Player_Soul* soul = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        // A room of its own: only the frame driver (for the camera), then the battle's box and soul.
        int room = game->addRoom(
            {"Room_SoulTest", [](qv::Game& g) { g.create<Obj_Main>(0, 0, kDebugOverlayDepth); }});
        game->startRoom(room);
        game->setRasterEnabled(false);  // the picture tests turn it back on
        arena = game->find<Obj_Arena_Arena>(CreateArena());
        soul = game->find<Obj_Player_Soul>(CreateSoul());
        State = States.Attacking;
        arena->ResizeImmediate(200, 120);  // interior x 220 .. 420, y 260 .. 380
    }
    void Hold(qv::Key k, bool down = true) { game->input().setKey(k, down); }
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
    int SoundsNamed(const char* name) const {
        int n = 0;
        for (const auto& e : game->mixer().log()) n += e.name == name;
        return n;
    }
};

}  // namespace quorvane::testing
