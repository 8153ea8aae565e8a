// The densest kind of volley: a hundred to ten thousand spinning masked bones with their caps and four beams
// across the view, stepped and rasterised as the window shows them. Time is per frame (budget
// 16.7 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "baked_assets.hpp"
#include "core/driver.hpp"
#include "core/globals.hpp"
#include "projectiles/blaster.hpp"
#include "projectiles/factory.hpp"
#include "runtime/game.hpp"
#include "soul/arena.hpp"
#include "soul/soul.hpp"

namespace {

using namespace quorvane;

// Places one blaster at each side of the view. Each has equal from and to, and toAngle repeats
// angle where one is given, so none has any way to travel or turn before it fires.
void FourBlasters() {
    MakeOB({.from = {320, 40}, .to = {320, 40}, .ease = 1, .fireAfter = 1, .sound = false, .fire = false});
    MakeOB({.from = {40, 320},
            .angle = 90,
            .color = Colors::Cyan,
            .to = {40, 320},
            .toAngle = 90,
            .ease = 1,
            .fireAfter = 1,
            .sound = false,
            .fire = false});
    MakeOB({.from = {600, 300},
            .angle = 270,
            .color = Colors::Orange,
            .to = {600, 300},
            .toAngle = 270,
            .ease = 1,
            .fireAfter = 1,
            .sound = false,
            .fire = false});
    MakeOB({.from = {320, 460},
            .angle = 180,
            .to = {320, 460},
            .toAngle = 180,
            .ease = 1,
            .fireAfter = 1,
            .sound = false,
            .fire = false});
}

void BM_DenseVolley(benchmark::State& state) {
    const qv::AssetStore* assets = BakedAssets(state);
    if (!assets) return;
    qv::HeadlessPlatform platform;
    qv::Game game(*assets, platform, 1);
    if (!InstallContent(state, game)) return;
    // The benchmark's own room holds only the driver object; the arena, soul and bones are added
    // by hand once it has started.
    int room =
        game.addRoom({"Room_VolleyBench", [](qv::Game& g) { g.create<Obj_Main>(0, 0, kDebugOverlayDepth); }});
    game.startRoom(room);
    CreateArena();
    if (Obj_Arena_Arena* arena = CurrentArena()) arena->ResizeImmediate(560, 300);
    CreateSoul();
    GameRecords& rec = Records(game);
    rec.State = PlayState::Attacking;
    rec.Debug = true;  // the volley would otherwise end the run at 0 HP
    int bones = int(state.range(0));
    // Positions follow from i alone, so every run gets the same volley: x stays in 60..579 and y
    // in 180..459. Bone 15 lands at (95, 415) with angle 105 and half length 35. Places repeat
    // after 3640 bones, so the two largest counts stack some bones at different angles.
    for (int i = 0; i < bones; ++i)
        MakeBone({.at = {double(60 + (i * 37) % 520), double(180 + (i * 53) % 280)},
                  .angle = i * 7.0,
                  .spin = 1.5,
                  .halfLength = double(20 + i % 40)});
    // The bones are made once, before timing starts; rasterising is left on, unlike in the
    // logic-only benchmarks.
    for (auto _ : state) {
        // A new set comes only when no blaster is left, so sets don't pile up; making it counts
        // towards that frame's time.
        if (game.count<Obj_OrvathBlaster_Main>() == 0) FourBlasters();
        benchmark::DoNotOptimize(game.stepFrame());
    }
}
BENCHMARK(BM_DenseVolley)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace
