#pragma once
// Practice starts: a phase from its beginning, or phase 2 from one of its movements. A start later
// in phase 2 runs the fight ahead unseen, from its first frame to the movement, as a player who
// skipped the opening with C at once and was never hit would have played it, then hands over.
//
// The starts, by name (as --practice takes them) and by phase 2's frame counter at the first frame
// the player plays:
//   p05 p1 p15 p2   the phase from its beginning (p2: the opening, counter 1)
//   p2:1            the first movement, 1930 (the frame after the C skip's 1929)
//   p2:2            the second movement, 2830
//   p2:3            the third, 5560
//   p2:4            the fourth, 7400
//   p2:5            the fifth, 8600
//   p2:finale       the finale, 11300
// The run ahead draws from a fixed seed, so a start is the same every time; at the hand-over the
// generator is seeded from the run's own seed, so what follows varies as a whole fight does and a
// replay (which keeps the seed) plays it again.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/game.hpp"

namespace quorvane {

// The seed the run ahead draws from, from the moment the battle room is built.
constexpr uint64_t kRunAheadSeed = 20261224;

struct PracticeChoice {
    const char* name;   // "p2:3"
    const char* label;  // "Phase 2 - 3rd movement"
};

// The practice starts a menu offers, in its order.
const std::vector<PracticeChoice>& PracticeChoices();
// Every name --practice accepts, for --help and messages: the starts and "basics".
const std::string& PracticeNames();

// Whether `name` is a practice this build has; false with a one-line reason.
bool KnownPractice(const std::string& name, std::string& error);
// Starts the practice battle `name` in a game just launched, on the records the command line set
// (--wave), run ahead to its movement. False with a one-line reason for an unknown name.
bool StartPracticeAtLaunch(qv::Game& game, const std::string& name, std::string& error);

}  // namespace quorvane
