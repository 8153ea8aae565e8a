#pragma once
// Every bad source ends the build with one line that names the file (and the line when known).
#include <stdexcept>
#include <string>

namespace assetc {

class BuildError : public std::runtime_error {
public:
    BuildError(const std::string& file, const std::string& what) : std::runtime_error(file + ": " + what) {}
    BuildError(const std::string& file, int line, const std::string& what)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + what) {}
};

}  // namespace assetc
