#pragma once
#include <string>

#include "runtime/image.hpp"

namespace assetc {

// Throws BuildError naming the file when it is missing or not a readable image.
qv::Image readPng(const std::string& path);
void writePng(const std::string& path, const qv::Image& img);

}  // namespace assetc
