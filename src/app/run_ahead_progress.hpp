#pragma once
// A bar on the window while a practice runs the fight ahead unseen: the later movements take a few
// tenths of a second, long enough for a still window to look stuck. Headless runs show nothing.
#include <chrono>
#include <string>

#include "runtime/game.hpp"

namespace quorvane {

class RunAheadProgress {
public:
    // label: plain ASCII.
    RunAheadProgress(qv::Game& game, const std::string& label);
    // Shows how far the run is (0 to 1) once the last picture is a few frames of wall time old.
    // Draws only the frame it presents, never the game's state.
    void update(double done);

private:
    using Clock = std::chrono::steady_clock;
    qv::Game& game_;
    std::u32string label_;
    Clock::time_point next_;
};

}  // namespace quorvane
