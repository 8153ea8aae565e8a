#pragma once
// Writing a whole file with every step checked: a full disk or /dev/full is an error, not a cut file
// reported as written.
#include <string>

namespace quorvane::app {

bool writeWholeFile(const std::string& path, const std::string& data);

}  // namespace quorvane::app
