// Writing the finished frame into a window's own pixels at scale 2 and 3, as the window does at
// every present (the X server's copy to the screen not included).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/port_scaler.hpp"
#include "runtime/renderer.hpp"

namespace {

void BM_ScalePortIntoWindow(benchmark::State& state) {
    const int k = int(state.range(0));
    qv::Image frame(qv::kPortWidth, qv::kPortHeight, qv::Rgba{30, 60, 90, 255});
    std::vector<uint32_t> window(size_t(qv::kPortWidth * k) * size_t(qv::kPortHeight * k));
    const qv::PortRect to{0, 0, qv::kPortWidth * k, qv::kPortHeight * k};
    qv::PortScaler scaler;
    for (auto _ : state) {
        scaler.scale(frame, to, qv::PixelLayout{16, 8, 0, 0xFF000000u}, window.data(), to.w);
        benchmark::DoNotOptimize(window.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ScalePortIntoWindow)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

}  // namespace
