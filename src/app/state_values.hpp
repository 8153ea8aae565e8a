#pragma once
// The game state as plain values in a fixed order: what the replay checksum covers and what a
// replay keeps to say where a run went its own way. Only values count, never names, so renaming a
// field or an object keeps every recorded replay, while any change of a value shows.
//
// The state is a list of entries: first the frame, the room and the global records ("globals"),
// then one entry per live instance in creation order, its standard properties (the id first) and
// its own fields. Each value is one token:
//   numbers, whole or not, in their shortest exact decimal form   3  0.25  -4  1e+20
//   bools                                                         true  false
//   texts, and enums that have names, as JSON strings             "Attacking"
//   enums without names by their number; an empty reference      null
//   lists as [ elements ]; a record adds no token, only its fields'.
// So a whole-number counter keeps its tokens when its type goes from double to int, and a state
// keeps them when it goes from a text to an enum named alike.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/mixer.hpp"

namespace qv {
class Game;
}

namespace quorvane::app {

struct StateEntry {
    std::string label;                // "globals" or the object name; for messages only
    std::vector<std::string> values;  // the tokens
    std::vector<std::string> paths;   // each token's field ("Player.Hp", "bones[2]"); none when read back
};
using StateValues = std::vector<StateEntry>;

StateValues stateValues(const qv::Game& game);
// The sounds started since the last check, each by its name and frame: the replay adds them after
// the state, so that a sound played at another time shows as a difference too.
StateEntry soundsEntry(const std::vector<qv::SoundLogEntry>& started);
// FNV-1a over the tokens of every entry, in order.
uint64_t stateChecksum(const StateValues& state);
// "" when both hold the same values; otherwise the first entry and field that differ, with the
// value of each side, as one line.
std::string firstDifference(const StateValues& now, const StateValues& recorded);

}  // namespace quorvane::app
