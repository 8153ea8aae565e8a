// The cost of the sounds staying in their files: the game thread starting the longest track (its
// pages handed back first, as after it last fell silent) and letting it go again, and the audio
// thread's first chunks of a track whose pages are not yet in the game's memory.
#include <benchmark/benchmark.h>

#include <vector>

#include "baked_assets.hpp"
#include "runtime/mixer.hpp"

namespace {

void BM_StartAndLetGoOfTheLongestTrack(benchmark::State& state) {
    const qv::AssetStore* assets = BakedAssets(state);
    if (!assets) return;
    const qv::SoundData& track = *assets->sound("Snd_MusicP2");
    qv::Mixer mixer(*assets);
    mixer.setFrameClock(false);
    std::vector<float> chunk(2 * 512);
    long frame = 0;
    for (auto _ : state) {
        const int h = mixer.play("Snd_MusicP2", 1, false);
        state.PauseTiming();
        for (int i = 0; i < 86; ++i) mixer.mix(chunk.data(), 512);  // a second of it in memory
        mixer.stop(h);
        state.ResumeTiming();
        mixer.setFrame(++frame);  // where it is let go
    }
    state.SetLabel(std::to_string(track.frameCount() * 2 >> 20) + " MB track");
}
BENCHMARK(BM_StartAndLetGoOfTheLongestTrack)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// One 512-sample chunk of the device, over the first second of a track let go before it.
void BM_MixFirstSecondOfATrackLetGo(benchmark::State& state) {
    const qv::AssetStore* assets = BakedAssets(state);
    if (!assets) return;
    qv::Mixer mixer(*assets);
    mixer.setFrameClock(false);
    std::vector<float> chunk(2 * 512);
    long frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        assets->sound("Snd_MusicP1")->data->letGo();
        const int h = mixer.play("Snd_MusicP1", 1, false);
        state.ResumeTiming();
        for (int i = 0; i < 86; ++i) mixer.mix(chunk.data(), 512);
        state.PauseTiming();
        mixer.stop(h);
        mixer.setFrame(++frame);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 86);  // chunks
}
BENCHMARK(BM_MixFirstSecondOfATrackLetGo)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

}  // namespace
