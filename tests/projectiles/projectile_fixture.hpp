#pragma once
// The battle box with the soul in it during an attack turn, for the attack pieces to meet.
#include "../arena_fixture.hpp"
#include "assets/sprite_ids.hpp"
#include "projectiles/blades.hpp"
#include "projectiles/blaster.hpp"
#include "projectiles/bone.hpp"
#include "projectiles/bullet.hpp"
#include "projectiles/factory.hpp"
#include "projectiles/rectangles.hpp"
#include "runtime/collision.hpp"

namespace quorvane::testing {

struct ProjectileTest : ArenaFixture {
    void SetUp() override {
        ArenaFixture::SetUp();
        Steps(1);
    }

    // One frame; did a hit land in it? (With a hurt period of 1 the flag lasts one frame.)
    bool HitInNextFrame() {
        Steps(1);
        return rec().Player.Hurting.is;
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
        auto* b =
            game->find<Obj_Bullet>(SummonBullet(Spr_Pixel, {.at = {soul->x, soul->y}, .color = colour}));
        b->xscale = b->yscale = 20;
        return b;
    }
    template <class T>
    int Count() const {
        return game->count<T>();
    }
};

}  // namespace quorvane::testing
