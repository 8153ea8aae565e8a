/*
 * Picks the folder the game reads its assets from. The one-argument search works out the
 * executable's folder and reads the environment, then hands both to the three-argument one, which
 * takes a named folder unchecked and otherwise probes two places in order.
 */
#include "app/asset_dir.hpp"

#include <cstdlib>
#include <filesystem>

#include "runtime/asset_format.hpp"

namespace quorvane::app {

namespace fs = std::filesystem;

std::string installedAssets() {
    return QV_INSTALLED_ASSETS;  // set by the build from the install's folders
}

std::string findAssetDir(const std::string& exeDir, const std::string& chosen, std::string& error) {
    if (!chosen.empty()) return chosen;
    // The ".." is folded by text alone, without a look at the disk: "/opt/bin" with
    // "../share/quorvane" becomes "/opt/share/quorvane".
    const fs::path places[] = {(fs::path(exeDir) / installedAssets()).lexically_normal(),
                               (fs::path(exeDir) / "assets").lexically_normal()};
    std::error_code ec;
    for (const fs::path& p : places)
        if (fs::is_regular_file(p / qv::baked::kSpriteIndexFile, ec)) return p.string();
    error = "cannot find the game's assets: neither '" + places[0].string() + "' nor '" + places[1].string() +
            "' holds them (QUORVANE_ASSETS may name their folder)";
    return "";
}

std::string findAssetDir(std::string& error) {
    const char* env = std::getenv("QUORVANE_ASSETS");
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // The current folder stands in when the link cannot be read.
    return findAssetDir((ec ? fs::current_path(ec) : exe.parent_path()).string(), env ? env : "", error);
}

}  // namespace quorvane::app
