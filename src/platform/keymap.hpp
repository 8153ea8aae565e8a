#pragma once
// The actions a player may move to other keys, and the physical keys (scancodes, as SDL numbers
// them: USB usage ids, the same on every layout) they sit on. Keys no action holds keep their
// usual meaning (F2, F4, F12, Enter, Backspace, the letters of the debug keys).
#include <array>
#include <cstddef>
#include <string>

#include "runtime/input.hpp"

namespace qv {

struct Action {
    const char* id;     // the key in settings.ini
    const char* label;  // what the options page shows
    Key key;            // what the game sees
};

inline constexpr Action kActions[] = {
    {"confirm", "CONFIRM", Key::Z},
    {"back", "BACK / SLOW", Key::X},
    {"menu", "PAUSE MENU", Key::Escape},
    {"skip", "SKIP", Key::C},
    {"heal", "ASSIST HEAL", Key::H},
    {"up", "UP", Key::Up},
    {"down", "DOWN", Key::Down},
    {"left", "LEFT", Key::Left},
    {"right", "RIGHT", Key::Right},
    {"soul2_up", "EXTRA SOUL UP", Key::W},
    {"soul2_down", "EXTRA SOUL DOWN", Key::S},
    {"soul2_left", "EXTRA SOUL LEFT", Key::A},
    {"soul2_right", "EXTRA SOUL RIGHT", Key::D},
};
constexpr size_t kActionCount = std::size(kActions);

// One scancode per action, in the order of kActions.
using Bindings = std::array<int, kActionCount>;

// The keys that type the usual letters and arrows on the keyboard layout in use.
Bindings defaultBindings();
// "Z", "Left", "Escape"; "" for a scancode that has no name.
std::string scancodeName(int scancode);
// 0 for a name no key has.
int scancodeFromName(const std::string& name);

// Moves an action to a key. Refused, with a one-line reason, when another action holds the key
// or the key is one of the fixed ones (F2, F4, F12, Enter, Backspace, Alt); a no-op when it already
// holds it.
bool rebind(Bindings& bindings, size_t action, int scancode, std::string& why);

}  // namespace qv
