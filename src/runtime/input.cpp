/*
 * Turns key and mouse changes that arrive at any time into states that hold still for a frame, and
 * maps keys to their script names. The setters touch raw state and tap flags; sample() moves these
 * into the values the game queries, so it must run once per frame.
 */
#include "input.hpp"

namespace qv {

namespace {
constexpr const char* kKeyNames[] = {
    "left", "right", "up",        "down", "z",  "x", "c", "h", "q",      "e",   "w",     "a", "s",
    "d",    "enter", "backspace", "f2",   "f4", "b", "f", "g", "i",      "j",   "k",     "l", "m",
    "n",    "o",     "p",         "r",    "t",  "u", "v", "y", "escape", "tab", "space",
};
// Checks the count only: the names must also follow the order of Key.
static_assert(sizeof(kKeyNames) / sizeof(kKeyNames[0]) == size_t(Key::Count));
}  // namespace

const char* keyName(Key k) {
    return k < Key::Count ? kKeyNames[size_t(k)] : "?";
}

// Exact, case-sensitive match; out is left alone when nothing matches.
bool keyFromName(const std::string& name, Key& out) {
    for (size_t i = 0; i < size_t(Key::Count); ++i)
        if (name == kKeyNames[i]) {
            out = Key(i);
            return true;
        }
    return false;
}

void Input::setKey(Key k, bool down) {
    size_t i = size_t(k);
    if (i >= N) return;
    // A repeated down for a key already held sets no new tap.
    if (down && !raw_[i]) tapDown_[i] = true;
    if (!down && raw_[i]) tapUp_[i] = true;
    raw_[i] = down;
}

void Input::setMouseButton(bool down) {
    mouseRaw_ = down;
}

void Input::sample() {
    // Must precede the next line, or no edge would ever show.
    before_ = now_;
    now_ = raw_;
    for (size_t i = 0; i < N; ++i) {
        // A key that went down (or up) between two samples and back again still shows the edge.
        pressedLatch_[i] = tapDown_[i] && !(now_[i] && !before_[i]);
        releasedLatch_[i] = tapUp_[i] && !(!now_[i] && before_[i]);
        tapDown_[i] = tapUp_[i] = false;
    }
    mouseBefore_ = mouseNow_;
    mouseNow_ = mouseRaw_;
}

}  // namespace qv
