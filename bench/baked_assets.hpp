#pragma once
// What the game benchmarks share: the real baked assets, loaded once for the whole run.
#include <benchmark/benchmark.h>

#include <string>

#include "app/content.hpp"
#include "runtime/assets.hpp"
#include "runtime/game.hpp"

// The baked assets, or nullptr with the benchmark marked skipped when they do not load.
inline const qv::AssetStore* BakedAssets(benchmark::State& state) {
    static std::string error;
    static qv::AssetStore store;
    static const bool loaded = store.load(QV_ASSET_DIR, error);
    if (!loaded) state.SkipWithError(error.c_str());
    return loaded ? &store : nullptr;
}

// The game's rooms and records installed in `game`; false with the benchmark marked skipped.
inline bool InstallContent(benchmark::State& state, qv::Game& game) {
    std::string error;
    if (quorvane::installContent(game, {}, error)) return true;
    state.SkipWithError(error.c_str());
    return false;
}
