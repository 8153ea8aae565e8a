#pragma once
// A headless game with the real baked assets. The core's own tests run it in stand-in rooms that
// carry the game's room names and the frame driver; areas above the core install the whole game
// (tests/content_fixture.hpp).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/camera.hpp"
#include "core/driver.hpp"
#include "core/globals.hpp"
#include "core/soul_base.hpp"
#include "runtime/game.hpp"

namespace quorvane {
// Failures name the state.
inline void PrintTo(PlayState s, std::ostream* os) {
    *os << ToString(s);
}
}  // namespace quorvane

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
        Install(*game);
    }
    // The records of the game under test.
    GameRecords& rec() { return Records(*game); }
    virtual void Install(qv::Game& g) {
        auto withDriver = [](qv::Game& in) { in.create<Obj_Main>(0, 0, kDebugOverlayDepth); };
        for (const char* name : {"Room_Title", "Room_Battle", "Room_BattleIndex", "Room_OverWorld"})
            g.addRoom({name, withDriver});
        g.addRoom({"Room_GameOver", [](qv::Game&) {}});  // no driver there, as in the game
        g.startRoom(0);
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
    int Sounds(const std::string& name) const { return int(game->mixer().starts(name)); }
    // Leaves the room with only the driver and its camera (the title sequence moves the camera).
    void KeepOnlyDriver() {
        game->each<qv::Instance>([](qv::Instance& in) {
            if (!dynamic_cast<Obj_Main*>(&in) && !dynamic_cast<Obj_Camera*>(&in)) in.destroy();
        });
    }
};

}  // namespace quorvane::testing
