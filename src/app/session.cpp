#include "app/session.hpp"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>

#include "app/battle_replays.hpp"
#include "app/file_out.hpp"
#include "app/png_writer.hpp"
#include "app/rooms.hpp"
#include "app/screenshot.hpp"
#include "app/state_dump.hpp"
#include "app/state_values.hpp"
#include "core/globals.hpp"
#include "platform/sdl_platform.hpp"
#include "platform/stop_signals.hpp"
#include "runtime/complain.hpp"

namespace quorvane::app {

namespace {

using qv::complain;

bool wanted(const std::vector<FrameOutput>& list, long frame) {
    for (const FrameOutput& f : list)
        if (f.frame == frame) return true;
    return false;
}

class Session;
Session* running = nullptr;
void finishRunningReplay();

class Session {
public:
    Session(const Options& options, const InputScript& script, LaunchedGame& launched, uint64_t seed,
            const Recordings& recordings, PauseLayer& pause)
        : o_(options),
          script_(script),
          launched_(launched),
          recordings_(recordings),
          player_(script),
          base_(game().frameNumber()),
          pause_(pause) {
        hook();
        startRecording(seed, o_.launch);
        // The X library ends the process with exit() when the connection to the display breaks (the
        // window destroyed or its client killed through the server): the replay is finished there.
        [[maybe_unused]] static const bool hooked = std::atexit(finishRunningReplay) == 0;
        running = this;
    }
    ~Session() {
        game().afterDraw = nullptr;
        game().saveReplayNow = nullptr;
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
        const long f = recordFrame(playFrame());
        if (keeper_) keeper_->finish(f);
        if (!writer_ || writeFailed_ || finished_) return true;
        finished_ = true;
        writer_->end(f);
        return writer_->good();
    }

    // Real input as the window delivers it, stamped with the frame that will read it. What the
    // pause menu reads is not the game's.
    void record(const qv::InputEvent& e) {
        if (pause_.active()) return;
        const long f = recordFrame(frame_);
        if (writer_ && !finished_) writer_->event(f, e);
        if (keeper_) keeper_->writer().event(f, e);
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
    qv::Game& game() { return launched_.game(); }
    const qv::Game& game() const { return launched_.game(); }

    void hook() {
        game().afterDraw = [this](qv::Game&) { afterDraw(); };
        game().saveReplayNow = [this] {
            return keeper_ ? keeper_->keep(recordFrame(playFrame())) : std::string();
        };
    }

    // A recording of the run from here on, launched as `launch` with `seed`: the --record file's,
    // and the one the player's battles are kept from.
    void startRecording(uint64_t seed, const LaunchOptions& launch) {
        recordStart_ = playFrame();
        if (recordings_.file)
            writer_ = std::make_unique<ReplayWriter>(*recordings_.file, recordings_.stamp, seed, launch);
        if (recordings_.keepBattles)
            keeper_ = std::make_unique<BattleReplays>(launch.saveDir, recordings_.stamp, seed, launch);
        if (keeper_) keeper_->afterFrame(0, game().currentRoomName() == kBattleRoom, "");
    }

    int loop(long last) {
        for (;;) {
            int steps = game().platform().waitForNextFrame();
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
                game().setRasterEnabled(shown || o_.render || wanted(o_.shots, frame_) || limitsShots());
                player_.play(frame_, [this](const qv::InputEvent& e) { feed(e); });
                if (!injected_.empty()) {
                    for (const qv::InputEvent& e : injected_.front()) feed(e);
                    injected_.pop_front();
                }
                bool open = game().stepFrame();
                if (status_ >= 0) return status_;
                if (keeper_)
                    keeper_->afterFrame(recordFrame(frame_), game().currentRoomName() == kBattleRoom,
                                        battle_);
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
        qv::applyInputEvent(e, game().input());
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
            menuInput_.setKey(qv::Key(k), game().input().held(qv::Key(k)));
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
            if (game().input().held(key) && !menuInput_.held(key)) feed(qv::InputEvent::keyEvent(key, false));
        }
    }

    // One tick of the open menu; false when the game is to end.
    bool pausedTick() {
        qv::Platform& platform = game().platform();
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
            return startPractice() && open;
        case PauseCommand::Quit:
            return false;
        default:
            break;
        }
        return open;
    }

    // No input names a practice start, so the run so far ends there (a battle in it kept as its
    // own replay) and the practice is launched as its name on the command line would launch it,
    // with a fresh recording that names it. Frames of the run count on; the recording's from 1.
    // False when the game cannot go on.
    bool startPractice() {
        pause_.close();
        const long played = playFrame();
        if (!finishReplay()) {
            status_ = recordFailed();
            return false;
        }
        if (verifyScript_ && script_.checks.upper_bound(played) != script_.checks.end())
            complain("the checks after frame " + std::to_string(played) +
                     " are not verified: a practice was started from the pause menu");
        verifyScript_ = false;
        LaunchOptions launch;
        launch.practice = pause_.menu().practice();
        launch.saveDir = o_.launch.saveDir;
        launch.debug = Records(game()).Debug;
        const auto seed = uint64_t(game().random().range(0, std::numeric_limits<long>::max()));
        std::string error;
        if (!launched_.launch(seed, launch, error)) {
            status_ = kExitFailure;
            complain(error);
            return false;
        }
        base_ = game().frameNumber() - played;
        soundsAtCheck_ = 0;
        injected_.clear();
        hook();
        pause_.follow(game());
        if (recordings_.file) {
            recordings_.file->close();
            recordings_.file->open(o_.recordPath, std::ios::binary | std::ios::trunc);
            complain("the replay '" + o_.recordPath + "' starts again after frame " + std::to_string(played) +
                     ", with the practice " + launch.practice + " chosen in the pause menu");
        }
        finished_ = false;
        startRecording(seed, launch);
        return true;
    }

    // The flash limiter follows every frame, so a headless shot taken with it draws them all.
    bool limitsShots() const { return game().drawingAids().reducedFlashes && !o_.shots.empty(); }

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
    long playFrame() const { return game().frameNumber() - base_; }
    // The recording's frames count from 1 at its start: the launch, or a practice the menu started.
    long recordFrame(long play) const { return play - recordStart_; }

    void afterDraw() {
        long f = playFrame();
        // Named before a restart at the end of the frame puts the wave counter back.
        if (keeper_ && game().currentRoomName() == kBattleRoom) battle_ = battleName(Records(game()));
        for (const FrameOutput& s : o_.shots)
            if (s.frame == f && !writePng(game().renderer().frame(), s.path))
                fail(kExitUsage, "cannot write the shot '" + s.path + "'");
        for (const FrameOutput& d : o_.dumps) {
            if (d.frame != f) continue;
            if (!writeWholeFile(d.path, dumpJson(game()).dump(2) + '\n'))
                fail(kExitUsage, "cannot write the dump '" + d.path + "'");
        }
        checkState(f);
    }

    // The sounds started since the last check, oldest first (as many as the log still holds).
    StateEntry soundsSinceLastCheck() {
        const qv::Mixer& mixer = game().mixer();
        std::vector<qv::SoundLogEntry> fresh = mixer.startsSince(soundsAtCheck_);
        soundsAtCheck_ = mixer.allStarts();
        return soundsEntry(fresh);
    }

    // Verifies the check the script holds for this frame and writes the recording's own.
    void checkState(long f) {
        const long rf = recordFrame(f);
        const bool onInterval = rf % kCheckInterval == 0;
        bool check = verifyScript_ && script_.checks.count(f) > 0,
             write = writer_ && !writeFailed_ && !finished_ && onInterval;
        if (!check && !write && !(keeper_ && onInterval)) return;
        StateValues now = stateValues(game());
        now.push_back(soundsSinceLastCheck());
        uint64_t sum = stateChecksum(now);
        if (keeper_ && onInterval) keeper_->writer().checkpoint(rf, sum, now);
        if (write) {
            writer_->checkpoint(rf, sum, now);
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
    LaunchedGame& launched_;
    Recordings recordings_;
    std::unique_ptr<ReplayWriter> writer_;
    std::unique_ptr<BattleReplays> keeper_;
    ScriptPlayer player_;
    long base_;
    long recordStart_ = 0;  // the frame of play the recording started after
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
    bool verifyScript_ = true;  // a practice from the menu leaves the run the script's checks are of
    long soundsAtCheck_ = 0;    // the mixer's count of starts at the last check
};

void finishRunningReplay() {
    if (running) running->finishReplay();
}

// F12: one line on the standard output says where the picture went, or on stderr why it did not.
void takeScreenshot(const qv::Image& frame, const std::string& saveDir) {
    std::string error;
    const std::string path = saveScreenshot(frame, saveDir, std::time(nullptr), error);
    if (path.empty())
        complain(error);
    else
        std::cout << "quorvane: screenshot saved as " << path << std::endl;
}

}  // namespace

int RunSession(const RunPlan& plan, LaunchedGame& launched, const Recordings& recordings, PauseLayer& pause,
               qv::SdlPlatform* sdl, bool watching) {
    Session session(plan.options, plan.script, launched, plan.seed, recordings, pause);
    // The viewer's keys are not the run's input: only the replay's events are recorded again.
    if (sdl && !watching) {
        sdl->onInputEvent = [&session](const qv::InputEvent& e) { session.fromKeyboard(e); };
        sdl->onFocusLost = [&session] { session.focusLost(); };
    }
    const std::string& saveDir = plan.options.launch.saveDir;
    if (sdl) sdl->onScreenshot = [&saveDir](const qv::Image& frame) { takeScreenshot(frame, saveDir); };
    const int code = session.run(plan.last);
    if (sdl) {
        sdl->onScreenshot = nullptr;
        sdl->onInputEvent = nullptr;
        sdl->onFocusLost = nullptr;
    }
    pause.stopCapture();
    return code;
}

}  // namespace quorvane::app
