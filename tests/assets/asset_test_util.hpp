#pragma once
// Shared by the asset tests: running the asset builder and the game on baked folders.
#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/wait.h>

#include "../support/scratch.hpp"

namespace qvtest {

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// Runs a shell command line and collects what it prints.
inline RunResult runCommand(const std::string& command) {
    RunResult r;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) r.output.append(buf, n);
    int status = ::pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Runs the asset builder that the build produced beside the baked assets.
inline RunResult runAssetc(const std::string& args) {
    const std::string tool =
        (fs::path(QV_ASSET_DIR) / ".." / "tools" / "qv_assetc").lexically_normal().string();
    return runCommand("'" + tool + "' " + args);
}

inline std::string quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

// Fills in the parts of a baked folder a test did not build itself from the real baked assets,
// so that AssetStore::load can read it.
inline void completeFromBaked(const fs::path& dir) {
    const fs::path baked(QV_ASSET_DIR);
    for (const char* file : {"sprites.idx", "sprites.png"})
        if (!fs::exists(dir / file)) fs::copy_file(baked / file, dir / file);
    for (const char* sub : {"fonts", "sounds"})
        if (!fs::exists(dir / sub)) fs::copy(baked / sub, dir / sub, fs::copy_options::recursive);
}

// A copy of the baked assets, each file linked to the real one, for a test to replace some of them.
inline void mirrorBaked(const fs::path& to) {
    const fs::path baked(QV_ASSET_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(baked)) {
        const fs::path target = to / fs::relative(entry.path(), baked);
        if (entry.is_directory())
            fs::create_directories(target);
        else
            fs::create_symlink(entry.path(), target);
    }
}

// The game built beside the baked assets.
inline std::string gamePath() {
    return (fs::path(QV_ASSET_DIR) / ".." / "quorvane").lexically_normal().string();
}

// Starts the game headless for one frame on the assets in dir.
inline RunResult runGameOn(const fs::path& dir) {
    return runCommand("QUORVANE_ASSETS=" + quoted(dir) + " '" + gamePath() + "' --headless --frames 1");
}

}  // namespace qvtest
