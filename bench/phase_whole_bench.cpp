// The whole of phase 2, every frame timed: the mean, the 99th percentile and the slowest frames,
// named by their timeline frame. Beside it, one full-screen alpha blend of the port, the
// yardstick the frame costs are read against on a machine whose speed drifts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "baked_assets.hpp"
#include "phase_two_run.hpp"
#include "runtime/renderer.hpp"

namespace {

// From the skip (timeline 1929) to the finale's last row; the cap keeps a timeline that stalls
// from running on.
constexpr double kLastTimelineFrame = 13100;
constexpr int kMaxFrames = 14000;
constexpr int kWorstShown = 8;

struct FrameTime {
    double ms;
    double timeline;
};

void BM_PhaseTwoWhole(benchmark::State& state) {
    const qv::AssetStore* assets = BakedAssets(state);
    if (!assets) return;
    std::vector<FrameTime> frames;
    for (auto _ : state) {
        state.PauseTiming();
        PhaseTwoRun run(*assets, 0);
        if (!run.ok()) {
            state.SkipWithError("phase 2 did not start");
            return;
        }
        run.game().setRasterEnabled(state.range(0) != 0);
        run.game().drawingAids().smoothView = state.range(1) != 0;
        frames.clear();
        state.ResumeTiming();
        for (int i = 0; i < kMaxFrames && run.ok() && run.Timer() <= kLastTimelineFrame; ++i) {
            double timeline = run.Timer();
            auto t0 = std::chrono::steady_clock::now();
            run.game().stepFrame();
            auto t1 = std::chrono::steady_clock::now();
            frames.push_back({std::chrono::duration<double, std::milli>(t1 - t0).count(), timeline});
        }
    }
    if (frames.empty()) return;
    double sum = 0;
    for (const FrameTime& f : frames) sum += f.ms;
    std::vector<FrameTime> sorted = frames;
    std::sort(sorted.begin(), sorted.end(),
              [](const FrameTime& a, const FrameTime& b) { return a.ms > b.ms; });
    state.counters["frames"] = double(frames.size());
    state.counters["mean_ms"] = sum / double(frames.size());
    state.counters["p99_ms"] = sorted[frames.size() / 100].ms;
    state.counters["max_ms"] = sorted.front().ms;
    state.counters["over_0.8ms"] =
        double(std::count_if(frames.begin(), frames.end(), [](const FrameTime& f) { return f.ms > 0.8; }));
    std::string worst = "worst frames (timeline: ms):";
    for (size_t i = 0; i < sorted.size() && i < size_t(kWorstShown); ++i) {
        char item[48];
        std::snprintf(item, sizeof item, " %.0f: %.3f", sorted[i].timeline, sorted[i].ms);
        worst += item;
    }
    state.SetLabel(worst);
}
// render 1: drawn, as a window shows it; 0: logic and draw events alone, as a headless run.
// smooth 1: the turned view drawn smoothly, as a window does by default.
BENCHMARK(BM_PhaseTwoWhole)
    ->ArgNames({"render", "smooth"})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// One blend of a half-transparent picture over the whole port.
void BM_ReferenceBlend(benchmark::State& state) {
    qv::AssetStore store;
    qv::Renderer r(store);
    qv::Sprite sheet;
    sheet.width = qv::kPortWidth;
    sheet.height = qv::kPortHeight;
    sheet.frames.emplace_back(qv::kPortWidth, qv::kPortHeight, qv::Rgba{200, 120, 40, 255});
    for (auto _ : state) {
        r.drawSprite(sheet, 0, 0, 0, 1, 1, 0, 0xFFFFFF, 0.5);
        benchmark::DoNotOptimize(r.frame().px.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReferenceBlend)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// The port of a busy swayed frame (timeline 3262: the dark backdrop, both edge gradients, the
// puppets and the box) drawn as one picture through a view turned by 2.5 degrees, over and over.
// smooth 1: the room pass fills, takes the picture unturned and resamples the port, as every
// swayed frame of the smooth view ends; 0: the picture drawn turned, nearest.
void BM_SwayedPort(benchmark::State& state) {
    const qv::AssetStore* assets = BakedAssets(state);
    if (!assets) return;
    PhaseTwoRun run(*assets, 3262);
    if (!run.ok()) {
        state.SkipWithError("phase 2 did not start");
        return;
    }
    run.game().setRasterEnabled(true);
    run.game().stepFrame();
    qv::Sprite port;
    port.width = qv::kPortWidth;
    port.height = qv::kPortHeight;
    port.frames.push_back(run.game().renderer().frame());
    qv::Renderer r(*assets);
    r.setSmoothView(state.range(0) != 0);
    for (auto _ : state) {
        r.setView({0, 0, qv::kPortWidth, qv::kPortHeight, 2.5});
        r.beginFrame();
        r.drawSprite(port, 0, 0, 0, 1, 1, 0, 0xFFFFFF, 1);
        benchmark::DoNotOptimize(r.frame().px.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SwayedPort)->ArgName("smooth")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace
