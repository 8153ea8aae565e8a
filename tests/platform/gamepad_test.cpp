// A virtual controller on the SDL window's own event path: what the game and a recording see.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/gamepad.hpp"
#include "platform/sdl_platform.hpp"
#include "runtime/input.hpp"

namespace qv {
namespace {

class VirtualPad : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The dummy window never has the focus, and SDL keeps controllers quiet without it.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        std::string error;
        platform = SdlPlatform::open({1, false}, error);
        ASSERT_TRUE(platform) << error;
        platform->onInputEvent = [this](const InputEvent& e) { recorded.push_back(e); };
        plugIn();
    }
    void TearDown() override {
        if (joystick) SDL_JoystickClose(joystick);
        platform.reset();
    }

    void plugIn() {
        int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(device);
        ASSERT_TRUE(joystick) << SDL_GetError();
        poll();
    }
    void pullOut() {
        int index = -1;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == SDL_JoystickInstanceID(joystick)) index = i;
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
        poll();
    }
    // The window's events of one frame, then the frame's sample, as the game loop does it.
    void poll() {
        for (int i = 0; i < 2; ++i) platform->pollEvents(input);
        input.sample();
    }
    void button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joystick, b, down);
        poll();
    }
    void axis(SDL_GameControllerAxis a, int value) {
        SDL_JoystickSetVirtualAxis(joystick, a, Sint16(value));
        poll();
    }
    void keyboard(SDL_Keycode k, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(k);  // real key events carry where the key sits
        SDL_PushEvent(&e);
        poll();
    }
    std::vector<Key> held() const {
        std::vector<Key> keys;
        for (int k = 0; k < int(Key::Count); ++k)
            if (input.held(Key(k))) keys.push_back(Key(k));
        return keys;
    }

    std::unique_ptr<SdlPlatform> platform;
    SDL_Joystick* joystick = nullptr;
    Input input;
    std::vector<InputEvent> recorded;
};

TEST_F(VirtualPad, ButtonsAndTheDPadGiveTheKeysTheyStandFor) {
    struct Case {
        SDL_GameControllerButton button;
        Key key;
    };
    for (Case c :
         {Case{SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
          Case{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right}, Case{SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
          Case{SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down}, Case{SDL_CONTROLLER_BUTTON_A, Key::Z},
          Case{SDL_CONTROLLER_BUTTON_B, Key::X}, Case{SDL_CONTROLLER_BUTTON_START, Key::Escape}}) {
        SCOPED_TRACE(keyName(c.key));
        recorded.clear();
        button(c.button, true);
        EXPECT_EQ(held(), std::vector<Key>{c.key});
        EXPECT_TRUE(input.pressed(c.key));
        button(c.button, false);
        EXPECT_TRUE(held().empty());
        // The recording holds exactly the key going down and up, as if typed.
        ASSERT_EQ(recorded.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(recorded[i].kind, InputEvent::Kind::Key);
            EXPECT_EQ(recorded[i].key, c.key);
            EXPECT_EQ(recorded[i].down, i == 0);
        }
    }
    // Buttons the game has no use for give nothing.
    recorded.clear();
    button(SDL_CONTROLLER_BUTTON_Y, true);
    button(SDL_CONTROLLER_BUTTON_Y, false);
    EXPECT_TRUE(recorded.empty());
}

TEST_F(VirtualPad, TheLeftStickSteersPastItsDeadZone) {
    struct Case {
        SDL_GameControllerAxis axis;
        int value;
        std::vector<Key> keys;
    };
    for (Case c : {Case{SDL_CONTROLLER_AXIS_LEFTX, -32768, {Key::Left}},
                   Case{SDL_CONTROLLER_AXIS_LEFTX, 32767, {Key::Right}},
                   Case{SDL_CONTROLLER_AXIS_LEFTY, -32768, {Key::Up}},
                   Case{SDL_CONTROLLER_AXIS_LEFTY, 32767, {Key::Down}},
                   Case{SDL_CONTROLLER_AXIS_LEFTX, kStickPress - 1, {}},
                   Case{SDL_CONTROLLER_AXIS_LEFTX, -kStickPress, {Key::Left}},
                   Case{SDL_CONTROLLER_AXIS_RIGHTX, 32767, {}}}) {
        SCOPED_TRACE(std::to_string(c.axis) + " at " + std::to_string(c.value));
        axis(c.axis, c.value);
        EXPECT_EQ(held(), c.keys);
        axis(c.axis, 0);
        EXPECT_TRUE(held().empty());
    }
    // Held past the press point, it lets go only well inside it: no chatter at the edge.
    axis(SDL_CONTROLLER_AXIS_LEFTX, 20000);
    axis(SDL_CONTROLLER_AXIS_LEFTX, kStickRelease + 1);
    EXPECT_EQ(held(), std::vector<Key>{Key::Right});
    axis(SDL_CONTROLLER_AXIS_LEFTX, kStickRelease);
    EXPECT_TRUE(held().empty());
    // A diagonal holds both directions; the D-pad keeps its key while the stick lets go.
    axis(SDL_CONTROLLER_AXIS_LEFTX, 23170);
    axis(SDL_CONTROLLER_AXIS_LEFTY, -23170);
    EXPECT_EQ(held(), (std::vector<Key>{Key::Right, Key::Up}));
    button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_EQ(held(), std::vector<Key>{Key::Up});
}

TEST_F(VirtualPad, AKeyHeldOnBothGoesUpWhenTheLastLetsGo) {
    keyboard(SDLK_z, true);
    button(SDL_CONTROLLER_BUTTON_A, true);
    keyboard(SDLK_z, false);
    EXPECT_TRUE(input.held(Key::Z));
    button(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_FALSE(input.held(Key::Z));
    button(SDL_CONTROLLER_BUTTON_B, true);
    keyboard(SDLK_x, true);
    button(SDL_CONTROLLER_BUTTON_B, false);
    EXPECT_TRUE(input.held(Key::X));
    keyboard(SDLK_x, false);
    EXPECT_FALSE(input.held(Key::X));
    // One down and one up each: the recording does not see the overlap.
    int downs = 0, ups = 0;
    for (const InputEvent& e : recorded) (e.down ? downs : ups) += 1;
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);
}

TEST_F(VirtualPad, PluggingInAndPullingOutWhileTheGameRuns) {
    EXPECT_FALSE(platform->gamepad().name.empty());
    button(SDL_CONTROLLER_BUTTON_A, true);
    button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    ASSERT_EQ(held(), (std::vector<Key>{Key::Left, Key::Z}));
    // Pulled out with buttons down: the keys go up, nothing is left held.
    pullOut();
    EXPECT_TRUE(held().empty());
    EXPECT_EQ(platform->gamepad().name, "");
    // A controller plugged in later works at once.
    plugIn();
    EXPECT_FALSE(platform->gamepad().name.empty());
    button(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_EQ(held(), std::vector<Key>{Key::X});
}

TEST(PadLabels, TheButtonsAreCalledAsTheControllerPrintsThem) {
    struct Case {
        int type;
        const char *confirm, *back, *menu;
    };
    for (Case c : {Case{SDL_CONTROLLER_TYPE_XBOX360, "A", "B", "Start"},
                   Case{SDL_CONTROLLER_TYPE_XBOXONE, "A", "B", "Menu"},
                   Case{SDL_CONTROLLER_TYPE_PS3, "Cross", "Circle", "Start"},
                   Case{SDL_CONTROLLER_TYPE_PS4, "Cross", "Circle", "Options"},
                   Case{SDL_CONTROLLER_TYPE_PS5, "Cross", "Circle", "Options"},
                   Case{SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO, "A", "B", "+"},
                   Case{SDL_CONTROLLER_TYPE_UNKNOWN, "A", "B", "Start"}}) {
        PadLabels l = padLabels(c.type, "Pad");
        EXPECT_EQ(l.name, "Pad");
        EXPECT_EQ(l.confirm, c.confirm) << c.type;
        EXPECT_EQ(l.back, c.back) << c.type;
        EXPECT_EQ(l.menu, c.menu) << c.type;
    }
}

}  // namespace
}  // namespace qv
