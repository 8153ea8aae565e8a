#include "app/replay_window.hpp"

#include <algorithm>
#include <cstdlib>

namespace quorvane::app {

using qv::Key;

namespace {

// The mark's box on the port, and whether a point of it is inside the two bars or the two arrows.
constexpr int kMarkX = 596, kMarkY = 12, kMarkW = 32, kMarkH = 24;

bool inMark(bool paused, int x, int y) {
    if (x < 0 || y < 0 || x >= kMarkW || y >= kMarkH) return false;
    if (paused) return (x >= 6 && x < 14) || (x >= 18 && x < 26);
    // Each arrow narrows from its full height on the left to a point on the right.
    int along = x % 16, half = kMarkH / 2, reach = half - along * half / 14;
    return along < 14 && std::abs(y - half) < reach;
}

void drawMark(qv::Image& image, bool paused) {
    for (int y = -1; y <= kMarkH; ++y)
        for (int x = -1; x <= kMarkW; ++x) {
            int px = kMarkX + x, py = kMarkY + y;
            if (px < 0 || py < 0 || px >= image.w || py >= image.h) continue;
            bool edge = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) edge = edge || inMark(paused, x + dx, y + dy);
            if (inMark(paused, x, y))
                image.at(px, py) = {255, 255, 255, 255};
            else if (edge)
                image.at(px, py) = {0, 0, 0, 255};
        }
}

}  // namespace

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
    show(frame);
}

void ReplayWindow::show(const qv::Image& frame) {
    if (!fast_ && !paused_) return window_.present(frame);
    marked_ = frame;
    drawMark(marked_, paused_);
    window_.present(marked_);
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
        if (keys_.pressed(Key::Space) || keys_.pressed(Key::Z)) paused_ = !paused_;
        if (keys_.pressed(Key::F4)) window_.setFullscreen(!window_.fullscreen());
        const bool ahead = stepped_ + 1 < watch_;
        fast_ = keys_.held(Key::Tab) || keys_.held(Key::X);
        setQuiet(ahead || fast_ || paused_);
        if (!open_) return 1;  // that step's poll ends the run
        if (ahead) {
            hidden_ = int(std::min<long>(watch_ - 1 - stepped_, kAheadSteps));
            return hidden_;
        }
        if (!paused_) {
            const int steps = due * (fast_ ? kFastSteps : 1);
            hidden_ = steps - due;  // the window shows the last of its own `due`
            return steps;
        }
        // Paused: the last frame stays up, and the window keeps answering.
        if (last_) show(*last_);
    }
}

}  // namespace quorvane::app
