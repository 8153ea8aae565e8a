/*
 * Prepares a launch in a fixed order: records reset, rooms registered, options applied, and the
 * first room started only if no option failed. A failure returns false with the reason in error.
 */
#include "content.hpp"

#include "globals.hpp"
#include "rooms.hpp"

namespace quorvane {

const char* practiceNames() { return "p05, p1, p15, p2, basics"; }

bool installContent(qv::Game& game, const LaunchOptions& options, std::string& error) {
    ResetGlobals();
    RegisterRooms(game);
    // A negative wave leaves the counter as the reset set it.
    if (options.wave >= 0) Wave = options.wave;
    // Index 0 is the start when no room is named.
    int first = 0;
    if (!options.room.empty()) {
        first = game.roomIndex(options.room);
        if (first < 0) {
            error = "unknown room '" + options.room + "'";
            return false;
        }
    }
    if (!options.practice.empty()) {
        error = "practice battles are not available yet";
        return false;
    }
    game.startRoom(first);
    return true;
}

}  // namespace quorvane
