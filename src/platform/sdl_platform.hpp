#pragma once
// The desktop platform: an SDL window showing the port through one streaming texture, keyboard and
// mouse, the audio device, and the 60 Hz pacing. No SDL type shows here, so the game never sees SDL.
#include <functional>
#include <memory>
#include <string>

#include "platform/input_event.hpp"
#include "platform/keymap.hpp"
#include "platform/padmap.hpp"
#include "runtime/platform.hpp"

namespace qv {

struct WindowConfig {
    int scale = 0;  // window size = port x scale; 0 picks 2 when that fits the desktop, else 1
    bool fullscreen = false;
};

// The per-user folder for save files (created if missing), ending in '/'; "" when there is none.
std::string userDataDir();

class SdlPlatform : public Platform {
public:
    // Opens the window; on failure returns null with a one-line reason in error.
    static std::unique_ptr<SdlPlatform> open(const WindowConfig& config, std::string& error);
    ~SdlPlatform() override;

    bool pollEvents(Input& input) override;
    void present(const Image& frame) override;
    int waitForNextFrame() override;
    // Opens the audio device and mixes from its callback. Without a device it prints one warning
    // and leaves the mixer alone; audioRunning() then tells the caller to advance it by frames.
    void attachMixer(Mixer& mixer) override;
    bool audioRunning() const;
    // Closes the device; call before the mixer it feeds goes away.
    void detachMixer();

    void setCaption(const std::string& caption) override;
    std::string caption() const override;
    void setFullscreen(bool on) override;
    bool fullscreen() const override;
    void setWindowPosition(int x, int y) override;
    void windowPosition(int& x, int& y) const override;
    int scale() const override;
    // At once when windowed; the largest that fits the desktop when asked for more.
    void setScale(int scale) override;
    bool headless() const override { return false; }
    int measuredFps() const override;
    PadLabels gamepad() const override;

    // Every raw input change, as it is moved into Input (for recording a replay).
    std::function<void(const InputEvent&)> onInputEvent;
    // The window lost the keyboard's focus (another window took it, or it was minimised).
    std::function<void()> onFocusLost;
    // When set, the next key pressed goes here as a scancode instead of to the game (choosing a
    // key); it is cleared before it is called.
    std::function<void(int scancode)> onKeyCapture;
    // When set, the next controller button pressed goes here (its SDL number) instead of to the
    // game (choosing a button); it is cleared before it is called.
    std::function<void(int button)> onButtonCapture;
    // F12 was pressed: the next frame shown goes here. F12 is the window's own key, never the game's.
    std::function<void(const Image& frame)> onScreenshot;
    // Which physical keys the movable actions sit on.
    void setBindings(const Bindings& bindings);
    // Which controller buttons the pad's actions sit on.
    void setPadBindings(const PadBindings& bindings);

private:
    struct Impl;
    explicit SdlPlatform(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace qv
