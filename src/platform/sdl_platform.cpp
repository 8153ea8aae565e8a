#include "platform/sdl_platform.hpp"

#include <SDL.h>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>

#include "platform/frame_pacer.hpp"
#include "platform/gamepad.hpp"
#include "platform/letterbox.hpp"
#include "platform/port_scaler.hpp"
#include "runtime/complain.hpp"
#include "runtime/mixer.hpp"
#include "runtime/renderer.hpp"

namespace qv {

namespace {

constexpr double kPeriod = 1.0 / 60.0;
constexpr int kMaxCatchUp = 3;

std::optional<Key> mapKey(SDL_Keycode k) {
    switch (k) {
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_F2:
        return Key::F2;
    case SDLK_F4:
        return Key::F4;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_SPACE:
        return Key::Space;
    default:
        break;
    }
    if (k >= SDLK_a && k <= SDLK_z) {
        const char name[2] = {char('a' + (k - SDLK_a)), 0};
        Key key;
        if (keyFromName(name, key)) return key;
    }
    return std::nullopt;
}

// The scale asked for (2 when none was), or the largest below it that fits the usable desktop with
// room for the title bar. An unknown desktop takes the scale asked for, or 1.
int windowScale(int asked) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(0, &r) != 0) return asked > 0 ? asked : 1;
    int scale = fittingScale(asked > 0 ? asked : 2, r.w, r.h, kPortWidth, kPortHeight, 32);
    if (asked > scale)
        std::fprintf(stderr, "quorvane: --scale %d does not fit the desktop (%d x %d); using --scale %d\n",
                     asked, r.w, r.h, scale);
    return scale;
}

bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// Without a desktop session SDL would probe Wayland (which complains on stderr) and then fall back
// to an invisible window. A driver asked for by name is taken as it is.
bool displayNamed() {
    return envSet("SDL_VIDEODRIVER") || envSet("DISPLAY") || envSet("WAYLAND_DISPLAY");
}

bool invisibleDriver() {
    if (envSet("SDL_VIDEODRIVER")) return false;
    const char* d = SDL_GetCurrentVideoDriver();
    return !d || std::strcmp(d, "offscreen") == 0 || std::strcmp(d, "dummy") == 0;
}

// The sound libraries print their own failures line by line while SDL tries one after another;
// the player gets our single warning instead.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        int null = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

// CPU seconds used so far: by every thread of the process (a renderer's helper threads do its
// work), or by the calling thread alone (the window's own pixels are all written by it, and the
// other threads, such as the sound's, would only blur the figure).
double cpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Keys the window answers itself, never seen by the game: Alt+Enter switches full screen, and a
// key being chosen for an action goes to the chooser.
bool windowKey(SdlPlatform& window, const SDL_KeyboardEvent& key) {
    if (key.type != SDL_KEYDOWN) return false;
    if (window.onKeyCapture) {
        auto chooser = std::move(window.onKeyCapture);
        window.onKeyCapture = nullptr;
        chooser(int(key.keysym.scancode));
        return true;
    }
    const bool enter = key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER;
    if (enter && (key.keysym.mod & KMOD_ALT)) {
        window.setFullscreen(!window.fullscreen());
        return true;
    }
    return false;
}

// The window's own pixels, when they are the 32-bit ones the scaler writes; null otherwise.
SDL_Surface* usablePixels(SDL_Window* window) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    return s && s->format->BytesPerPixel == 4 ? s : nullptr;
}

void audioCallback(void* userdata, Uint8* stream, int len) {
    static_cast<Mixer*>(userdata)->mix(reinterpret_cast<float*>(stream), len / int(2 * sizeof(float)));
}

}  // namespace

struct SdlPlatform::Impl {
    SDL_Window* window = nullptr;
    // The frame reaches the window through its own pixels (scaled by port_scaler) or, where that
    // is not to be had or costs more, through one streamed texture of an SDL renderer.
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int surfaceW = -1, surfaceH = -1;  // the window pixels' size when last cleared to black (-1: clear again)
    PortScaler scaler;

    // The choice is measured: after a few presents to settle, the window pixels' cost over
    // kProbeFrames presents; only when they cost more than kCheapPresent does the texture get a
    // try, and it is kept only when it is cheaper.
    enum class Probe { Settling, Surface, Texture, Done } probe = Probe::Settling;
    int probeFrames = 0;
    double probeCpu = 0, surfaceCost = 0;
    SDL_AudioDeviceID audio = 0;

    std::string caption = "Quorvane";
    bool fullscreen = false;
    int scale = 1;

    bool vsync = false;
    double counterFreq = 1;
    FramePacer pacer{kPeriod, kMaxCatchUp, 0};
    bool started = false;
    int skipPresents = 0;     // presents of a catch-up batch that are not shown
    bool shotWanted = false;  // F12 pressed: the next frame shown is kept

    double fpsSecondStart = 0;
    int fpsCount = 0, fpsLast = 0;

    std::array<bool, size_t(Key::Count)> keyDown{};
    std::array<std::optional<Key>, SDL_NUM_SCANCODES> bound{};  // the movable actions by scancode
    double mouseX = 0, mouseY = 0;
    bool mouseMoved = false;
    std::optional<Gamepads> pads;  // made once SDL runs

    // A movable action's key by where it sits; other keys by what they type, unless an action of
    // theirs was moved elsewhere.
    std::optional<Key> keyFor(const SDL_Keysym& sym) const {
        if (sym.scancode > SDL_SCANCODE_UNKNOWN && sym.scancode < SDL_NUM_SCANCODES && bound[sym.scancode])
            return bound[sym.scancode];
        std::optional<Key> key = mapKey(sym.sym);
        if (key)
            for (const Action& a : kActions)
                if (a.key == *key) return std::nullopt;
        return key;
    }

    double now() const { return double(SDL_GetPerformanceCounter()) / counterFreq; }

    bool startTexture(std::string& error);
    // The window's own pixels are not to be had: the texture from now on, measured no more.
    bool fallBackToTexture(std::string& error) {
        probe = Probe::Done;
        return startTexture(error);
    }
    void stopTexture();
    bool presentToSurface(const Image& frame);
    void presentToTexture(const Image& frame);
    void measure(double cpuSeconds);

    // Sleeps, never spins: the schedule counts from the start, so a wake-up a little late costs
    // nothing later, and the CPU stays idle between frames.
    void waitUntil(double t) const {
        for (double left = t - now(); left > 0; left = t - now())
            std::this_thread::sleep_for(std::chrono::duration<double>(left));
    }

    ~Impl() {
        if (audio) SDL_CloseAudioDevice(audio);
        stopTexture();
        if (window) SDL_DestroyWindow(window);
        pads.reset();
        SDL_Quit();
    }
};

std::string userDataDir() {
    char* path = SDL_GetPrefPath("", "Quorvane");
    std::string dir = path ? path : "";
    SDL_free(path);
    return dir;
}

std::unique_ptr<SdlPlatform> SdlPlatform::open(const WindowConfig& config, std::string& error) {
    const char* noDisplay = "no display to open a window on; use --headless to run without one";
    if (!displayNamed()) {
        error = noDisplay;
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    // The game catches SIGTERM and SIGINT itself (stop_signals.hpp), to finish the replay first.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window (") + SDL_GetError() +
                "); use --headless to run without a display";
        return nullptr;
    }
    if (invisibleDriver()) {
        error = noDisplay;
        return nullptr;
    }
    impl->pads.emplace();
    impl->counterFreq = double(SDL_GetPerformanceFrequency());
    impl->scale = windowScale(config.scale);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // nearest neighbour: crisp pixels
    // The window's own pixels without a hidden OpenGL texture behind them: on X11 they are
    // shared memory the server reads, far cheaper than a software OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    impl->window =
        SDL_CreateWindow(impl->caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         kPortWidth * impl->scale, kPortHeight * impl->scale, SDL_WINDOW_RESIZABLE);
    if (!impl->window) {
        error = std::string("cannot open a window (") + SDL_GetError() +
                "); use --headless to run without a display";
        return nullptr;
    }
    if (!usablePixels(impl->window) && !impl->fallBackToTexture(error)) return nullptr;

    auto platform = std::unique_ptr<SdlPlatform>(new SdlPlatform(std::move(impl)));
    platform->setBindings(defaultBindings());
    if (config.fullscreen) platform->setFullscreen(true);
    return platform;
}

SdlPlatform::SdlPlatform(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlPlatform::~SdlPlatform() = default;

bool SdlPlatform::pollEvents(Input& input) {
    Impl& m = *impl_;
    auto emit = [&](const InputEvent& e) {
        applyInputEvent(e, input);
        if (onInputEvent) onInputEvent(e);
    };
    // A key the keyboard and a controller both hold goes up when the last of them lets go.
    Gamepads& pads = *m.pads;
    auto padKey = [&](Key k, bool down) {
        if (!m.keyDown[size_t(k)]) emit(InputEvent::keyEvent(k, down));
    };
    bool running = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_CONTROLLERBUTTONDOWN && onButtonCapture) {
            auto chooser = std::move(onButtonCapture);
            onButtonCapture = nullptr;
            chooser(e.cbutton.button);
            continue;
        }
        if (pads.handle(e, padKey)) continue;
        switch (e.type) {
        case SDL_QUIT:
            running = false;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.keysym.sym == SDLK_F12) {
                if (e.type == SDL_KEYDOWN && !e.key.repeat) m.shotWanted = true;
                break;
            }
            if (e.key.repeat || windowKey(*this, e.key)) break;
            auto key = m.keyFor(e.key.keysym);
            bool down = e.type == SDL_KEYDOWN;
            if (!key || m.keyDown[size_t(*key)] == down) break;
            m.keyDown[size_t(*key)] = down;
            if (!pads.holds(*key)) emit(InputEvent::keyEvent(*key, down));
            break;
        }
        case SDL_MOUSEMOTION: {
            int w, h;
            SDL_GetWindowSize(m.window, &w, &h);
            windowToPort(letterbox(w, h, kPortWidth, kPortHeight), kPortWidth, kPortHeight, e.motion.x,
                         e.motion.y, m.mouseX, m.mouseY);
            m.mouseMoved = true;
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                emit(InputEvent::mouseButton(e.type == SDL_MOUSEBUTTONDOWN));
            break;
        case SDL_WINDOWEVENT:
            // A window of a new size gets new pixels: the next present clears them and writes all.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) m.surfaceW = m.surfaceH = -1;
            // Keys released while another window had the focus never reach us: let go of them all.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                pads.releaseAll(padKey);
                for (size_t k = 0; k < m.keyDown.size(); ++k)
                    if (m.keyDown[k]) {
                        m.keyDown[k] = false;
                        emit(InputEvent::keyEvent(Key(k), false));
                    }
                if (onFocusLost) onFocusLost();
            }
            break;
        default:
            break;
        }
    }
    // One position per frame is all the game reads; it also keeps recordings short.
    if (m.mouseMoved) {
        m.mouseMoved = false;
        emit(InputEvent::mouseMove(m.mouseX, m.mouseY));
    }
    return running;
}

bool SdlPlatform::Impl::startTexture(std::string& error) {
    // Vsync only paces us when the display runs at 60 Hz; otherwise the precise wait does.
    SDL_DisplayMode mode;
    bool sixty =
        SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.refresh_rate >= 59 && mode.refresh_rate <= 61;
    Uint32 flags = sixty ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | flags);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | flags);
    if (!renderer) {
        error = std::string("cannot create a renderer for the window (") + SDL_GetError() + ")";
        return false;
    }
    SDL_RendererInfo info;
    vsync = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    pacer.setSlack(vsync ? kPeriod / 2 : 0);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, kPortWidth,
                                kPortHeight);
    if (!texture) {
        error = std::string("cannot create the frame texture (") + SDL_GetError() + ")";
        stopTexture();
        return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    return true;
}

void SdlPlatform::Impl::stopTexture() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    texture = nullptr;
    renderer = nullptr;
    vsync = false;
    pacer.setSlack(0);
    surfaceW = surfaceH = -1;
}

bool SdlPlatform::Impl::presentToSurface(const Image& frame) {
    SDL_Surface* s = usablePixels(window);  // a new one after the window changed size
    if (!s) return false;
    if (s->w != surfaceW || s->h != surfaceH) {
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));  // the bars, once
        scaler.forget();
        surfaceW = s->w;
        surfaceH = s->h;
    }
    const SDL_PixelFormat& f = *s->format;
    PixelLayout layout{std::countr_zero(f.Rmask), std::countr_zero(f.Gmask), std::countr_zero(f.Bmask),
                       f.Amask};
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    scaler.scale(frame, letterbox(s->w, s->h, kPortWidth, kPortHeight), layout,
                 static_cast<uint32_t*>(s->pixels), s->pitch / 4);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return SDL_UpdateWindowSurface(window) == 0;
}

void SdlPlatform::Impl::presentToTexture(const Image& frame) {
    SDL_UpdateTexture(texture, nullptr, frame.px.data(), frame.w * int(sizeof(Rgba)));
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    int w, h;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    PortRect r = letterbox(w, h, kPortWidth, kPortHeight);
    SDL_Rect dst{r.x, r.y, r.w, r.h};
    SDL_RenderCopy(renderer, texture, nullptr, &dst);
    SDL_RenderPresent(renderer);
}

void SdlPlatform::Impl::measure(double cpuSeconds) {
    constexpr int kSettleFrames = 20, kProbeFrames = 60;
    constexpr double kCheapPresent = 0.002;  // 12 % of a core at 60 frames a second
    if (probe == Probe::Done) return;
    ++probeFrames;
    if (probe == Probe::Settling) {
        if (probeFrames < kSettleFrames) return;
        probe = Probe::Surface;
        probeFrames = 0;
        probeCpu = 0;
        return;
    }
    probeCpu += cpuSeconds;
    if (probeFrames < kProbeFrames) return;
    double cost = probeCpu / kProbeFrames;
    std::string error;
    if (probe == Probe::Surface && cost > kCheapPresent && startTexture(error)) {
        surfaceCost = cost;
        probe = Probe::Texture;
        probeFrames = 0;
        probeCpu = 0;
        return;
    }
    if (probe == Probe::Texture && cost >= surfaceCost) stopTexture();
    probe = Probe::Done;
}

void SdlPlatform::setBindings(const Bindings& bindings) {
    impl_->bound.fill(std::nullopt);
    for (size_t i = 0; i < kActionCount; ++i)
        if (bindings[i] > SDL_SCANCODE_UNKNOWN && bindings[i] < SDL_NUM_SCANCODES)
            impl_->bound[size_t(bindings[i])] = kActions[i].key;
}

void SdlPlatform::setPadBindings(const PadBindings& bindings) {
    impl_->pads->setBindings(bindings);
}

void SdlPlatform::present(const Image& frame) {
    Impl& m = *impl_;
    if (m.skipPresents > 0) {
        --m.skipPresents;
        return;
    }
    // The clocks are read only while the cheaper way to present is still being measured.
    const bool probing = m.probe != Impl::Probe::Done;
    const clockid_t clock = m.renderer ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_THREAD_CPUTIME_ID;
    const double cpu0 = probing ? cpuSeconds(clock) : 0;
    if (!m.renderer && !m.presentToSurface(frame)) {
        std::string error;
        if (!m.fallBackToTexture(error)) {
            complain(error);
            return;
        }
    }
    if (m.renderer) m.presentToTexture(frame);
    if (probing) m.measure(cpuSeconds(clock) - cpu0);
    if (m.shotWanted && onScreenshot) onScreenshot(frame);
    m.shotWanted = false;

    double t = m.now();
    ++m.fpsCount;
    if (t - m.fpsSecondStart >= 1.0) {
        m.fpsLast = m.fpsCount;
        m.fpsCount = 0;
        m.fpsSecondStart = t;
    }
}

int SdlPlatform::waitForNextFrame() {
    Impl& m = *impl_;
    if (!m.started) {
        m.started = true;
        m.pacer.start(m.now());
        m.fpsSecondStart = m.now();
    }
    m.waitUntil(m.pacer.nextTime());
    int steps = m.pacer.take(m.now());
    m.skipPresents = steps - 1;  // only the last step of a catch-up batch is shown
    return steps;
}

void SdlPlatform::attachMixer(Mixer& mixer) {
    Impl& m = *impl_;
    if (m.audio) return;
    SDL_AudioSpec want{}, have{};
    want.freq = Mixer::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = audioCallback;
    want.userdata = &mixer;
    {
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
            m.audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    }
    if (!m.audio) {
        std::fprintf(stderr, "quorvane: no audio device (%s); running silent\n", SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(m.audio, 0);
}

void SdlPlatform::detachMixer() {
    if (impl_->audio) SDL_CloseAudioDevice(impl_->audio);
    impl_->audio = 0;
}

bool SdlPlatform::audioRunning() const {
    return impl_->audio != 0;
}

void SdlPlatform::setCaption(const std::string& caption) {
    if (caption == impl_->caption) return;  // the title glitch sets it every frame
    impl_->caption = caption;
    SDL_SetWindowTitle(impl_->window, caption.c_str());
}

std::string SdlPlatform::caption() const {
    return impl_->caption;
}

void SdlPlatform::setFullscreen(bool on) {
    if (on == impl_->fullscreen) return;
    if (SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
    impl_->fullscreen = on;
    // Back to the chosen scale: not every window manager (or none at all) restores the old size.
    if (!on) SDL_SetWindowSize(impl_->window, kPortWidth * impl_->scale, kPortHeight * impl_->scale);
}

bool SdlPlatform::fullscreen() const {
    return impl_->fullscreen;
}

void SdlPlatform::setWindowPosition(int x, int y) {
    SDL_SetWindowPosition(impl_->window, x, y);
}

void SdlPlatform::windowPosition(int& x, int& y) const {
    SDL_GetWindowPosition(impl_->window, &x, &y);
}

int SdlPlatform::scale() const {
    return impl_->scale;
}

void SdlPlatform::setScale(int scale) {
    impl_->scale = windowScale(std::max(1, scale));
    if (!impl_->fullscreen)
        SDL_SetWindowSize(impl_->window, kPortWidth * impl_->scale, kPortHeight * impl_->scale);
}

int SdlPlatform::measuredFps() const {
    return impl_->fpsLast;
}

PadLabels SdlPlatform::gamepad() const {
    return impl_->pads->labels();
}

}  // namespace qv
