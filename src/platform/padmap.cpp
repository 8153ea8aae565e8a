/*
 * Keeps the controller's counterpart of the key bindings: default buttons, conversion between
 * button numbers and SDL's names, and a checked move of an action to another button. A refused
 * move leaves the bindings as they were.
 */
#include "platform/padmap.hpp"

#include <SDL.h>

#include "platform/gamepad.hpp"

namespace qv {

PadBindings defaultPadBindings() {
    // The order must follow kActions: confirm, back, menu, skip, heal.
    return {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_START,
            SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_X};
}

std::string buttonId(int button) {
    if (button <= SDL_CONTROLLER_BUTTON_INVALID || button >= SDL_CONTROLLER_BUTTON_MAX) return "";
    const char* id = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(button));
    // A null name must not reach the std::string constructor, so it becomes empty.
    return id ? id : "";
}

int buttonFromId(const std::string& id) {
    return id.empty() ? -1 : int(SDL_GameControllerGetButtonFromString(id.c_str()));
}

PadLabels plainPadLabels() {
    return padLabels(SDL_CONTROLLER_TYPE_UNKNOWN, "");
}

bool rebindButton(PadBindings& bindings, size_t action, int button, const PadLabels& labels,
                  std::string& why) {
    if (action >= kPadActionCount) return false;
    if (buttonId(button).empty()) {
        why = "that button cannot be used";
        return false;
    }
    // The range test works because SDL numbers the four D-pad buttons in a row, from up to right.
    if (button >= SDL_CONTROLLER_BUTTON_DPAD_UP && button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT) {
        why = "the D-pad is kept for steering";
        return false;
    }
    for (size_t i = 0; i < kPadActionCount; ++i)
        if (i != action && bindings[i] == button) {
            why = labels.button(button) + " is taken by " + kActions[i].label;
            return false;
        }
    bindings[action] = button;
    return true;
}

}  // namespace qv
