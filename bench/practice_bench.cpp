// Starting a practice: the room built and, for a movement of phase 2, the fight run ahead unseen to
// it. Time is per start; a window shows a bar once it passes a blink (app/run_ahead_progress.hpp).
#include <benchmark/benchmark.h>

#include <string>

#include "app/content.hpp"
#include "baked_assets.hpp"
#include "runtime/game.hpp"

namespace {

using namespace quorvane;

void BM_PracticeStart(benchmark::State& state, const char* name) {
    const qv::AssetStore* assets = BakedAssets(state);
    if (!assets) return;
    for (auto _ : state) {
        qv::HeadlessPlatform platform;
        qv::Game game(*assets, platform, 1);
        LaunchOptions options;
        options.practice = name;
        std::string error;
        if (!installContent(game, options, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(game.frameNumber());
    }
}
BENCHMARK_CAPTURE(BM_PracticeStart, opening, "p2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PracticeStart, movement1, "p2:1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PracticeStart, movement2, "p2:2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PracticeStart, movement3, "p2:3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PracticeStart, movement4, "p2:4")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PracticeStart, movement5, "p2:5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PracticeStart, finale, "p2:finale")->Unit(benchmark::kMillisecond);

}  // namespace
