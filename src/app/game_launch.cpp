/*
 * Builds and rebuilds the running game and keeps the audio device tied to the current mixer. The
 * mixer belongs to the game, so launch detaches the device before it destroys the old game, and
 * attaches the new mixer before the content starts.
 */
#include "app/game_launch.hpp"

#include "core/catalogue.hpp"
#include "platform/sdl_platform.hpp"

namespace quorvane::app {

LaunchedGame::LaunchedGame(const qv::AssetStore& assets, qv::Platform& platform, qv::SdlPlatform* sdl,
                           bool mute)
    : assets_(assets), platform_(platform), sdl_(sdl), mute_(mute) {}

LaunchedGame::~LaunchedGame() {
    if (sdl_) sdl_->detachMixer();
}

bool LaunchedGame::launch(uint64_t seed, const LaunchOptions& options, std::string& error) {
    if (sdl_) sdl_->detachMixer();
    game_.reset();
    game_ = std::make_unique<qv::Game>(assets_, platform_, seed);
    game_->setSaveDir(options.saveDir);
    qv::Mixer& mixer = game_->mixer();
    mixer.setMuted(mute_);
    quorvane::MarkMusic(mixer);
    if (sdl_ && !mute_) sdl_->attachMixer(mixer);
    // Exactly one clock moves the sounds: the device when it plays, else the frames.
    mixer.setFrameClock(!(sdl_ && sdl_->audioRunning()));
    // A refused start returns false with the new game already in game_; the old one is gone by
    // then.
    return installContent(*game_, options, error);
}

void LaunchedGame::quiet(bool on) {
    game_->mixer().setMuted(on || mute_);
}

}  // namespace quorvane::app
