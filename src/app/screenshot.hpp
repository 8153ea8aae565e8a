#pragma once
// F12: the frame the window shows as a PNG in the save folder's screenshots/, named by the local
// date and time. The game's own 640 x 480 pixels, 1:1 whatever the window's scale: crisp, small,
// and the same picture a --shot of that frame gives.
#include <ctime>
#include <string>

#include "app/dated_file.hpp"
#include "runtime/image.hpp"

namespace quorvane::app {

// "2026-12-24_110532.png"; the n-th of the same second (n > 1) "2026-12-24_110532_2.png".
inline const DatedName kScreenshotName{"%Y-%m-%d_%H%M%S", "", ".png"};

// Writes the frame into saveDir/screenshots/ (made if missing) under the first name of its second
// that no file has; returns the path, or "" with a one-line reason in error.
std::string saveScreenshot(const qv::Image& frame, const std::string& saveDir, std::time_t when,
                           std::string& error);

}  // namespace quorvane::app
