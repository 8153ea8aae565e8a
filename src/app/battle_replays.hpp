#pragma once
// Every battle's replay, kept for the player in the save folder's replays/ (the newest
// kKeptReplays). A replay must start where its run did, so the run is recorded in memory from its
// launch, and each battle's replay holds it up to the battle's end, with a watch line that has
// --replay show it from the battle's first frame.
#include <cstdint>
#include <sstream>
#include <string>

#include "app/input_script.hpp"
#include "core/globals.hpp"

namespace quorvane::app {

constexpr int kKeptReplays = 20;

// "phase2", "phase0.5", ... by the wave counter; "basic" for the turn-by-turn fight.
std::string battleName(const GameRecords& records);

// Keeps the newest `keep` replays in dir (by the time written, then by name) and removes the others.
void pruneReplays(const std::string& dir, int keep);

class BattleReplays {
public:
    BattleReplays(const std::string& saveDir, uint64_t stamp, uint64_t seed, const LaunchOptions& launch);
    // Takes the run's events and checks, as the file of --record does.
    ReplayWriter& writer() { return writer_; }
    // After frame `frame` was played (0: before the first): whether the next frame is in a battle,
    // and the name the battle had in this frame. A battle that ended with this frame is kept.
    void afterFrame(long frame, bool battleNext, const std::string& name);
    // Keeps the run up to `frame` now, from the current (or last) battle's start; returns the path
    // written, "" when it cannot (said once on stderr).
    std::string keep(long frame);
    // The run ended after `frame`: a battle still going is kept.
    void finish(long frame);

private:
    std::string dir_;
    std::ostringstream text_;
    ReplayWriter writer_;
    size_t headerEnd_ = 0;
    bool inBattle_ = false, complained_ = false;
    long battleStart_ = 0;
    std::string name_ = "run", latest_;
};

}  // namespace quorvane::app
