#include "app/replay_window.hpp"

#include <algorithm>

namespace quorvane::app {

using qv::Key;

bool ReplayWindow::pollEvents(qv::Input&) {
    open_ = window_.pollEvents(keys_) && open_;
    return open_;
}

void ReplayWindow::present(const qv::Image& frame) {
    ++stepped_;
    last_ = &frame;
    if (hidden_ > 0) {
        --hidden_;
        return;
    }
    window_.present(frame);
}

void ReplayWindow::setQuiet(bool on) {
    if (on == quiet_) return;
    quiet_ = on;
    if (quiet) quiet(on);
}

int ReplayWindow::waitForNextFrame() {
    for (;;) {
        const int due = window_.waitForNextFrame();
        open_ = window_.pollEvents(keys_) && open_;
        keys_.sample();
        if (keys_.pressed(Key::Escape)) open_ = false;
        if (keys_.pressed(Key::Space)) paused_ = !paused_;
        if (keys_.pressed(Key::F4)) window_.setFullscreen(!window_.fullscreen());
        const bool ahead = stepped_ + 1 < watch_, fast = keys_.held(Key::Tab);
        setQuiet(ahead || fast || paused_);
        if (!open_) return 1;  // that step's poll ends the run
        if (ahead) {
            hidden_ = int(std::min<long>(watch_ - 1 - stepped_, kAheadSteps));
            return hidden_;
        }
        if (!paused_) {
            const int steps = due * (fast ? kFastSteps : 1);
            hidden_ = steps - due;  // the window shows the last of its own `due`
            return steps;
        }
        // Paused: the last frame stays up, and the window keeps answering.
        if (last_) window_.present(*last_);
    }
}

}  // namespace quorvane::app
