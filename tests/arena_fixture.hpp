#pragma once
// The battle box with the soul in it during an attack turn, on the headless game.
#include "core/driver.hpp"
#include "core/fixture.hpp"
#include "soul/arena.hpp"
#include "soul/soul.hpp"

namespace quorvane::testing {

struct ArenaFixture : GameFixture {
    Obj_Arena_Arena* arena = nullptr;
    Obj_Player_Soul* soul = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        // A room of its own: only the frame driver (for the camera), then the battle's box and soul.
        int room = game->addRoom(
            {"Room_ArenaTest", [](qv::Game& g) { g.create<Obj_Main>(0, 0, kDebugOverlayDepth); }});
        game->startRoom(room);
        game->setRasterEnabled(false);  // the picture tests turn it back on
        arena = game->find<Obj_Arena_Arena>(CreateArena());
        soul = game->find<Obj_Player_Soul>(CreateSoul());
        rec().State = PlayState::Attacking;
        arena->ResizeImmediate(200, 120);  // interior x 220 .. 420, y 260 .. 380; the soul at (320, 320)
    }
    void Hold(qv::Key k, bool down = true) { game->input().setKey(k, down); }
};

}  // namespace quorvane::testing
