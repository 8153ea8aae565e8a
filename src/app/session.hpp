#pragma once
// One run of the game from its launch to its end: the frame loop and its pause menu, the input it
// plays and records, and the shots, dumps and checks the command line asks for.
#include <cstdint>
#include <iosfwd>

#include "app/game_launch.hpp"
#include "app/input_script.hpp"
#include "app/options.hpp"
#include "app/pause_layer.hpp"

namespace qv {
class SdlPlatform;
}

namespace quorvane::app {

// What the run was asked to do.
struct RunPlan {
    const Options& options;
    const InputScript& script;  // played and verified (empty when none was given)
    uint64_t seed;
    long last;  // the last frame to play; 0: until the window closes
};

// Where the run's recordings go: the --record file, and the player's kept battles.
struct Recordings {
    std::ofstream* file;  // open when --record was given
    uint64_t stamp;
    bool keepBattles;
};

// Runs frames until the last, the window closes, a stop signal comes or something fails; ends the
// replay being written and returns the exit code. `sdl`: the window (none headless), whose keys are
// the run's input unless a replay is being watched.
int RunSession(const RunPlan& plan, LaunchedGame& launched, const Recordings& recordings, PauseLayer& pause,
               qv::SdlPlatform* sdl, bool watching);

}  // namespace quorvane::app
