#pragma once
// The program: parses the command line, builds the platform and the game, runs the frame loop with
// its scripted input, shots, dumps and replay checks, and returns the exit code.
#include <string>
#include <vector>

#include "runtime/platform.hpp"

namespace quorvane::app {

// window: where a run that is not headless shows, instead of an SDL window (for tests).
int run(const std::vector<std::string>& args, qv::Platform* window = nullptr);

}  // namespace quorvane::app
