#pragma once
// --shot and F12: the finished frame as a PNG file.
#include <string>

#include "runtime/image.hpp"

namespace quorvane::app {

// The PNG file's bytes; "" for an empty image.
std::string encodePng(const qv::Image& image);
bool writePng(const qv::Image& image, const std::string& path);

}  // namespace quorvane::app
