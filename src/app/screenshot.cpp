#include "app/screenshot.hpp"

#include <filesystem>

#include "app/file_out.hpp"
#include "app/png_writer.hpp"

namespace quorvane::app {

namespace fs = std::filesystem;

namespace {
// More in one second than anyone presses F12; past it the folder is surely not what it seems.
constexpr int kMaxPerSecond = 1000;
}  // namespace

std::string screenshotName(const std::tm& when, int n) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H%M%S", &when);
    return std::string(stamp) + (n > 1 ? "_" + std::to_string(n) : "") + ".png";
}

std::string saveScreenshot(const qv::Image& frame, const std::string& saveDir, std::time_t when,
                           std::string& error) {
    if (saveDir.empty()) {
        error = "no folder to keep the screenshot in (give one with --save-dir)";
        return "";
    }
    const fs::path dir = fs::path(saveDir) / "screenshots";
    error = "cannot write the screenshot into '" + dir.string() + "'";
    std::error_code ec;
    fs::create_directories(dir, ec);
    const std::string png = encodePng(frame);
    if (png.empty()) return "";
    std::tm local{};
    localtime_r(&when, &local);
    for (int n = 1; n <= kMaxPerSecond; ++n) {
        const fs::path path = dir / screenshotName(local, n);
        switch (writeNewFile(path.string(), png)) {
        case NewFile::Written:
            error.clear();
            return path.string();
        case NewFile::Taken:
            continue;
        case NewFile::Failed:
            return "";
        }
    }
    return "";
}

}  // namespace quorvane::app
