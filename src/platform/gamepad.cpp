/*
 * Turns the events of all connected controllers into one shared set of held keys. handle records
 * the raw buttons and stick directions of one pad, then update combines all pads and tells the
 * sink only what changed. A key held on two pads thus goes up only when both let go. Pads keep
 * buttons rather than keys, so new bindings can be applied to what is already held. active_
 * follows the pad last used or plugged in and decides whose labels are given.
 */
#include "platform/gamepad.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace qv {

namespace {

// One half of a stick axis: held past the press threshold, let go inside the release one.
void stickHalf(bool& held, int along) {
    // Between the two thresholds held keeps its value: pushed to 17000 it is set, back at 14000 it
    // stays set, and at 12000 it clears.
    if (along >= kStickPress) held = true;
    if (along <= kStickRelease) held = false;
}

}  // namespace

PadLabels padLabels(int type, const std::string& name) {
    PadLabels l;
    l.name = name;
    // By SDL's numbers: A B X Y, Back Guide Start, the sticks, the shoulders, the D-pad, then the
    // extra buttons some controllers have.
    l.buttons = {"A",           "B",       "X",        "Y",        "Back",     "Guide",      "Start",
                 "L stick",     "R stick", "LB",       "RB",       "D-pad up", "D-pad down", "D-pad left",
                 "D-pad right", "Misc",    "Paddle 1", "Paddle 2", "Paddle 3", "Paddle 4",   "Touchpad"};
    // The table is indexed by SDL's button numbers, so an SDL with another count must fail to
    // compile rather than run with missing labels.
    static_assert(SDL_CONTROLLER_BUTTON_MAX == 21 && Gamepads::kButtons == 21, "a label for every button");
    // Overwrites only the buttons listed; the others, such as the D-pad, keep the label from the
    // table.
    auto set = [&](std::initializer_list<std::pair<SDL_GameControllerButton, const char*>> labels) {
        for (const auto& [button, label] : labels) l.buttons[size_t(button)] = label;
    };
    const auto playStation = {
        std::pair{SDL_CONTROLLER_BUTTON_A, "Cross"}, {SDL_CONTROLLER_BUTTON_B, "Circle"},
        {SDL_CONTROLLER_BUTTON_X, "Square"},         {SDL_CONTROLLER_BUTTON_Y, "Triangle"},
        {SDL_CONTROLLER_BUTTON_GUIDE, "PS"},         {SDL_CONTROLLER_BUTTON_LEFTSTICK, "L3"},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "R3"},    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "L1"},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "R1"}};
    switch (type) {
    case SDL_CONTROLLER_TYPE_PS3:
        set(playStation);
        set({{SDL_CONTROLLER_BUTTON_BACK, "Select"}});
        break;
    case SDL_CONTROLLER_TYPE_PS4:
        set(playStation);
        set({{SDL_CONTROLLER_BUTTON_BACK, "Share"}, {SDL_CONTROLLER_BUTTON_START, "Options"}});
        break;
    case SDL_CONTROLLER_TYPE_PS5:
        set(playStation);
        set({{SDL_CONTROLLER_BUTTON_BACK, "Create"},
             {SDL_CONTROLLER_BUTTON_START, "Options"},
             {SDL_CONTROLLER_BUTTON_MISC1, "Mute"}});
        break;
    // SDL names these buttons by what is printed on them, so A and B keep their letters.
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
        set({{SDL_CONTROLLER_BUTTON_BACK, "-"},
             {SDL_CONTROLLER_BUTTON_GUIDE, "Home"},
             {SDL_CONTROLLER_BUTTON_START, "+"},
             {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "L"},
             {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "R"},
             {SDL_CONTROLLER_BUTTON_MISC1, "Capture"}});
        break;
    case SDL_CONTROLLER_TYPE_XBOXONE:
    case SDL_CONTROLLER_TYPE_AMAZON_LUNA:
    case SDL_CONTROLLER_TYPE_GOOGLE_STADIA:
        set({{SDL_CONTROLLER_BUTTON_BACK, "View"}, {SDL_CONTROLLER_BUTTON_START, "Menu"}});
        break;
    // Any other type keeps the table's labels unchanged.
    default:
        break;
    }
    return l;
}

Gamepads::Gamepads() {
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) std::fprintf(stderr, "quorvane: no game controllers (%s)\n", SDL_GetError());
    // Controllers present at the start arrive as "added" events too.
}

Gamepads::~Gamepads() {
    // The controllers are closed while the subsystem still runs, and it is shut down only if the
    // constructor managed to start it.
    for (Pad& p : pads_) SDL_GameControllerClose(p.controller);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::optional<Key> Gamepads::buttonKey(int button) const {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return Key::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return Key::Down;
    default:
        // The D-pad is settled above, so a binding cannot take it over. If two actions share a
        // button, the first in order wins; a button without an action gives no key.
        for (size_t i = 0; i < kPadActionCount; ++i)
            if (bindings_[i] == button) return kActions[i].key;
        return std::nullopt;
    }
}

Gamepads::Keys Gamepads::combined() const {
    Keys all{};
    for (const Pad& p : pads_) {
        for (size_t k = 0; k < all.size(); ++k) all[k] = all[k] || p.stick[k];
        // Keys are only ever added here, so the stick and the D-pad can hold the same arrow and
        // letting go of one does not release it.
        for (size_t b = 0; b < p.buttons.size(); ++b)
            if (auto key = buttonKey(int(b)); key && p.buttons[b]) all[size_t(*key)] = true;
    }
    return all;
}

void Gamepads::update(const KeySink& sink) {
    const Keys before = held_;
    // Replaced before the sink is called, so a sink that asks holds() already sees the new state.
    held_ = combined();
    for (size_t k = 0; k < held_.size(); ++k)
        if (held_[k] != before[k]) sink(Key(k), held_[k]);
}

bool Gamepads::holds(Key k) const {
    return held_[size_t(k)];
}

void Gamepads::setBindings(const PadBindings& bindings) {
    bindings_ = bindings;
    // Recomputed without a report, so the next update does not take a button that was already down
    // for a new press under its new key.
    held_ = combined();
}

// The pointer goes into pads_ and is good only until a pad is added or removed.
Gamepads::Pad* Gamepads::find(int instance) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.instance == instance; });
    return it == pads_.end() ? nullptr : &*it;
}

void Gamepads::add(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    int instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A controller that is already open is not opened again, so each has one entry and one close.
    if (find(instance)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        std::fprintf(stderr, "quorvane: cannot use the game controller '%s' (%s)\n",
                     SDL_GameControllerNameForIndex(deviceIndex), SDL_GetError());
        return;
    }
    pads_.push_back({instance, c, {}, {}});
    active_ = instance;
}

void Gamepads::remove(int instance) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.instance == instance; });
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->controller);
    pads_.erase(it);
    // With the active pad gone, the most recently added of the rest takes over, or -1 when none is
    // left. Keys that only the removed pad held are reported as released by the update in handle.
    if (active_ == instance) active_ = pads_.empty() ? -1 : pads_.back().instance;
}

void Gamepads::moveStick(Pad& pad, int axis, int value) {
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        // Negating the value lets both halves use the same positive thresholds. At -20000 Left
        // gets 20000 and is held, while Right gets -20000 and lets go, so opposite directions are
        // never held together by one stick.
        stickHalf(pad.stick[size_t(Key::Left)], -value);
        stickHalf(pad.stick[size_t(Key::Right)], value);
    } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
        stickHalf(pad.stick[size_t(Key::Up)], -value);
        stickHalf(pad.stick[size_t(Key::Down)], value);
    }
}

bool Gamepads::handle(const SDL_Event& e, const KeySink& sink) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // SDL sends a device index in this event but an instance id in the removal event, hence
        // the different parameters of add and remove.
        add(e.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        remove(e.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // Events for a pad that is not open, or for a button number beyond the array, change
        // nothing.
        if (Pad* p = find(e.cbutton.which); p && e.cbutton.button < p->buttons.size()) {
            active_ = p->instance;
            p->buttons[e.cbutton.button] = e.type == SDL_CONTROLLERBUTTONDOWN;
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (Pad* p = find(e.caxis.which)) {
            // Any axis counts as use, even one that moveStick ignores.
            active_ = p->instance;
            moveStick(*p, e.caxis.axis, e.caxis.value);
        }
        break;
    default:
        return false;
    }
    update(sink);
    return true;
}

void Gamepads::releaseAll(const KeySink& sink) {
    // The pads' own state is cleared, not just held_, or the next event would bring the keys back.
    // A button still down counts again only after a new press.
    for (Pad& p : pads_) {
        p.buttons = {};
        p.stick = {};
    }
    update(sink);
}

PadLabels Gamepads::labels() const {
    for (const Pad& p : pads_)
        if (p.instance == active_) {
            const char* name = SDL_GameControllerName(p.controller);
            return padLabels(SDL_GameControllerGetType(p.controller), name ? name : "Game controller");
        }
    // Reached when no pad is open: active_ is then -1 and matches none.
    return {};
}

}  // namespace qv
