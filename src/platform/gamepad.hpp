#pragma once
// Game controllers through SDL's controller mappings (its own database, and any the player adds in
// SDL_GAMECONTROLLERCONFIG), turned into the keys they stand for, so that the game, recording and
// replays see only keys: the D-pad and the left stick steer as the arrows, and the buttons of the pad's
// actions (padmap.hpp; A, B, Start, Y and X unless the player moved them) give their keys: Z
// (confirm), X (back, and half speed), Escape (the menu), C (skip) and H (heal). Controllers may come
// and go while the game runs; a key is held while any of them holds it.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/padmap.hpp"
#include "runtime/input.hpp"
#include "runtime/pad_labels.hpp"

union SDL_Event;
struct _SDL_GameController;

namespace qv {

// The stick presses a direction past half its travel and lets go below 3/8 of it, so a thumb
// resting near the edge of the dead zone does not chatter.
constexpr int kStickPress = 16384;
constexpr int kStickRelease = 12288;

// The labels a controller of SDL's type number `type` (SDL_GameControllerType) prints on its buttons.
PadLabels padLabels(int type, const std::string& name);

class Gamepads {
public:
    using KeySink = std::function<void(Key, bool down)>;
    // Starts SDL's controller subsystem; when it cannot, one line says so and there are no controllers.
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Takes a controller event (plugged in, pulled out, button, axis) and reports every key that
    // changes for the controllers together; false for any other event.
    bool handle(const SDL_Event& e, const KeySink& sink);
    // Lets go of every key: with the focus elsewhere the releases would not reach us.
    void releaseAll(const KeySink& sink);
    bool holds(Key k) const;
    static constexpr size_t kButtons = 21;  // SDL_CONTROLLER_BUTTON_MAX
    // Which buttons the pad's actions sit on. The keys they hold change silently.
    void setBindings(const PadBindings& bindings);
    // The controller used or plugged in last.
    PadLabels labels() const;

private:
    using Keys = std::array<bool, size_t(Key::Count)>;
    struct Pad {
        int instance = -1;
        _SDL_GameController* controller = nullptr;
        std::array<bool, kButtons> buttons{};  // held, by SDL's number
        Keys stick{};
    };
    std::optional<Key> buttonKey(int button) const;
    Keys combined() const;
    // Takes the keys the controllers hold now and reports those that changed.
    void update(const KeySink& sink);
    Pad* find(int instance);
    void add(int deviceIndex);
    void remove(int instance);
    void moveStick(Pad& pad, int axis, int value);

    bool started_ = false;
    PadBindings bindings_ = defaultPadBindings();
    std::vector<Pad> pads_;
    Keys held_{};      // combined(), kept up to date as the pads and bindings change
    int active_ = -1;  // instance id
};

}  // namespace qv
