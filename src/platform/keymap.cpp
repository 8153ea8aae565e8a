/*
 * Turns actions into physical scancodes and back into names, and checks a player's wish to move an
 * action before storing it. The defaults look for the key that types each usual character, while
 * rebind works on scancodes alone and changes the bindings only once every check has passed.
 */
#include "platform/keymap.hpp"

#include <SDL.h>

namespace qv {

namespace {

// Where the key sits on a US keyboard, and what it types.
struct Usual {
    Key key;
    SDL_Scancode scancode;
    SDL_Keycode keycode;
};
constexpr Usual kUsual[] = {
    {Key::Z, SDL_SCANCODE_Z, SDLK_z},
    {Key::X, SDL_SCANCODE_X, SDLK_x},
    {Key::C, SDL_SCANCODE_C, SDLK_c},
    {Key::H, SDL_SCANCODE_H, SDLK_h},
    {Key::W, SDL_SCANCODE_W, SDLK_w},
    {Key::A, SDL_SCANCODE_A, SDLK_a},
    {Key::S, SDL_SCANCODE_S, SDLK_s},
    {Key::D, SDL_SCANCODE_D, SDLK_d},
    {Key::Up, SDL_SCANCODE_UP, SDLK_UP},
    {Key::Down, SDL_SCANCODE_DOWN, SDLK_DOWN},
    {Key::Left, SDL_SCANCODE_LEFT, SDLK_LEFT},
    {Key::Right, SDL_SCANCODE_RIGHT, SDLK_RIGHT},
    {Key::Escape, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE},
};

// The key that types the usual character on the layout in use; without a keyboard yet (no
// window), the US position.
int usualScancode(Key k) {
    for (const Usual& u : kUsual) {
        if (u.key != k) continue;
        // Asking SDL for the layout needs its video part running. On a French AZERTY keyboard, for
        // example, SDLK_z is found at SDL_SCANCODE_W; a character the layout lacks falls back to
        // the US position.
        SDL_Scancode typed =
            SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetScancodeFromKey(u.keycode) : SDL_SCANCODE_UNKNOWN;
        return int(typed != SDL_SCANCODE_UNKNOWN ? typed : u.scancode);
    }
    return 0;
}

bool fixedKey(int scancode) {
    switch (scancode) {
    case SDL_SCANCODE_F2:
    case SDL_SCANCODE_F4:
    case SDL_SCANCODE_F12:
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
    case SDL_SCANCODE_BACKSPACE:
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
        return true;
    default:
        return false;
    }
}

}  // namespace

Bindings defaultBindings() {
    Bindings b{};
    for (size_t i = 0; i < kActionCount; ++i) b[i] = usualScancode(kActions[i].key);
    return b;
}

std::string scancodeName(int scancode) {
    // The range check comes before the cast, so any int may be passed; rebind relies on the empty
    // result to refuse a scancode.
    if (scancode <= SDL_SCANCODE_UNKNOWN || scancode >= SDL_NUM_SCANCODES) return "";
    return SDL_GetScancodeName(SDL_Scancode(scancode));
}

int scancodeFromName(const std::string& name) {
    return name.empty() ? 0 : int(SDL_GetScancodeFromName(name.c_str()));
}

bool rebind(Bindings& bindings, size_t action, int scancode, std::string& why) {
    // An action out of range is refused without touching why.
    if (action >= kActionCount) return false;
    if (scancodeName(scancode).empty()) {
        why = "that key cannot be used";
        return false;
    }
    if (fixedKey(scancode)) {
        why = scancodeName(scancode) + " is kept for itself";
        return false;
    }
    // The action's own entry is passed over, so choosing the key it already holds succeeds.
    for (size_t i = 0; i < kActionCount; ++i)
        if (i != action && bindings[i] == scancode) {
            why = scancodeName(scancode) + " is taken by " + kActions[i].label;
            return false;
        }
    bindings[action] = scancode;
    return true;
}

}  // namespace qv
