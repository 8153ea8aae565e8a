#pragma once
// The seam between the command line and the game: the app builds a Game, then hands it here.
#include <string>

#include "runtime/game.hpp"

namespace quorvane {

struct LaunchOptions {
    int wave = -1;         // the wave counter before the first battle; -1 keeps the default
    std::string practice;  // "" or a practice battle name (app/practice_start.hpp)
    std::string room;      // "" or a room to start in instead of the title
    std::string saveDir;   // "" for the per-user folder
    bool debug = false;    // debug mode on from the first frame (a practice the pause menu started)
};

// Registers the rooms and global records and starts the first room.
// Returns false with error set for a bad --room / --practice value.
bool installContent(qv::Game& game, const LaunchOptions& options, std::string& error);

}  // namespace quorvane
