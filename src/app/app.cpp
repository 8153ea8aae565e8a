#include "app/app.hpp"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/battle_replays.hpp"
#include "app/behaviour_stamp.hpp"
#include "app/file_out.hpp"
#include "app/input_script.hpp"
#include "app/options.hpp"
#include "app/pause_layer.hpp"
#include "app/png_writer.hpp"
#include "app/replay_window.hpp"
#include "app/state_dump.hpp"
#include "app/state_values.hpp"
#include "core/catalogue.hpp"
#include "platform/sdl_platform.hpp"
#include "platform/stop_signals.hpp"
#include "runtime/complain.hpp"

namespace quorvane::app {

namespace {

constexpr const char* kBattleRoom = "Room_Battle";

using qv::complain;

// The baked assets live next to the executable in the build tree; QUORVANE_ASSETS overrides.
std::string assetDir() {
    if (const char* env = std::getenv("QUORVANE_ASSETS"); env && *env) return env;
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ((ec ? std::filesystem::current_path() : exe.parent_path()) / "assets").string();
}

// --save-dir is made if missing; without it saves go to the per-user folder.
bool resolveSaveDir(std::string& dir, std::string& error) {
    if (dir.empty()) {
        dir = qv::userDataDir();
        return true;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir, ec)) {
        error = "cannot use '" + dir + "' as the save folder";
        return false;
    }
    return true;
}

// Command-line values win; a replay fills in how its run was launched.
void mergeLaunch(LaunchOptions& launch, const LaunchOptions& fromScript) {
    if (launch.wave < 0) launch.wave = fromScript.wave;
    if (launch.practice.empty()) launch.practice = fromScript.practice;
    if (launch.room.empty()) launch.room = fromScript.room;
}

bool wanted(const std::vector<FrameOutput>& list, long frame) {
    for (const FrameOutput& f : list)
        if (f.frame == frame) return true;
    return false;
}

// Headless runs without --frames end after the last frame anything asks for (0: never).
long lastFrame(const Options& o, const InputScript& script) {
    if (o.frames > 0 || (!o.headless && !o.watch)) return o.frames;
    long last = script.lastFrame();
    for (const auto* list : {&o.shots, &o.dumps})
        for (const FrameOutput& f : *list) last = std::max(last, f.frame);
    return last;
}

class Session;
Session* running = nullptr;
void finishRunningReplay();

class Session {
public:
    Session(const Options& options, const InputScript& script, qv::Game& game, ReplayWriter* writer,
            BattleReplays* keeper, PauseLayer& pause)
        : o_(options),
          script_(script),
          game_(game),
          writer_(writer),
          keeper_(keeper),
          player_(script),
          base_(game.frameNumber()),
          pause_(pause) {
        game_.afterDraw = [this](qv::Game&) { afterDraw(); };
        game_.saveReplayNow = [this] { return keeper_ ? keeper_->keep(playFrame()) : std::string(); };
        if (keeper_) keeper_->afterFrame(0, game_.currentRoomName() == kBattleRoom, "");
        // The X library ends the process with exit() when the connection to the display breaks (the
        // window destroyed or its client killed through the server): the replay is finished there.
        [[maybe_unused]] static const bool hooked = std::atexit(finishRunningReplay) == 0;
        running = this;
    }
    ~Session() {
        game_.afterDraw = nullptr;
        game_.saveReplayNow = nullptr;
        running = nullptr;
    }

    // Runs frames until the limit, the window closes, a stop signal comes or something fails;
    // ends the replay being written and returns the exit code.
    int run(long last) {
        int code = loop(last);
        return finishReplay() ? code : recordFailed();
    }

    // Keeps a battle still going, and writes the end line after the last frame played, once; false
    // when that cannot be written.
    bool finishReplay() {
        if (keeper_) keeper_->finish(playFrame());
        if (!writer_ || writeFailed_ || finished_) return true;
        finished_ = true;
        writer_->end(playFrame());
        return writer_->good();
    }

    // Real input as the window delivers it, stamped with the frame that will read it. What the
    // pause menu reads is not the game's.
    void record(const qv::InputEvent& e) {
        if (pause_.active()) return;
        if (writer_ && !finished_) writer_->event(frame_, e);
        if (keeper_) keeper_->writer().event(frame_, e);
    }

    // A key from the keyboard itself (not a script's): only the player's Escape opens the menu.
    void fromKeyboard(const qv::InputEvent& e) {
        if (e.kind == qv::InputEvent::Kind::Key && e.key == qv::Key::Escape && e.down && !pause_.active())
            escapePressed_ = true;
        record(e);
    }

    // The window lost the focus: paused, when the player wants that.
    void focusLost() {
        if (pause_.settings().pauseOnFocusLoss && !pause_.active()) focusLost_ = true;
    }

private:
    int loop(long last) {
        qv::Platform& platform = game_.platform();
        for (;;) {
            int steps = platform.waitForNextFrame();
            if (pause_.active()) {
                if (!pausedTick()) return status_ >= 0 ? status_ : kExitOk;
                if (int signal = qv::stopSignal()) {
                    complain(std::string("stopped by ") + qv::stopSignalName(signal) + " while paused");
                    return kExitOk;
                }
                continue;
            }
            for (int i = 0; i < steps; ++i) {
                frame_ = playFrame() + 1;
                const bool shown = !o_.headless && !(o_.watch && frame_ < script_.watch);
                game_.setRasterEnabled(shown || o_.render || wanted(o_.shots, frame_) || limitsShots());
                player_.play(frame_, [this](const qv::InputEvent& e) { feed(e); });
                if (!injected_.empty()) {
                    for (const qv::InputEvent& e : injected_.front()) feed(e);
                    injected_.pop_front();
                }
                bool open = game_.stepFrame();
                if (status_ >= 0) return status_;
                if (keeper_) keeper_->afterFrame(frame_, game_.currentRoomName() == kBattleRoom, battle_);
                if (script_.cut() && frame_ == script_.lastFrame())
                    complain(
                        "replay ends at frame " + std::to_string(frame_) +
                        " without its end line: the recording was cut there; the frames before it verified");
                if (int signal = qv::stopSignal()) {
                    complain(std::string("stopped by ") + qv::stopSignalName(signal) + " at frame " +
                             std::to_string(frame_));
                    return kExitOk;
                }
                if (!open || (last > 0 && frame_ >= last)) return kExitOk;
                if (wantsPause()) {
                    openPause();
                    break;
                }
            }
        }
    }

    // Input the game reads, recorded as the player's.
    void feed(const qv::InputEvent& e) {
        qv::applyInputEvent(e, game_.input());
        record(e);
    }

    bool wantsPause() {
        bool asked = focusLost_ || escapePressed_;
        focusLost_ = escapePressed_ = false;
        if (o_.pause.frame == frame_) scriptedTicks_ = o_.pause.ticks;
        return asked || scriptedTicks_ > 0;
    }

    // The menu starts from the keys held as the game saw them, so the key that opened it must be
    // let go before it counts again.
    void openPause() {
        pause_.open();
        menuInput_ = qv::Input{};
        for (size_t k = 0; k < size_t(qv::Key::Count); ++k)
            menuInput_.setKey(qv::Key(k), game_.input().held(qv::Key(k)));
        menuInput_.sample();
        menuInput_.sample();
    }

    // The game goes on from the frame after the last. Keys let go meanwhile are let go then; a key
    // pressed in the menu (the Z that chose Resume) is not the game's: it counts once pressed again.
    void resume() {
        pause_.close();
        frame_ = playFrame() + 1;
        for (size_t k = 0; k < size_t(qv::Key::Count); ++k) {
            const qv::Key key = qv::Key(k);
            if (game_.input().held(key) && !menuInput_.held(key)) feed(qv::InputEvent::keyEvent(key, false));
        }
    }

    // One tick of the open menu; false when the game is to end.
    bool pausedTick() {
        qv::Platform& platform = game_.platform();
        bool open = platform.pollEvents(menuInput_);
        if (scriptedTicks_ > 0) {
            // Each scripted key goes down on one tick and up on the next.
            const long t = o_.pause.ticks - scriptedTicks_;
            if (size_t(t / 2) < o_.pause.keys.size())
                menuInput_.setKey(o_.pause.keys[size_t(t / 2)], t % 2 == 0);
        }
        menuInput_.sample();
        PauseCommand c = pause_.tick(menuInput_);
        platform.present(pause_.picture());
        if (scriptedTicks_ > 0 && --scriptedTicks_ == 0 && c == PauseCommand::None) c = PauseCommand::Resume;
        if (c != PauseCommand::None) scriptedTicks_ = 0;
        using E = qv::InputEvent;
        switch (c) {
        case PauseCommand::Resume:
            resume();
            break;
        case PauseCommand::Restart:  // F2 pressed, as the player would: a replay plays it back
            resume();
            injected_ = {{E::keyEvent(qv::Key::F2, true)}, {E::keyEvent(qv::Key::F2, false)}};
            break;
        case PauseCommand::QuitToTitle:  // F2, then C on the title's first frame: its opening skipped
            resume();
            injected_ = {{E::keyEvent(qv::Key::F2, true)},
                         {E::keyEvent(qv::Key::F2, false), E::keyEvent(qv::Key::C, true)},
                         {E::keyEvent(qv::Key::C, false)}};
            break;
        case PauseCommand::Practice:
            startPractice();
            break;
        case PauseCommand::Quit:
            return false;
        default:
            break;
        }
        return open;
    }

    // No input names a practice start, so a recording could not play it back: it ends before.
    void startPractice() {
        resume();
        if (writer_ && !finished_) {
            complain("the recording ends at frame " + std::to_string(playFrame()) +
                     ": a practice was started from the pause menu");
            if (!finishReplay()) status_ = recordFailed();
        }
        std::string error;
        if (!StartPracticeNow(game_, pause_.menu().practice(), error)) complain(error);
    }

    // The flash limiter follows every frame, so a headless shot taken with it draws them all.
    bool limitsShots() const { return game_.drawingAids().reducedFlashes && !o_.shots.empty(); }

    int recordFailed() {
        writeFailed_ = true;
        complain("cannot write the replay '" + o_.recordPath + "'");
        return kExitUsage;
    }

    void fail(int code, const std::string& line) {
        complain(line);
        if (status_ < 0) status_ = code;
    }

    // Frames of play count from 1 at the first frame after the launch; a practice that ran the
    // fight ahead has played its frames before it.
    long playFrame() const { return game_.frameNumber() - base_; }

    void afterDraw() {
        long f = playFrame();
        // Named before a restart at the end of the frame puts the wave counter back.
        if (game_.currentRoomName() == kBattleRoom) battle_ = battleName(Records(game_));
        for (const FrameOutput& s : o_.shots)
            if (s.frame == f && !writePng(game_.renderer().frame(), s.path))
                fail(kExitUsage, "cannot write the shot '" + s.path + "'");
        for (const FrameOutput& d : o_.dumps) {
            if (d.frame != f) continue;
            if (!writeWholeFile(d.path, dumpJson(game_).dump(2) + '\n'))
                fail(kExitUsage, "cannot write the dump '" + d.path + "'");
        }
        checkState(f);
    }

    // The sounds started since the last check, oldest first (as many as the log still holds).
    StateEntry soundsSinceLastCheck() {
        const qv::Mixer& mixer = game_.mixer();
        std::vector<qv::SoundLogEntry> fresh = mixer.startsSince(soundsAtCheck_);
        soundsAtCheck_ = mixer.allStarts();
        return soundsEntry(fresh);
    }

    // Verifies the check the script holds for this frame and writes the replay's own.
    void checkState(long f) {
        const bool onInterval = f % kCheckInterval == 0;
        bool check = script_.checks.count(f) > 0,
             write = writer_ && !writeFailed_ && !finished_ && onInterval;
        if (!check && !write && !(keeper_ && onInterval)) return;
        StateValues now = stateValues(game_);
        now.push_back(soundsSinceLastCheck());
        uint64_t sum = stateChecksum(now);
        if (keeper_ && onInterval) keeper_->writer().checkpoint(f, sum, now);
        if (write) {
            writer_->checkpoint(f, sum, now);
            if (!writer_->good()) {
                const int code = recordFailed();
                if (status_ < 0) status_ = code;
            }
        }
        if (!check || script_.checks.at(f) == sum) return;
        char line[120];
        std::snprintf(line, sizeof line,
                      "replay diverged at frame %ld: checksum %016" PRIx64 ", expected %016" PRIx64, f, sum,
                      script_.checks.at(f));
        auto recorded = script_.values.find(f);
        std::string why = recorded == script_.values.end() ? "the replay keeps no values here"
                                                           : firstDifference(now, recorded->second);
        fail(kExitReplayMismatch,
             line + std::string(": ") + (why.empty() ? "the values match the recording" : why));
    }

    const Options& o_;
    const InputScript& script_;
    qv::Game& game_;
    ReplayWriter* writer_;
    BattleReplays* keeper_;
    ScriptPlayer player_;
    const long base_;
    PauseLayer& pause_;
    qv::Input menuInput_;                               // what the pause menu reads
    std::deque<std::vector<qv::InputEvent>> injected_;  // a menu's key presses, one list a frame
    bool focusLost_ = false;
    bool escapePressed_ = false;
    long scriptedTicks_ = 0;  // --pause: ticks left
    std::string battle_;      // the name of the battle in the frame last drawn
    long frame_ = 0;
    int status_ = -1;
    bool writeFailed_ = false;  // said once; nothing more is written
    bool finished_ = false;
    long soundsAtCheck_ = 0;  // the mixer's count of starts at the last check
};

void finishRunningReplay() {
    if (running) running->finishReplay();
}

// Closes the audio device before the mixer it feeds is destroyed.
struct AudioGuard {
    qv::SdlPlatform* sdl;
    ~AudioGuard() {
        if (sdl) sdl->detachMixer();
    }
};

}  // namespace

int run(const std::vector<std::string>& args, qv::Platform* window) {
    Options o;
    std::string error;
    if (!parseOptions(args, o, error)) {
        complain(error);
        return kExitUsage;
    }
    if (o.help) {
        std::cout << usage() << std::flush;
        if (std::cout) return kExitOk;
        complain("cannot write the help text to the standard output");
        return kExitUsage;
    }

    InputScript script;
    if (!o.inputPath.empty() && !loadInputScript(o.inputPath, script, error)) {
        complain(error);
        return kExitUsage;
    }
    if (o.watch && script.version == 0) {
        complain("'" + o.inputPath + "' is an input script, not a replay: play it with --input");
        return kExitUsage;
    }
    mergeLaunch(o.launch, script.launch);
    const long last = lastFrame(o, script);
    if (o.headless && last == 0) {
        complain(
            "--headless needs a last frame: --frames N, a --shot or --dump, or an --input script with "
            "events");
        return kExitUsage;
    }
    uint64_t seed = o.seed ? *o.seed : script.seed ? *script.seed : qv::Random::varyingSeed();

    std::ofstream recordFile;
    if (!o.recordPath.empty()) {
        recordFile.open(o.recordPath, std::ios::binary);
        if (!recordFile) {
            complain("cannot write the replay '" + o.recordPath + "'");
            return kExitUsage;
        }
    }

    // Headless runs keep their battles only when told where: tools and tests would fill the player's
    // folder. Playing a replay keeps nothing.
    const bool keepBattles = (!o.headless || !o.launch.saveDir.empty()) && script.version == 0;
    if (!resolveSaveDir(o.launch.saveDir, error)) {
        complain(error);
        return kExitUsage;
    }

    qv::StopSignals stopSignals;
    qv::AssetStore assets;
    if (std::string dir = assetDir(); !assets.load(dir, error)) {
        complain("cannot load the game's assets from '" + dir + "': " + error);
        return kExitFailure;
    }
    if (std::string missing = quorvane::MissingCatalogueAsset(assets); !missing.empty()) {
        complain("the game's assets in '" + assetDir() + "' do not match this build: " + missing);
        return kExitFailure;
    }
    const uint64_t stamp = behaviourStamp(assets);
    if (script.version > 0 && script.stamp != stamp) {
        complain("replay '" + o.inputPath + "' was recorded by a build that plays differently (stamp " +
                 (script.stamp ? hex16(*script.stamp) : "none") + ", this build " + hex16(stamp) +
                 "); it cannot be played here");
        return kExitReplayMismatch;
    }

    // Headless runs keep the defaults: what they do never depends on a player's settings. The
    // command line wins over the file for this run.
    SettingsFile settingsFile(o.headless ? "" : o.launch.saveDir);
    Settings settings = settingsFile.load();
    if (o.scale > 0) settings.scale = o.scale;
    if (o.fullscreen) settings.fullscreen = true;
    settings.aids.reducedFlashes |= o.aids.reducedFlashes;
    settings.aids.reducedShake |= o.aids.reducedShake;
    settings.aids.colourAid |= o.aids.colourAid;
    // Smooth in a window unless the player turned it off; headless only when asked, so the pictures
    // of headless runs stay those of the plain renderer.
    settings.aids.smoothView = o.headless ? o.aids.smoothView : settings.aids.smoothView || o.aids.smoothView;

    std::unique_ptr<qv::Platform> owned;
    qv::SdlPlatform* sdl = nullptr;
    if (o.headless) {
        owned = std::make_unique<qv::HeadlessPlatform>();
        owned->setFullscreen(o.fullscreen);
    } else if (!window) {
        auto sdlWindow = qv::SdlPlatform::open({settings.scale, settings.fullscreen}, error);
        if (!sdlWindow) {
            complain(error);
            return kExitFailure;
        }
        sdl = sdlWindow.get();
        owned = std::move(sdlWindow);
    }
    qv::Platform* platform = owned ? owned.get() : window;

    // Watching a replay, the window's keys steer the viewer; the game hears only the replay.
    std::unique_ptr<ReplayWindow> viewer;
    if (!o.headless && o.watch) viewer = std::make_unique<ReplayWindow>(*platform, script.watch);
    qv::Game game(assets, viewer ? *viewer : *platform, seed);
    if (viewer) viewer->quiet = [&game, &o](bool on) { game.mixer().setMuted(on || o.mute); };
    game.setSaveDir(o.launch.saveDir);
    AudioGuard audio{sdl};
    game.mixer().setMuted(o.mute);
    quorvane::MarkMusic(game.mixer());
    if (sdl && !o.mute) sdl->attachMixer(game.mixer());
    // Exactly one clock moves the sounds: the device when it plays, else the frames.
    game.mixer().setFrameClock(!(sdl && sdl->audioRunning()));

    if (!installContent(game, o.launch, error)) {
        complain(error);
        return kExitUsage;
    }

    PauseLayer pause(game, sdl, settingsFile, settings);
    pause.apply(false);

    std::unique_ptr<ReplayWriter> writer;
    if (recordFile.is_open()) writer = std::make_unique<ReplayWriter>(recordFile, stamp, seed, o.launch);
    std::unique_ptr<BattleReplays> keeper;
    if (keepBattles && !o.launch.saveDir.empty())
        keeper = std::make_unique<BattleReplays>(o.launch.saveDir, stamp, seed, o.launch);
    Session session(o, script, game, writer.get(), keeper.get(), pause);
    // The viewer's keys are not the run's input: only the replay's events are recorded again.
    if (sdl && !viewer) {
        sdl->onInputEvent = [&session](const qv::InputEvent& e) { session.fromKeyboard(e); };
        sdl->onFocusLost = [&session] { session.focusLost(); };
    }
    int code = session.run(last);
    pause.keepWindowState();
    if (sdl) {
        sdl->onInputEvent = nullptr;
        sdl->onFocusLost = nullptr;
        sdl->onKeyCapture = nullptr;
    }
    return code;
}

}  // namespace quorvane::app
