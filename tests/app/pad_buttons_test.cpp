// The controller's buttons moved in the pause menu with the controller alone: a virtual one on the
// SDL window's event path, the menu reading what the window gives it, as the game loop does.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../content_fixture.hpp"
#include "../support/scratch.hpp"
#include "../support/virtual_pad.hpp"
#include "app/pause_layer.hpp"
#include "app/settings.hpp"
#include "platform/sdl_platform.hpp"

namespace quorvane::app {
namespace {

struct PadOnly : quorvane::testing::ContentFixture {
    qvtest::ScratchDir dir;
    std::unique_ptr<qv::SdlPlatform> window;
    SDL_Joystick* pad = nullptr;
    qv::Input in;

    void SetUp() override {
        ContentFixture::SetUp();
        std::string error;
        window = qvtest::openDummyWindow(error);
        ASSERT_TRUE(window) << error;
        pad = qvtest::plugInVirtualPad();
        ASSERT_TRUE(pad) << SDL_GetError();
    }
    void TearDown() override {
        if (pad) SDL_JoystickClose(pad);
        window.reset();
        ContentFixture::TearDown();
    }

    // One tick of the menu: the window's events, then the menu's step.
    void Tick(PauseLayer& layer) {
        qvtest::pollFrame(*window, in);
        layer.tick(in);
    }
    // A button pressed and let go, a tick each.
    void Press(PauseLayer& layer, SDL_GameControllerButton b) {
        SDL_JoystickSetVirtualButton(pad, b, 1);
        Tick(layer);
        SDL_JoystickSetVirtualButton(pad, b, 0);
        Tick(layer);
    }
};

TEST_F(PadOnly, TheButtonsAreMovedFromTheMenuWithThePadAndKept) {
    SettingsFile file(dir.path().string());
    PauseLayer layer(*game, window.get(), file, file.load());
    layer.apply(false);
    layer.open();
    Tick(layer);  // the controller plugged in
    using B = SDL_GameControllerButton;
    for (B b : {SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_DPAD_UP,
                SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_A})  // OPTIONS, CONTROLLER
        Press(layer, b);
    ASSERT_EQ(layer.menu().page(), PauseMenu::Page::Buttons);
    EXPECT_EQ(layer.menu().rows()[0].value, "A");

    Press(layer, SDL_CONTROLLER_BUTTON_A);  // CONFIRM: waiting for a button
    EXPECT_TRUE(layer.menu().choosingKey());
    EXPECT_EQ(layer.menu().rows()[0].value, "...");
    Press(layer, SDL_CONTROLLER_BUTTON_B);
    EXPECT_NE(layer.menu().note().find("B is taken by BACK"), std::string::npos) << layer.menu().note();
    Press(layer, SDL_CONTROLLER_BUTTON_A);
    Press(layer, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_NE(layer.menu().note().find("D-pad"), std::string::npos) << layer.menu().note();
    EXPECT_EQ(layer.settings().buttons, qv::defaultPadBindings()) << "nothing refused is taken";

    Press(layer, SDL_CONTROLLER_BUTTON_A);
    Press(layer, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    EXPECT_EQ(layer.menu().rows()[0].value, "LB");
    EXPECT_EQ(file.load().buttons[0], SDL_CONTROLLER_BUTTON_LEFTSHOULDER) << "saved at once";
    // A confirms no more; the shoulder does, here as everywhere.
    Press(layer, SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(layer.menu().choosingKey());
    Press(layer, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    EXPECT_TRUE(layer.menu().choosingKey());
    // A key while waiting (no controller at hand) leaves the button as it was.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_J;
    SDL_PushEvent(&key);
    Tick(layer);
    EXPECT_FALSE(layer.menu().choosingKey());
    EXPECT_EQ(layer.menu().note(), "no button chosen");
    EXPECT_EQ(layer.settings().buttons[0], SDL_CONTROLLER_BUTTON_LEFTSHOULDER);

    // RESET BUTTONS, and B goes back to the options.
    for (int i = 0; i < 5; ++i) Press(layer, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    Press(layer, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    EXPECT_EQ(file.load().buttons, qv::defaultPadBindings());
    Press(layer, SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(layer.menu().page(), PauseMenu::Page::Options);
    layer.close();
}

}  // namespace
}  // namespace quorvane::app
