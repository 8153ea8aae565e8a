#pragma once
// The program: parses the command line, builds the platform and the game, runs the frame loop with
// its scripted input, shots, dumps and replay checks, and returns the exit code.
#include <string>
#include <vector>

namespace quorvane::app {

int run(const std::vector<std::string>& args);

}  // namespace quorvane::app
