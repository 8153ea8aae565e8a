#include "app/app.hpp"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/battle_replays.hpp"
#include "app/behaviour_stamp.hpp"
#include "app/file_out.hpp"
#include "app/input_script.hpp"
#include "app/options.hpp"
#include "app/png_writer.hpp"
#include "app/replay_window.hpp"
#include "app/state_dump.hpp"
#include "app/state_values.hpp"
#include "core/catalogue.hpp"
#include "platform/sdl_platform.hpp"
#include "platform/stop_signals.hpp"

namespace quorvane::app {

namespace {

constexpr const char* kBattleRoom = "Room_Battle";

void complain(const std::string& line) {
    std::fprintf(stderr, "quorvane: %s\n", line.c_str());
}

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
            BattleReplays* keeper)
        : o_(options), script_(script), game_(game), writer_(writer), keeper_(keeper), player_(script) {
        game_.afterDraw = [this](qv::Game&) { afterDraw(); };
        game_.saveReplayNow = [this] { return keeper_ ? keeper_->keep(game_.frameNumber()) : std::string(); };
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
        if (keeper_) keeper_->finish(game_.frameNumber());
        if (!writer_ || writeFailed_ || finished_) return true;
        finished_ = true;
        writer_->end(game_.frameNumber());
        return writer_->good();
    }

    // Real input as the window delivers it, stamped with the frame that will read it.
    void record(const qv::InputEvent& e) {
        if (writer_) writer_->event(frame_, e);
        if (keeper_) keeper_->writer().event(frame_, e);
    }

private:
    int loop(long last) {
        qv::Platform& platform = game_.platform();
        for (;;) {
            int steps = platform.waitForNextFrame();
            for (int i = 0; i < steps; ++i) {
                frame_ = game_.frameNumber() + 1;
                const bool shown = !o_.headless && !(o_.watch && frame_ < script_.watch);
                game_.setRasterEnabled(shown || wanted(o_.shots, frame_));
                player_.play(frame_, [this](const qv::InputEvent& e) {
                    qv::applyInputEvent(e, game_.input());
                    record(e);
                });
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
            }
        }
    }

    int recordFailed() {
        writeFailed_ = true;
        complain("cannot write the replay '" + o_.recordPath + "'");
        return kExitUsage;
    }

    void fail(int code, const std::string& line) {
        complain(line);
        if (status_ < 0) status_ = code;
    }

    void afterDraw() {
        long f = game_.frameNumber();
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
        bool check = script_.checks.count(f) > 0, write = writer_ && !writeFailed_ && onInterval;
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
    std::string battle_;  // the name of the battle in the frame last drawn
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

    std::unique_ptr<qv::Platform> owned;
    qv::SdlPlatform* sdl = nullptr;
    if (o.headless) {
        owned = std::make_unique<qv::HeadlessPlatform>();
        owned->setFullscreen(o.fullscreen);
    } else if (!window) {
        auto sdlWindow = qv::SdlPlatform::open({o.scale, o.fullscreen}, error);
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
    if (sdl && !o.mute) sdl->attachMixer(game.mixer());
    // Exactly one clock moves the sounds: the device when it plays, else the frames.
    game.mixer().setFrameClock(!(sdl && sdl->audioRunning()));

    if (!installContent(game, o.launch, error)) {
        complain(error);
        return kExitUsage;
    }

    std::unique_ptr<ReplayWriter> writer;
    if (recordFile.is_open()) writer = std::make_unique<ReplayWriter>(recordFile, stamp, seed, o.launch);
    std::unique_ptr<BattleReplays> keeper;
    if (keepBattles && !o.launch.saveDir.empty())
        keeper = std::make_unique<BattleReplays>(o.launch.saveDir, stamp, seed, o.launch);
    Session session(o, script, game, writer.get(), keeper.get());
    // The viewer's keys are not the run's input: only the replay's events are recorded again.
    if (sdl && !viewer) sdl->onInputEvent = [&session](const qv::InputEvent& e) { session.record(e); };
    return session.run(last);
}

}  // namespace quorvane::app
