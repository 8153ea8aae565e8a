#include "content.hpp"

#include "core/globals.hpp"
#include "practice_start.hpp"
#include "rooms.hpp"
#include "wave_registry.hpp"

namespace quorvane {

bool installContent(qv::Game& game, const LaunchOptions& options, std::string& error) {
    InstallWaveRegistry();
    RegisterRooms(game);
    if (options.wave >= 0) Records(game).Wave = options.wave;
    if (options.debug) Records(game).Debug = true;
    int first = 0;
    if (!options.room.empty()) {
        first = game.roomIndex(options.room);
        if (first < 0) {
            error = "unknown room '" + options.room + "'";
            return false;
        }
    }
    if (options.practice.empty())
        game.startRoom(first);
    else if (!StartPracticeAtLaunch(game, options.practice, error))
        return false;
    // A battle met on the overworld turns the basic fight on for itself (battle/encounter.cpp); a
    // restart puts back what the launch chose, so the title's battle is the real one again.
    game.onRestart = [basics = Records(game).PracticeBasics](qv::Game& g) {
        Records(g).PracticeBasics = basics;
    };
    return true;
}

}  // namespace quorvane
