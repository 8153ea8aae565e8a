#pragma once
// A headless game with the real baked assets and the game's rooms.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/camera.hpp"
#include "core/content.hpp"
#include "core/driver.hpp"
#include "core/globals.hpp"
#include "core/soul_base.hpp"
#include "runtime/game.hpp"

namespace quorvane::testing {

inline const qv::AssetStore& BakedAssets() {
    static qv::AssetStore* store = [] {
        auto* s = new qv::AssetStore;
        std::string error;
        if (!s->load(QV_ASSET_DIR, error)) ADD_FAILURE() << error;
        return s;
    }();
    return *store;
}

// A soul stand-in: the player record's operations only need SoulBase.
struct TestSoul : SoulBase {
    const char* objectName() const override { return "TestSoul"; }
    int flashes = 0;
    void Flash(double) override { ++flashes; }
};

struct GameFixture : ::testing::Test {
    qv::HeadlessPlatform platform;
    std::unique_ptr<qv::Game> game;

    void SetUp() override {
        game = std::make_unique<qv::Game>(BakedAssets(), platform, 1);
        std::string error;
        ASSERT_TRUE(installContent(*game, LaunchOptions{}, error)) << error;
    }
    void Press(qv::Key k) {
        game->input().setKey(k, true);
        game->stepFrame();
        game->input().setKey(k, false);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) game->stepFrame();
    }
    // How often a sound has been started so far.
    int Sounds(const std::string& name) const {
        int n = 0;
        for (const qv::SoundLogEntry& e : game->mixer().log()) n += e.name == name;
        return n;
    }
    // Leaves the room with only the driver and its camera (the title sequence moves the camera).
    void KeepOnlyDriver() {
        game->each<qv::Instance>([](qv::Instance& in) {
            if (!dynamic_cast<Obj_Main*>(&in) && !dynamic_cast<Obj_Camera*>(&in)) in.destroy();
        });
    }
};

}  // namespace quorvane::testing
