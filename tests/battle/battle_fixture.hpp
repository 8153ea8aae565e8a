#pragma once
// A practice battle against the basic enemy: every attack turn is the placeholder wave.
#include <string>

#include "../content_fixture.hpp"
#include "app/wave_registry.hpp"
#include "battle/battle_hud.hpp"
#include "battle/battle_system.hpp"
#include "core/enemy_base.hpp"
#include "soul/soul.hpp"
#include "text/text_box.hpp"
#include "waves/wave_basics.hpp"
#include "waves/wave_host.hpp"

namespace quorvane::testing {

struct BattleFixture : ContentFixture {
    void SetUp() override { Start(1); }

    void Start(uint64_t seed) {
        game = std::make_unique<qv::Game>(BakedAssets(), platform, seed);
        game->setRasterEnabled(false);  // draw events still run; tests that read pixels turn it on
        LaunchOptions o;
        o.practice = "basics";
        std::string error;
        ASSERT_TRUE(installContent(*game, o, error)) << error;
        Steps(1);
    }

    BattleSystem& battle() { return *game->first<BattleSystem>(); }
    Obj_UI& hud() { return *game->first<Obj_UI>(); }
    EnemyBase& enemy() { return *BattleEnemy(); }
    TextCreater* box(int id) { return game->find<TextCreater>(id); }

    // Ends the running attack turn as the wave would, then lets one frame pass in the menu.
    void ToMenu() {
        if (auto* w = game->first<Wave_Basics>()) WaveEnd(*w);
        Steps(1);
    }
    // Every battle text is one page: X types it out at once, and the box reports End.
    void Finish() { Press(qv::Key::X); }
    // A key pressed for one frame, then one frame without it, as a person taps.
    void Tap(qv::Key k) {
        Press(k);
        Steps(1);
    }
};

}  // namespace quorvane::testing
