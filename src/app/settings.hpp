#pragma once
// The player's own settings, kept in settings.ini in the save folder: volumes, window, pause on
// focus loss, the drawing aids, the practice last chosen, the keys of the movable actions and the
// controller buttons of the pad's. They never
// touch the fight's fixed values. A damaged file reads as the defaults with one line on stderr; a folder that
// cannot be written keeps the settings for this run, also with one line (said once).
#include <string>

#include "platform/keymap.hpp"
#include "platform/padmap.hpp"
#include "runtime/drawing_aids.hpp"

namespace quorvane::app {

struct Settings {
    int musicVolume = 100;    // percent
    int effectsVolume = 100;  // percent
    int scale = 0;            // window scale; 0 lets the platform choose
    bool fullscreen = false;
    bool pauseOnFocusLoss = true;
    qv::DrawingAids aids{.smoothView = true};  // the aids off, a turned view drawn smoothly
    std::string practice;  // the start last chosen in the pause menu, where its list opens next
    qv::Bindings keys = qv::defaultBindings();
    qv::PadBindings buttons = qv::defaultPadBindings();

    bool operator==(const Settings&) const = default;
};

class SettingsFile {
public:
    // dir is the save folder ("" when there is none: nothing is read or written).
    explicit SettingsFile(std::string dir);
    // The settings in the file, or the defaults.
    Settings load();
    // False when the file could not be written (said on stderr the first time).
    bool save(const Settings& s);
    std::string path() const;

private:
    std::string dir_;
    bool warned_ = false;
};

}  // namespace quorvane::app
