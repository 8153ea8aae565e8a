/*
 * Encodes the frame, then stores it under a dated name; an empty path signals failure.
 */
#include "app/screenshot.hpp"

#include <filesystem>

#include "app/png_writer.hpp"

namespace quorvane::app {

namespace fs = std::filesystem;

std::string saveScreenshot(const qv::Image& frame, const std::string& saveDir, std::time_t when,
                           std::string& error) {
    if (saveDir.empty()) {
        error = "no folder to keep the screenshot in (give one with --save-dir)";
        return "";
    }
    const fs::path dir = fs::path(saveDir) / "screenshots";
    // Set before the work so that a failed encode and a failed write both return with it; only a
    // written file clears it.
    error = "cannot write the screenshot into '" + dir.string() + "'";
    const std::string png = encodePng(frame);
    if (png.empty()) return "";
    const std::string path = writeDatedFile(dir.string(), kScreenshotName, when, png, writeNewFile);
    if (!path.empty()) error.clear();
    return path;
}

}  // namespace quorvane::app
