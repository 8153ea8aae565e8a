#pragma once
// A virtual game controller on the SDL window's own event path, for the tests that drive the
// window's controller handling through SDL itself.
#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/sdl_platform.hpp"
#include "runtime/input.hpp"

namespace qvtest {

// The window on SDL's dummy video driver. That window never has the focus, and SDL keeps
// controllers quiet without it unless told otherwise.
inline std::unique_ptr<qv::SdlPlatform> openDummyWindow(std::string& error) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    return qv::SdlPlatform::open({1, false}, error);
}

// Plugs in a virtual controller with every axis and button; null when SDL cannot (SDL_GetError
// says why).
inline SDL_Joystick* plugInVirtualPad() {
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    return device < 0 ? nullptr : SDL_JoystickOpen(device);
}

// The window's events of one frame, then the frame's sample, as the game loop does it.
inline void pollFrame(qv::SdlPlatform& window, qv::Input& input) {
    for (int i = 0; i < 2; ++i) window.pollEvents(input);
    input.sample();
}

}  // namespace qvtest
