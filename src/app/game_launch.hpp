#pragma once
// The game as a launch builds it: a new Game with the content installed and its first room (or
// practice) started, its sounds wired to the window's audio. A practice chosen in the pause menu is
// launched the same way, so it plays exactly as the same start given on the command line does, and
// its replay (which names that start) plays it back.
#include <cstdint>
#include <memory>
#include <string>

#include "app/content.hpp"
#include "runtime/game.hpp"

namespace qv {
class SdlPlatform;
}

namespace quorvane::app {

class LaunchedGame {
public:
    // sdl: the window whose audio device plays the sounds (none when headless); mute: no sound.
    LaunchedGame(const qv::AssetStore& assets, qv::Platform& platform, qv::SdlPlatform* sdl, bool mute);
    ~LaunchedGame();  // closes the audio device before the mixer it feeds goes
    LaunchedGame(const LaunchedGame&) = delete;
    LaunchedGame& operator=(const LaunchedGame&) = delete;

    // Puts a new game, launched so, in the place of the one there (gone first: its objects must
    // not reach the new one). False with the reason when the launch's start is refused.
    bool launch(uint64_t seed, const LaunchOptions& options, std::string& error);
    qv::Game& game() { return *game_; }
    const qv::Game& game() const { return *game_; }
    // Silences the sounds (watching a replay fast), or gives them back unless the run is muted.
    void quiet(bool on);

private:
    const qv::AssetStore& assets_;
    qv::Platform& platform_;
    qv::SdlPlatform* sdl_;
    bool mute_;
    std::unique_ptr<qv::Game> game_;
};

}  // namespace quorvane::app
