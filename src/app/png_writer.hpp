#pragma once
// --shot: the finished frame as a PNG file.
#include <string>

#include "runtime/image.hpp"

namespace quorvane::app {

bool writePng(const qv::Image& image, const std::string& path);

}  // namespace quorvane::app
