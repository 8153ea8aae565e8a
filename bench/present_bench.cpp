// Writing the finished frame into a window's own pixels at scales 1 to 3, as the window does at
// every present (the X server's copy to the screen not included).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/port_scaler.hpp"
#include "runtime/renderer.hpp"

namespace {

// Each frame differs from the one before in a share of its rows (changed%): all of them, about
// what changes under the camera's sway, or none.
void BM_ScalePortIntoWindow(benchmark::State& state) {
    const int k = int(state.range(0));
    const int changedRows = int(qv::kPortHeight * state.range(1) / 100);
    qv::Image frames[2] = {qv::Image(qv::kPortWidth, qv::kPortHeight, qv::Rgba{30, 60, 90, 255}),
                           qv::Image(qv::kPortWidth, qv::kPortHeight, qv::Rgba{30, 60, 90, 255})};
    for (int y = 0; y < changedRows; ++y)
        for (int x = 0; x < qv::kPortWidth; ++x) frames[1].at(x, y) = qv::Rgba{90, 60, 30, 255};
    std::vector<uint32_t> window(size_t(qv::kPortWidth * k) * size_t(qv::kPortHeight * k));
    const qv::PortRect to{0, 0, qv::kPortWidth * k, qv::kPortHeight * k};
    qv::PortScaler scaler;
    int next = 0;
    for (auto _ : state) {
        scaler.scale(frames[next], to, qv::PixelLayout{16, 8, 0, 0xFF000000u}, window.data(), to.w);
        next ^= 1;
        benchmark::DoNotOptimize(window.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ScalePortIntoWindow)
    ->ArgNames({"scale", "changed%"})
    ->Args({1, 100})
    ->Args({2, 100})
    ->Args({2, 35})
    ->Args({2, 0})
    ->Args({3, 100})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.5);

}  // namespace
