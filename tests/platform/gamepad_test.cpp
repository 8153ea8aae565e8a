// A virtual controller on the SDL window's own event path: what the game and a recording see.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/virtual_pad.hpp"
#include "platform/gamepad.hpp"
#include "platform/padmap.hpp"
#include "platform/sdl_platform.hpp"
#include "runtime/input.hpp"

namespace qv {
namespace {

// Feeds a virtual SDL controller and made-up keyboard events through the platform and checks which
// game keys come out. Each helper changes the device and then polls one frame, so its effect can
// be read right after the call. The result is seen twice: input tells what is held now, and
// recorded collects the key events that a recording would get. A key may have several sources at
// once, and it counts as one press until the last of them lets go.
class VirtualPad : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        platform = qvtest::openDummyWindow(error);
        ASSERT_TRUE(platform) << error;
        platform->onInputEvent = [this](const InputEvent& e) { recorded.push_back(e); };
        plugIn();
    }
    // The handle is given back before the platform goes; after pullOut() it is null and skipped.
    void TearDown() override {
        if (joystick) SDL_JoystickClose(joystick);
        platform.reset();
    }

    void plugIn() {
        joystick = qvtest::plugInVirtualPad();
        ASSERT_TRUE(joystick) << SDL_GetError();
        poll();
    }
    // Detaching wants the device index, which shifts as controllers come and go, so it is found
    // through the instance id. That id has to be read before the handle is closed. If nothing
    // matches, the index stays -1 and the detach fails the assertion.
    void pullOut() {
        int index = -1;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == SDL_JoystickInstanceID(joystick)) index = i;
        SDL_JoystickClose(joystick);
        // Keeps TearDown from closing the same handle twice.
        joystick = nullptr;
        ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
        poll();
    }
    void poll() { qvtest::pollFrame(*platform, input); }
    // SDL applies a virtual button only at its next joystick update, so without the poll nothing
    // would have changed yet.
    void button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joystick, b, down);
        poll();
    }
    // The value must fit 16 bits, -32768 to 32767; the cast would wrap anything beyond.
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
    // Lists keys in the order of the Key enum, not in the order they were pressed; expected lists
    // with two keys must follow that order.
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
          Case{SDL_CONTROLLER_BUTTON_B, Key::X}, Case{SDL_CONTROLLER_BUTTON_START, Key::Escape},
          Case{SDL_CONTROLLER_BUTTON_Y, Key::C}, Case{SDL_CONTROLLER_BUTTON_X, Key::H}}) {
        SCOPED_TRACE(keyName(c.key));
        // Leaves only this button's two events to be counted below.
        recorded.clear();
        button(c.button, true);
        // Compares the whole list, so a button that also gave a second key would fail.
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
    // The left shoulder is bound to no action by default, so neither its press nor its release may
    // reach the recording.
    button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false);
    EXPECT_TRUE(recorded.empty());
}

TEST_F(VirtualPad, MovedButtonsGiveTheirActionsKeysAndAChosenButtonReachesOnlyTheChooser) {
    // Starts from the defaults and changes two entries by their action index; the other actions
    // keep their buttons.
    PadBindings moved = defaultPadBindings();
    moved[0] = SDL_CONTROLLER_BUTTON_LEFTSHOULDER;  // confirm
    moved[3] = SDL_CONTROLLER_BUTTON_A;             // skip
    platform->setPadBindings(moved);
    button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    EXPECT_EQ(held(), std::vector<Key>{Key::Z});
    button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false);
    // A gave Z before; now that it is bound to entry 3 it must give C and no longer Z.
    button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(held(), std::vector<Key>{Key::C});
    button(SDL_CONTROLLER_BUTTON_A, false);
    // The D-pad steers whatever the buttons do.
    button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    EXPECT_EQ(held(), std::vector<Key>{Key::Down});
    button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);

    recorded.clear();
    int chosen = -1;
    // While this is set, the next button goes to it instead of the game. The platform clears it
    // after one button, so a further capture needs it set again.
    platform->onButtonCapture = [&](int b) { chosen = b; };
    button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    EXPECT_EQ(chosen, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_FALSE(platform->onButtonCapture) << "one button, then the game's again";
    // The release of the captured button must stay out of the recording too, or a key would go up
    // that never went down.
    button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);
    EXPECT_TRUE(recorded.empty());
    // Shows that the buttons reach the game again, and that B kept its action.
    button(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_EQ(held(), std::vector<Key>{Key::X});
}

TEST(PadBindings, AButtonAnotherActionHoldsOrTheDPadIsRefused) {
    PadBindings b = defaultPadBindings();
    const PadBindings before = b;
    const PadLabels ps = padLabels(SDL_CONTROLLER_TYPE_PS4, "Pad");
    std::string why;
    // Circle is what B is called on this controller, so the reason names the button as the player
    // sees it, along with the action that holds it.
    EXPECT_FALSE(rebindButton(b, 0, SDL_CONTROLLER_BUTTON_B, ps, why));
    EXPECT_EQ(why, "Circle is taken by BACK / SLOW");
    EXPECT_FALSE(rebindButton(b, 4, SDL_CONTROLLER_BUTTON_DPAD_UP, ps, why));
    EXPECT_NE(why.find("D-pad"), std::string::npos) << why;
    // BUTTON_MAX is one past the last real button and stands for an index out of range.
    EXPECT_FALSE(rebindButton(b, 4, SDL_CONTROLLER_BUTTON_MAX, ps, why));
    EXPECT_FALSE(rebindButton(b, kPadActionCount, SDL_CONTROLLER_BUTTON_BACK, ps, why)) << "no such action";
    // Four refusals in a row must have left the bindings untouched.
    EXPECT_EQ(b, before);
    EXPECT_TRUE(rebindButton(b, 4, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, ps, why));
    EXPECT_EQ(b[4], SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    // Action 0 already has A: a button counts as taken only when another action holds it.
    EXPECT_TRUE(rebindButton(b, 0, SDL_CONTROLLER_BUTTON_A, ps, why)) << "its own button keeps it";
    // Saved by SDL's names, and read back from them.
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button)
        EXPECT_EQ(buttonFromId(buttonId(button)), button) << buttonId(button);
    EXPECT_EQ(buttonId(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), "leftshoulder");
    // An unknown name gives -1, which is no button, so a damaged setting can be told apart from a
    // real one.
    EXPECT_EQ(buttonFromId("nosuchbutton"), -1);
    EXPECT_EQ(buttonFromId(""), -1);
}

TEST_F(VirtualPad, TheLeftStickSteersPastItsDeadZone) {
    struct Case {
        SDL_GameControllerAxis axis;
        int value;
        std::vector<Key> keys;
    };
    // The press point itself counts: one below kStickPress gives nothing, exactly kStickPress
    // steers. On SDL's vertical axis negative is up. -32768 is worth trying because its positive
    // counterpart does not fit 16 bits. The right stick steers nothing.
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
    // Below the press point but one above the release point, the key stays down; at kStickRelease
    // itself it goes up.
    axis(SDL_CONTROLLER_AXIS_LEFTX, kStickRelease + 1);
    EXPECT_EQ(held(), std::vector<Key>{Key::Right});
    axis(SDL_CONTROLLER_AXIS_LEFTX, kStickRelease);
    EXPECT_TRUE(held().empty());
    // A diagonal holds both directions; the D-pad keeps its key while the stick lets go.
    axis(SDL_CONTROLLER_AXIS_LEFTX, 23170);
    // 23170 is 32767 divided by the square root of 2, what each axis shows on a round stick pushed
    // fully to a corner.
    axis(SDL_CONTROLLER_AXIS_LEFTY, -23170);
    EXPECT_EQ(held(), (std::vector<Key>{Key::Right, Key::Up}));
    // Up is now held by both stick and D-pad, so centring the stick takes away one source and
    // leaves the key down.
    button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_EQ(held(), std::vector<Key>{Key::Up});
}

// Tried both ways round: Z goes down on the keyboard first and X on the pad first, and in each
// case the first source lets go while the second still holds.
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
    // Four presses and four releases were made on the devices; merged by key they become two of
    // each.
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
        const char *a, *b, *start, *y, *leftShoulder;
    };
    // The names follow the controller type: the same start button is Start, Menu, Options or +. An
    // unknown type gets the same names as the Xbox 360 one.
    for (Case c : {Case{SDL_CONTROLLER_TYPE_XBOX360, "A", "B", "Start", "Y", "LB"},
                   Case{SDL_CONTROLLER_TYPE_XBOXONE, "A", "B", "Menu", "Y", "LB"},
                   Case{SDL_CONTROLLER_TYPE_PS3, "Cross", "Circle", "Start", "Triangle", "L1"},
                   Case{SDL_CONTROLLER_TYPE_PS4, "Cross", "Circle", "Options", "Triangle", "L1"},
                   Case{SDL_CONTROLLER_TYPE_PS5, "Cross", "Circle", "Options", "Triangle", "L1"},
                   Case{SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO, "A", "B", "+", "Y", "L"},
                   Case{SDL_CONTROLLER_TYPE_UNKNOWN, "A", "B", "Start", "Y", "LB"}}) {
        PadLabels l = padLabels(c.type, "Pad");
        EXPECT_EQ(l.name, "Pad");
        EXPECT_EQ(l.button(SDL_CONTROLLER_BUTTON_A), c.a) << c.type;
        EXPECT_EQ(l.button(SDL_CONTROLLER_BUTTON_B), c.b) << c.type;
        EXPECT_EQ(l.button(SDL_CONTROLLER_BUTTON_START), c.start) << c.type;
        EXPECT_EQ(l.button(SDL_CONTROLLER_BUTTON_Y), c.y) << c.type;
        EXPECT_EQ(l.button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), c.leftShoulder) << c.type;
        // One label for each SDL button, so any valid button number can be looked up.
        EXPECT_EQ(l.buttons.size(), size_t(SDL_CONTROLLER_BUTTON_MAX));
    }
    // A number outside the list gives a question mark instead of reading past it; -1 is also what
    // buttonFromId returns for an unknown name.
    EXPECT_EQ(padLabels(SDL_CONTROLLER_TYPE_PS4, "").button(-1), "?");
}

}  // namespace
}  // namespace qv
