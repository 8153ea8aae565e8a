#pragma once
// A phase-2 battle for the benchmarks: skipped to the first movement, the soul kept alive.
#include <string>

#include "app/content.hpp"
#include "core/globals.hpp"
#include "runtime/game.hpp"
#include "waves/p2/wave_p2.hpp"

class PhaseTwoRun {
public:
    // Runs until the timeline reaches `frame` (0: stops right after the skip).
    PhaseTwoRun(const qv::AssetStore& assets, double frame) : game_(assets, platform_, 1) {
        std::string error;
        quorvane::LaunchOptions options;
        options.practice = "p2";
        ok_ = quorvane::installContent(game_, options, error);
        quorvane::Records(game_).Debug = true;
        game_.stepFrame();
        game_.input().setKey(qv::Key::C, true);
        game_.stepFrame();
        game_.input().setKey(qv::Key::C, false);
        while (ok_ && Timer() < frame) game_.stepFrame();
    }
    bool ok() const { return ok_ && game_.first<quorvane::Wave_P2>(); }
    // The phase's timeline frame, or a huge number once the phase is over.
    double Timer() const {
        const auto* wave = game_.first<quorvane::Wave_P2>();
        return wave ? wave->timer : 1e9;
    }
    qv::Game& game() { return game_; }

private:
    qv::HeadlessPlatform platform_;
    qv::Game game_;
    bool ok_ = false;
};
