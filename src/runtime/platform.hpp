#pragma once
// What the run time needs from the machine: implemented by the SDL window and by the headless platform.
#include <string>

#include "image.hpp"
#include "pad_labels.hpp"

namespace qv {

class Input;
class Mixer;

class Platform {
public:
    virtual ~Platform() = default;
    // Moves pending window and input events into input. False once the player closed the window.
    virtual bool pollEvents(Input& input) = 0;
    // Shows the finished frame.
    virtual void present(const Image& frame) = 0;
    // Blocks until the next 60 Hz tick is due; returns how many logic steps are due (1 normally,
    // a few when late). The headless platform returns at once with 1.
    virtual int waitForNextFrame() = 0;
    // Connects the mixer to the audio device, if there is one.
    virtual void attachMixer(Mixer& mixer) = 0;

    virtual void setCaption(const std::string& caption) = 0;
    virtual std::string caption() const = 0;
    virtual void setFullscreen(bool on) = 0;
    virtual bool fullscreen() const = 0;
    virtual void setWindowPosition(int x, int y) = 0;
    virtual void windowPosition(int& x, int& y) const = 0;
    virtual int scale() const = 0;
    // The window's size as a whole multiple of the port (1 or more); kept for when full screen ends.
    virtual void setScale(int scale) = 0;
    virtual bool headless() const = 0;
    // Frames presented during the last whole second of wall time (the headless one counts frames).
    virtual int measuredFps() const = 0;
    // The game controller the player used last (or plugged in last), for the controls page.
    virtual PadLabels gamepad() const { return {}; }
};

// A platform with no window and no device: runs as fast as it can. Window calls are remembered
// so the game and the dump see a consistent window state.
class HeadlessPlatform : public Platform {
public:
    bool pollEvents(Input&) override { return true; }
    void present(const Image&) override { ++presented_; }
    int waitForNextFrame() override { return 1; }
    void attachMixer(Mixer&) override {}
    void setCaption(const std::string& c) override { caption_ = c; }
    std::string caption() const override { return caption_; }
    void setFullscreen(bool on) override { fullscreen_ = on; }
    bool fullscreen() const override { return fullscreen_; }
    void setWindowPosition(int x, int y) override {
        winX_ = x;
        winY_ = y;
    }
    void windowPosition(int& x, int& y) const override {
        x = winX_;
        y = winY_;
    }
    int scale() const override { return scale_; }
    void setScale(int scale) override { scale_ = scale < 1 ? 1 : scale; }
    bool headless() const override { return true; }
    int measuredFps() const override { return 60; }

private:
    std::string caption_ = "Quorvane";
    bool fullscreen_ = false;
    int winX_ = 0, winY_ = 0;
    int scale_ = 1;
    long presented_ = 0;
};

}  // namespace qv
