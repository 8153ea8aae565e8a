// The densest kind of volley: a few hundred spinning masked bones with their caps and four beams
// across the view, stepped and rasterised as the window shows them. Time is per frame (budget
// 16.7 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "app/content.hpp"
#include "baked_assets.hpp"
#include "core/driver.hpp"
#include "projectiles/blaster.hpp"
#include "projectiles/factory.hpp"
#include "runtime/game.hpp"
#include "soul/arena.hpp"
#include "soul/soul.hpp"

namespace {

using namespace quorvane;

void FourBlasters() {
    MakeOB(320, 40, 0, Colors::White, 320, 40, 0, 1, 1, false, false);
    MakeOB(40, 320, 90, Colors::Cyan, 40, 320, 90, 1, 1, false, false);
    MakeOB(600, 300, 270, Colors::Orange, 600, 300, 270, 1, 1, false, false);
    MakeOB(320, 460, 180, Colors::White, 320, 460, 180, 1, 1, false, false);
}

void BM_DenseVolley(benchmark::State& state) {
    const qv::AssetStore* assets = BakedAssets(state);
    if (!assets) return;
    std::string error;
    qv::HeadlessPlatform platform;
    qv::Game game(*assets, platform, 1);
    if (!installContent(game, {}, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    int room =
        game.addRoom({"Room_VolleyBench", [](qv::Game& g) { g.create<Obj_Main>(0, 0, kDebugOverlayDepth); }});
    game.startRoom(room);
    CreateArena();
    if (Obj_Arena_Arena* arena = CurrentArena()) arena->ResizeImmediate(560, 300);
    CreateSoul();
    State = States.Attacking;
    Debug = true;  // the volley would otherwise end the run at 0 HP
    int bones = int(state.range(0));
    for (int i = 0; i < bones; ++i)
        MakeBone(60 + (i * 37) % 520, 180 + (i * 53) % 280, i * 7.0, Colors::White, 0, 0, 1.5, 20 + i % 40,
                 true);
    for (auto _ : state) {
        if (game.count<Obj_OrvathBlaster_Main>() == 0) FourBlasters();
        benchmark::DoNotOptimize(game.stepFrame());
    }
}
BENCHMARK(BM_DenseVolley)->Arg(100)->Arg(300)->MinTime(1.0);

}  // namespace
