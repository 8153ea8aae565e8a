#include "app/app.hpp"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/asset_dir.hpp"
#include "app/behaviour_stamp.hpp"
#include "app/game_launch.hpp"
#include "app/input_script.hpp"
#include "app/options.hpp"
#include "app/pause_layer.hpp"
#include "app/replay_window.hpp"
#include "app/session.hpp"
#include "core/catalogue.hpp"
#include "platform/sdl_platform.hpp"
#include "platform/stop_signals.hpp"
#include "runtime/complain.hpp"

namespace quorvane::app {

namespace {

using qv::complain;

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
    launch.debug = launch.debug || fromScript.debug;
}

// Headless runs without --frames end after the last frame anything asks for (0: never).
long lastFrame(const Options& o, const InputScript& script) {
    if (o.frames > 0 || (!o.headless && !o.watch)) return o.frames;
    long last = script.lastFrame();
    for (const auto* list : {&o.shots, &o.dumps})
        for (const FrameOutput& f : *list) last = std::max(last, f.frame);
    return last;
}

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
    const std::string assetDir = findAssetDir(error);
    if (assetDir.empty()) {
        complain(error);
        return kExitFailure;
    }
    if (!assets.load(assetDir, error)) {
        complain("cannot load the game's assets from '" + assetDir + "': " + error);
        return kExitFailure;
    }
    if (std::string missing = quorvane::MissingCatalogueAsset(assets); !missing.empty()) {
        complain("the game's assets in '" + assetDir + "' do not match this build: " + missing);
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
    LaunchedGame launched(assets, viewer ? *viewer : *platform, sdl, o.mute);
    if (viewer) viewer->quiet = [&launched](bool on) { launched.quiet(on); };
    if (!launched.launch(seed, o.launch, error)) {
        complain(error);
        return kExitUsage;
    }

    PauseLayer pause(launched.game(), sdl, settingsFile, settings);
    pause.apply(false);

    const bool keep = keepBattles && !o.launch.saveDir.empty();
    const int code = RunSession({o, script, seed, last}, launched,
                                {recordFile.is_open() ? &recordFile : nullptr, stamp, keep}, pause, sdl,
                                viewer != nullptr);
    pause.keepWindowState();
    return code;
}

}  // namespace quorvane::app
