// Real frames of the fight: phase 2's first movement where it is densest, stepped and rasterised
// as the window shows them. Time is per frame (budget 16.7 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "baked_assets.hpp"
#include "phase_two_run.hpp"

namespace {

// Frames from..to of the timeline, over and over.
void BM_PhaseTwoWindow(benchmark::State& state) {
    const qv::AssetStore* assets = BakedAssets(state);
    if (!assets) return;
    const double from = double(state.range(0)), to = double(state.range(1));
    auto run = std::make_unique<PhaseTwoRun>(*assets, from);
    if (!run->ok()) {
        state.SkipWithError("phase 2 did not start");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(run->game().stepFrame());
        if (run->Timer() >= to) {
            state.PauseTiming();
            run.reset();
            run = std::make_unique<PhaseTwoRun>(*assets, from);
            state.ResumeTiming();
        }
    }
}
// The converging stack (2220-2260) and the three blaster pairs over the walls (2600-2680).
BENCHMARK(BM_PhaseTwoWindow)->Args({2220, 2260})->Args({2600, 2680})->Unit(benchmark::kMillisecond);

}  // namespace
