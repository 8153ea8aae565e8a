#pragma once
// Keyboard and mouse as the game sees them: sampled once per frame.
#include <array>
#include <string>

namespace qv {

enum class Key {
    Left,
    Right,
    Up,
    Down,
    Z,
    X,
    C,
    H,
    Q,
    E,
    W,
    A,
    S,
    D,
    Enter,
    Backspace,
    F2,
    F4,
    // the remaining letters, so any chord or script can name them
    B,
    F,
    G,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    R,
    T,
    U,
    V,
    Y,
    // the menu key (the gamepad's Start gives it too), and the replay viewer's fast-forward and pause
    Escape,
    Tab,
    Space,
    Count
};

// Script name of a key ("left", "z", "f2" ...); nullptr-safe lookup the other way.
const char* keyName(Key k);
bool keyFromName(const std::string& name, Key& out);

class Input {
public:
    // Platform side: raw state changes as they arrive between frames.
    void setKey(Key k, bool down);
    void setMouse(double windowX, double windowY) {
        mouseX_ = windowX;
        mouseY_ = windowY;
    }
    void setMouseButton(bool down);
    // Called once at the start of every frame: turns the raw state into this frame's edges.
    void sample();

    bool held(Key k) const { return now_[size_t(k)]; }
    bool pressed(Key k) const { return (now_[size_t(k)] && !before_[size_t(k)]) || pressedLatch_[size_t(k)]; }
    bool released(Key k) const {
        return (!now_[size_t(k)] && before_[size_t(k)]) || releasedLatch_[size_t(k)];
    }
    // Mouse in port pixels (0..640, 0..480); the view turns it into room coordinates.
    double mousePortX() const { return mouseX_; }
    double mousePortY() const { return mouseY_; }
    bool mouseHeld() const { return mouseNow_; }
    bool mousePressed() const { return mouseNow_ && !mouseBefore_; }

private:
    static constexpr size_t N = size_t(Key::Count);
    std::array<bool, N> raw_{}, now_{}, before_{};
    // a tap that went down and up between two frames still counts as pressed (and released)
    std::array<bool, N> tapDown_{}, tapUp_{}, pressedLatch_{}, releasedLatch_{};
    bool mouseRaw_ = false, mouseNow_ = false, mouseBefore_ = false;
    double mouseX_ = 0, mouseY_ = 0;
};

}  // namespace qv
