#pragma once
// Watching a replay in the window. The window's keys drive the viewer and never reach the game,
// whose input all comes from the replay: hold Tab (or X: a controller's B) for kFastSteps logic
// steps a shown frame, Space (or Z: A) pauses and resumes, F4 switches full screen, Esc (Start) or
// closing the window stops. The frames before
// the replay's watch frame run as fast as they can without being shown. The sound is silent while
// it cannot keep up (ahead, fast, paused). A mark in the top-right corner shows fast-forward (two
// arrows) and pause (two bars); it is drawn on a copy of the frame, never into the game.
#include <functional>

#include "runtime/input.hpp"
#include "runtime/platform.hpp"

namespace quorvane::app {

constexpr int kFastSteps = 8;
constexpr int kAheadSteps = 300;  // a shown frame's worth of running ahead to the watch frame

class ReplayWindow : public qv::Platform {
public:
    ReplayWindow(qv::Platform& window, long watchFrom) : window_(window), watch_(watchFrom) {}
    std::function<void(bool)> quiet;

    bool pollEvents(qv::Input& gameInput) override;
    void present(const qv::Image& frame) override;
    int waitForNextFrame() override;
    void attachMixer(qv::Mixer& mixer) override { window_.attachMixer(mixer); }
    void setCaption(const std::string& caption) override { window_.setCaption(caption); }
    std::string caption() const override { return window_.caption(); }
    void setFullscreen(bool on) override { window_.setFullscreen(on); }
    bool fullscreen() const override { return window_.fullscreen(); }
    void setWindowPosition(int x, int y) override { window_.setWindowPosition(x, y); }
    void windowPosition(int& x, int& y) const override { window_.windowPosition(x, y); }
    void setScale(int s) override { window_.setScale(s); }
    int scale() const override { return window_.scale(); }
    bool headless() const override { return window_.headless(); }
    int measuredFps() const override { return window_.measuredFps(); }
    qv::PadLabels gamepad() const override { return window_.gamepad(); }

private:
    void setQuiet(bool on);
    // Shows the frame, with the mark while fast or paused.
    void show(const qv::Image& frame);

    qv::Platform& window_;
    qv::Input keys_;  // the viewer's own
    long watch_;
    long stepped_ = 0;  // frames the game has played
    int hidden_ = 0;    // presents of this batch not shown
    const qv::Image* last_ = nullptr;
    qv::Image marked_;
    bool open_ = true, paused_ = false, fast_ = false, quiet_ = false;
};

}  // namespace quorvane::app
