#pragma once
// The pause layer, above the game: while it is open the game's frames stand still (no frame is
// counted, no step runs, the mixer is held) and the menu is drawn over the dimmed last frame.
// It owns the player's settings and puts them to work: volumes, window, keys.
#include <string>

#include "app/pause_menu.hpp"
#include "app/settings.hpp"
#include "runtime/game.hpp"
#include "runtime/renderer.hpp"

namespace qv {
class SdlPlatform;
}

namespace quorvane::app {

class PauseLayer {
public:
    // sdl is the window when there is one (keys and focus); changes are saved through file.
    PauseLayer(qv::Game& game, qv::SdlPlatform* sdl, SettingsFile& file, const Settings& settings);

    Settings& settings() { return settings_; }
    // Puts the settings to work; saves them when asked.
    void apply(bool save);
    // Full screen switched by F4 or Alt+Enter since the last save is kept for the next run.
    void keepWindowState();

    bool active() const { return active_; }
    // Freezes the game at its last frame and shows the menu's first page.
    void open();
    // Lets the game go on.
    void close();
    // One tick of the open menu with its own input: the menu's answer, and the picture drawn.
    PauseCommand tick(const qv::Input& in);
    const qv::Image& picture() const { return overlay_.frame(); }
    PauseMenu& menu() { return menu_; }
    // A practice started from the menu is a new game: the layer serves that one from now on, with
    // the settings put to work on it.
    void follow(qv::Game& game);
    // Hands the window's next key and button back to the game (a key or button being chosen).
    void stopCapture();

private:
    PauseCommand handle(PauseCommand c);
    void draw();

    qv::Game* game_;
    qv::SdlPlatform* sdl_;
    SettingsFile& file_;
    Settings settings_;
    int askedScale_;
    PauseMenu menu_;
    qv::Renderer overlay_;
    qv::Image still_;
    bool active_ = false;
};

}  // namespace quorvane::app
