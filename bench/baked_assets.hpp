#pragma once
// What the game benchmarks share: the real baked assets, loaded once for the whole run.
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/assets.hpp"

// The baked assets, or nullptr with the benchmark marked skipped when they do not load.
inline const qv::AssetStore* BakedAssets(benchmark::State& state) {
    static std::string error;
    static qv::AssetStore store;
    static const bool loaded = store.load(QV_ASSET_DIR, error);
    if (!loaded) state.SkipWithError(error.c_str());
    return loaded ? &store : nullptr;
}
