#pragma once
// Where the baked assets are: the folder QUORVANE_ASSETS names; else, from the executable's own
// folder, where an install puts them (../share/quorvane) or where the build tree has them (assets/).
#include <string>

namespace quorvane::app {

// The installed assets' place relative to the installed executable's folder.
std::string installedAssets();

// The folder of the first place that holds the assets, or "" with a one-line reason naming the
// places looked in. A folder named by `chosen` (when not empty) is taken as it is.
std::string findAssetDir(const std::string& exeDir, const std::string& chosen, std::string& error);
// The same for this program: its own folder and QUORVANE_ASSETS.
std::string findAssetDir(std::string& error);

}  // namespace quorvane::app
