// Real frames of the fight: phase 2's first movement where it is densest, stepped and rasterised
// as the window shows them. Time is per frame (budget 16.7 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/content.hpp"
#include "baked_assets.hpp"
#include "core/globals.hpp"
#include "runtime/game.hpp"
#include "waves/p2/wave_p2.hpp"

namespace {

using namespace quorvane;

// A phase-2 battle skipped to the first movement and run up to `frame`, the soul kept alive.
class PhaseTwoRun {
public:
    PhaseTwoRun(const qv::AssetStore& assets, double frame) : game_(assets, platform_, 1) {
        std::string error;
        LaunchOptions options;
        options.practice = "p2";
        ok_ = installContent(game_, options, error);
        Debug = true;
        game_.stepFrame();
        game_.input().setKey(qv::Key::C, true);
        game_.stepFrame();
        game_.input().setKey(qv::Key::C, false);
        while (ok_ && Timer() < frame) game_.stepFrame();
    }
    bool ok() const { return ok_ && game_.first<Wave_P2>(); }
    double Timer() const { return game_.first<Wave_P2>() ? game_.first<Wave_P2>()->timer : 1e9; }
    qv::Game& game() { return game_; }

private:
    qv::HeadlessPlatform platform_;
    qv::Game game_;
    bool ok_ = false;
};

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
            ResetGlobals();
            run = std::make_unique<PhaseTwoRun>(*assets, from);
            state.ResumeTiming();
        }
    }
}
// The converging stack (2220-2260) and the three blaster pairs over the walls (2600-2680).
BENCHMARK(BM_PhaseTwoWindow)->Args({2220, 2260})->Args({2600, 2680})->Unit(benchmark::kMillisecond);

}  // namespace
