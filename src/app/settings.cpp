/*
 * Loads the player's settings from an ini file into a Settings value and writes them back under
 * the same section and key names. Loading starts from a Settings holding the defaults and replaces
 * a field only when the file gives a usable value, so a partial file still yields a complete
 * result. Two flags run through the read helpers by reference: one notes an entry that cannot be
 * used, the other that something recognisable was there, and load() turns them into a single
 * complaint at its end. A key added to save() needs its counterpart in load(), and the reverse.
 */
#include "app/settings.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "runtime/complain.hpp"
#include "runtime/ini.hpp"

namespace quorvane::app {

namespace {

constexpr const char* kFile = "settings.ini";
constexpr const char *kSound = "Sound", *kWindow = "Window", *kPlay = "Play", *kAids = "Aids",
                     *kKeys = "Keys", *kButtons = "Buttons";

using qv::complain;

// A number of ours, or def when it is missing; one that is there but unreadable marks the file.
double number(const qv::IniFile& ini, const char* section, const char* key, double def, bool& damaged,
              bool& found) {
    // An absent entry and one with an empty value look the same here; neither counts as damage or
    // sets found.
    if (ini.readString(section, key, "").empty()) return def;
    found = true;
    // NAN as the fallback cannot be confused with a real setting, whereas def could be. The
    // isfinite test also turns away an infinite value, so what is returned from the file is
    // finite.
    double v = ini.readReal(section, key, NAN);
    if (std::isfinite(v)) return v;
    damaged = true;
    return def;
}

// A name no key has keeps that action's default; a set with a key twice or a fixed key is not
// used at all (the defaults instead).
qv::Bindings readKeys(const qv::IniFile& ini, bool& damaged, bool& found) {
    const qv::Bindings defaults = qv::defaultBindings();
    qv::Bindings keys = defaults;
    for (size_t i = 0; i < qv::kActionCount; ++i) {
        std::string name = ini.readString(kKeys, qv::kActions[i].id, "");
        if (name.empty()) continue;
        found = true;
        int code = qv::scancodeFromName(name);
        if (code == 0)
            damaged = true;
        else
            keys[i] = code;
    }
    // Rebinding each action to the key it already has, on a scratch copy, lets rebind() judge the
    // whole set. It waits until all names are read: a player who swapped the keys of two actions
    // would otherwise seem to clash halfway, with the first changed and the second still at its
    // default.
    for (size_t i = 0; i < qv::kActionCount; ++i) {
        std::string why;
        qv::Bindings check = keys;
        if (!qv::rebind(check, i, keys[i], why)) {
            damaged = true;
            return defaults;
        }
    }
    return keys;
}

// The same for the controller's buttons; a file without them (older than them) keeps the defaults.
qv::PadBindings readButtons(const qv::IniFile& ini, bool& damaged) {
    const qv::PadBindings defaults = qv::defaultPadBindings();
    qv::PadBindings buttons = defaults;
    // Unlike readKeys, this never touches found, so button entries alone do not make the file
    // count as one of ours.
    for (size_t i = 0; i < qv::kPadActionCount; ++i) {
        std::string id = ini.readString(kButtons, qv::kActions[i].id, "");
        if (id.empty()) continue;
        int button = qv::buttonFromId(id);
        if (button < 0)
            damaged = true;
        else
            buttons[i] = button;
    }
    for (size_t i = 0; i < qv::kPadActionCount; ++i) {
        std::string why;
        qv::PadBindings check = buttons;
        // As with the keys, one refusal drops the whole set, including buttons that were fine by
        // themselves.
        if (!qv::rebindButton(check, i, buttons[i], qv::PadLabels{}, why)) {
            damaged = true;
            return defaults;
        }
    }
    return buttons;
}

}  // namespace

SettingsFile::SettingsFile(std::string dir) : dir_(std::move(dir)) {}

std::string SettingsFile::path() const {
    return (std::filesystem::path(dir_) / kFile).string();
}

Settings SettingsFile::load() {
    Settings s;
    if (dir_.empty()) return s;
    std::error_code ec;
    // With the error code, a failed lookup does not throw; it counts as no file, and the defaults
    // are returned without a complaint.
    if (!std::filesystem::exists(path(), ec)) return s;  // not saved yet
    qv::IniFile ini;
    std::string error;
    if (!ini.open(path(), &error)) {
        complain("the settings '" + path() + "' cannot be read; using the defaults");
        return s;
    }
    bool damaged = false, found = false;
    auto read = [&](const char* section, const char* key, double def) {
        return number(ini, section, key, def, damaged, found);
    };
    // Volumes are rounded, then limited: 79.6 gives 80 and 250 gives 100. A value out of range is
    // corrected silently and does not mark the file as damaged.
    s.musicVolume = std::clamp(int(std::lround(read(kSound, "Music", s.musicVolume))), 0, 100);
    s.effectsVolume = std::clamp(int(std::lround(read(kSound, "Effects", s.effectsVolume))), 0, 100);
    // The cast drops the fraction, so 2.9 gives 2. A negative scale such as -3 becomes 0, which
    // leaves the choice to the platform.
    s.scale = std::clamp(int(read(kWindow, "Scale", s.scale)), 0, 8);
    // Flags are kept as numbers: the default goes in as 0 or 1, and anything other than 0 reads as
    // true.
    s.fullscreen = read(kWindow, "FullScreen", s.fullscreen) != 0;
    s.pauseOnFocusLoss = read(kPlay, "PauseOnFocusLoss", s.pauseOnFocusLoss) != 0;
    s.aids.reducedFlashes = read(kAids, "ReducedFlashes", s.aids.reducedFlashes) != 0;
    s.aids.reducedShake = read(kAids, "ReducedShake", s.aids.reducedShake) != 0;
    s.aids.colourAid = read(kAids, "ColourAid", s.aids.colourAid) != 0;
    s.aids.smoothView = read(kAids, "SmoothView", s.aids.smoothView) != 0;
    s.practice = ini.readString(kPlay, "Practice", "");
    s.keys = readKeys(ini, damaged, found);
    s.buttons = readButtons(ini, damaged);
    // A file of ours always holds its keys: one with none of them is not a settings file.
    if (damaged || !found)
        complain("the settings '" + path() + "' are damaged; what cannot be read is the default");
    return s;
}

bool SettingsFile::save(const Settings& s) {
    if (dir_.empty()) return false;
    qv::IniFile ini;
    ini.create(path());
    ini.writeReal(kSound, "Music", s.musicVolume);
    ini.writeReal(kSound, "Effects", s.effectsVolume);
    ini.writeReal(kWindow, "Scale", s.scale);
    ini.writeReal(kWindow, "FullScreen", s.fullscreen);
    ini.writeReal(kPlay, "PauseOnFocusLoss", s.pauseOnFocusLoss);
    // An empty practice needs no entry, since load() reads a missing one as the empty string.
    if (!s.practice.empty()) ini.writeString(kPlay, "Practice", s.practice);
    ini.writeReal(kAids, "ReducedFlashes", s.aids.reducedFlashes);
    ini.writeReal(kAids, "ReducedShake", s.aids.reducedShake);
    ini.writeReal(kAids, "ColourAid", s.aids.colourAid);
    ini.writeReal(kAids, "SmoothView", s.aids.smoothView);
    for (size_t i = 0; i < qv::kActionCount; ++i)
        ini.writeString(kKeys, qv::kActions[i].id, qv::scancodeName(s.keys[i]));
    for (size_t i = 0; i < qv::kPadActionCount; ++i)
        ini.writeString(kButtons, qv::kActions[i].id, qv::buttonId(s.buttons[i]));
    std::string error;
    if (ini.save(&error)) return true;
    // A failed save leaves the settings in memory untouched, and the next call tries again;
    // warned_ silences only the message, not the attempt.
    ini.discardTemporary();
    if (!warned_) complain("cannot save the settings (" + error + "); they last until the game closes");
    warned_ = true;
    return false;
}

}  // namespace quorvane::app
