#pragma once
// The seam between the command line and the game: the app builds a Game, then hands it here.
#include <string>
#include <vector>

#include "runtime/game.hpp"

namespace quorvane {

struct LaunchOptions {
    int wave = -1;         // the wave counter before the first battle; -1 keeps the default
    std::string practice;  // "" or a practice battle name
    std::string room;      // "" or a room to start in instead of the title
    std::string saveDir;   // "" for the per-user folder
};

// Registers the rooms and global records and starts the first room.
// Returns false with error set for a bad --room / --practice value.
bool installContent(qv::Game& game, const LaunchOptions& options, std::string& error);
// Practice names the command line accepts, for --help.
const char* practiceNames();
// The practice starts the pause menu offers, in its order.
std::vector<std::string> PracticeStarts();
// Starts a practice battle from wherever the game is: the records as a restart leaves them, every
// sound stopped, the battle room built at once (call it between frames). False with error for an unknown
// name.
bool StartPracticeNow(qv::Game& game, const std::string& name, std::string& error);

}  // namespace quorvane
