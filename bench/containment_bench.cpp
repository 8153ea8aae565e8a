// The walls pushing the soul back into the box: every frame the soul is put 30 pixels past a
// corner of a turned box (about 300 pushes of 0.1 pixel on two walls), as a box shrinking onto
// the soul makes the walls do.
#include <benchmark/benchmark.h>

#include <string>

#include "baked_assets.hpp"
#include "core/driver.hpp"
#include "core/globals.hpp"
#include "runtime/game.hpp"
#include "soul/arena.hpp"
#include "soul/soul.hpp"

namespace {

using namespace quorvane;

void BM_WallsPushTheSoulBack(benchmark::State& state) {
    const qv::AssetStore* assets = BakedAssets(state);
    if (!assets) return;
    qv::HeadlessPlatform platform;
    qv::Game game(*assets, platform, 1);
    if (!InstallContent(state, game)) return;
    int room = game.addRoom(
        {"Room_ContainBench", [](qv::Game& g) { g.create<Obj_Main>(0, 0, kDebugOverlayDepth); }});
    game.startRoom(room);
    game.setRasterEnabled(false);
    CreateArena();
    Obj_Arena_Arena* arena = CurrentArena();
    arena->ResizeImmediate(120, 80);
    arena->rotation = 20;
    Obj_Player_Soul* soul = game.find<Obj_Player_Soul>(CreateSoul());
    Records(game).State = PlayState::Attacking;
    game.stepFrame();
    for (auto _ : state) {
        Records(game).Player.MoveTo(320 + 95, 320 - 75);
        benchmark::DoNotOptimize(game.stepFrame());
    }
    state.counters["x"] = soul->x;
    state.counters["y"] = soul->y;
}
BENCHMARK(BM_WallsPushTheSoulBack)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

}  // namespace
