// Logic-only frames, as a headless run without shots steps them: draw events run, nothing is
// rasterised. An empty room shows the run time's own cost per frame; the title room adds the
// game's frame driver and camera on the real baked assets.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "baked_assets.hpp"
#include "runtime/game.hpp"

namespace {

void stepFrames(benchmark::State& state, qv::Game& game) {
    game.setRasterEnabled(false);
    for (auto _ : state) benchmark::DoNotOptimize(game.stepFrame());
    state.counters["frames_per_s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_EmptyRoomHeadless(benchmark::State& state) {
    qv::AssetStore assets;
    qv::HeadlessPlatform platform;
    qv::Game game(assets, platform, 1);
    game.addRoom({"Room_Empty", [](qv::Game&) {}});
    game.startRoom(0);
    stepFrames(state, game);
}
BENCHMARK(BM_EmptyRoomHeadless)->MinTime(1.0);

void BM_TitleRoomHeadless(benchmark::State& state) {
    const qv::AssetStore* assets = BakedAssets(state);
    if (!assets) return;
    qv::HeadlessPlatform platform;
    qv::Game game(*assets, platform, 1);
    if (!InstallContent(state, game)) return;
    stepFrames(state, game);
}
BENCHMARK(BM_TitleRoomHeadless)->MinTime(1.0);

}  // namespace
