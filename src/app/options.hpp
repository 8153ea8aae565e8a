#pragma once
// The command line of quorvane. The option table in README.md is the contract; tests and tools
// drive the game through it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/content.hpp"
#include "runtime/drawing_aids.hpp"
#include "runtime/input.hpp"

namespace quorvane::app {

// Exit codes of the program.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;         // no display, assets that do not load
constexpr int kExitUsage = 2;           // bad option, unreadable or unwritable file
constexpr int kExitReplayMismatch = 3;  // a replay's checksum differs from the run

// No frame number may pass a day of frames: a larger one is a typo, not a run.
constexpr long kMaxFrame = 60L * 60 * 60 * 24;

// "--shot N:PATH" and "--dump N:PATH".
struct FrameOutput {
    long frame = 0;
    std::string path;
};

// "--pause N:TICKS[:KEYS]": the pause menu opened after frame N for at most TICKS ticks, in which
// the keys named (comma-separated) are pressed one after another, each for one tick (tests).
struct PauseAt {
    long frame = 0;  // 0: none
    long ticks = 0;
    std::vector<qv::Key> keys;
};

struct Options {
    bool help = false;
    bool headless = false;
    bool render = false;  // headless: rasterise every frame, not only those with a shot
    long frames = 0;      // 0: no limit
    std::optional<uint64_t> seed;
    std::string inputPath, recordPath;
    std::string replayPath;  // --replay; moved into inputPath, with watch set
    bool watch = false;
    std::vector<FrameOutput> shots, dumps;
    LaunchOptions launch;
    bool mute = false, fullscreen = false;
    int scale = 0;  // 0: the platform chooses
    PauseAt pause;
    qv::DrawingAids aids;
};

// Parses the arguments after the program name. On failure returns false with a one-line reason.
bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error);
std::string usage();

}  // namespace quorvane::app
