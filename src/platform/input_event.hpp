#pragma once
// One change of the raw input, as a platform sees it arrive or a script replays it. The SDL window
// reports these to a listener so that a run can be recorded; scripts apply them the same way.
#include "runtime/input.hpp"

namespace qv {

struct InputEvent {
    enum class Kind { Key, MouseMove, MouseButton } kind = Kind::Key;
    Key key = Key::Z;     // Kind::Key
    bool down = false;    // Kind::Key and Kind::MouseButton
    double x = 0, y = 0;  // Kind::MouseMove, in port pixels

    static InputEvent keyEvent(Key k, bool isDown) { return {Kind::Key, k, isDown, 0, 0}; }
    static InputEvent mouseMove(double px, double py) { return {Kind::MouseMove, Key::Z, false, px, py}; }
    static InputEvent mouseButton(bool isDown) { return {Kind::MouseButton, Key::Z, isDown, 0, 0}; }
};

inline void applyInputEvent(const InputEvent& e, Input& input) {
    switch (e.kind) {
    case InputEvent::Kind::Key:
        input.setKey(e.key, e.down);
        break;
    case InputEvent::Kind::MouseMove:
        input.setMouse(e.x, e.y);
        break;
    case InputEvent::Kind::MouseButton:
        input.setMouseButton(e.down);
        break;
    }
}

}  // namespace qv
