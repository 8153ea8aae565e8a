#pragma once
// The battle box with the soul in it during an attack turn, for the attack pieces to meet.
#include "../core/fixture.hpp"
#include "core/driver.hpp"
#include "projectiles/blades.hpp"
#include "projectiles/blaster.hpp"
#include "projectiles/bone.hpp"
#include "projectiles/bullet.hpp"
#include "projectiles/factory.hpp"
#include "projectiles/rectangles.hpp"
#include "runtime/collision.hpp"
#include "soul/arena.hpp"
#include "soul/soul.hpp"

namespace quorvane::testing {

struct ProjectileTest : GameFixture {
    Obj_Arena_Arena* arena = nullptr;
    Obj_Player_Soul* soul = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        int room = game->addRoom({"Room_ProjectileTest", [](qv::Game& g) { g.create<Obj_Main>(0, 0, kDebugOverlayDepth); }});
        game->startRoom(room);
        game->setRasterEnabled(false);
        arena = game->find<Obj_Arena_Arena>(CreateArena());
        soul = game->find<Obj_Player_Soul>(CreateSoul());
        State = States.Attacking;
        arena->ResizeImmediate(200, 120);  // interior x 220 .. 420, y 260 .. 380; the soul at (320, 320)
        Steps(1);
    }
    void TearDown() override { ResetGlobals(); }

    void Hold(qv::Key k, bool down = true) { game->input().setKey(k, down); }
    // One frame; did a hit land in it? (With a hurt period of 1 the flag lasts one frame.)
    bool HitInNextFrame() {
        Steps(1);
        return Player.Hurting.is;
    }
    // The frames (counted from 1) of the next n in which a hit landed.
    std::vector<int> HitFrames(int n) {
        std::vector<int> frames;
        for (int i = 1; i <= n; ++i)
            if (HitInNextFrame()) frames.push_back(i);
        return frames;
    }
    // A 40 x 40 white square centred on the soul.
    Obj_Bullet* BulletOnSoul(Color colour) {
        auto* b = game->find<Obj_Bullet>(SummonBullet("Spr_Pixel", soul->x, soul->y, 0, colour, 0, 0, 0, true));
        b->xscale = b->yscale = 20;
        return b;
    }
    template <class T>
    int Count() const {
        return game->count<T>();
    }
    int SoundsNamed(const char* name) const {
        int n = 0;
        for (const auto& e : game->mixer().log()) n += e.name == name;
        return n;
    }
};

}  // namespace quorvane::testing
