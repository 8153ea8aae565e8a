/*
 * Finds a free dated name in a folder and has the caller's make function create the file there.
 * The time is broken down once; then the count rises from 1 for as long as make answers Taken.
 */
#include "app/dated_file.hpp"

#include <filesystem>

namespace quorvane::app {

namespace fs = std::filesystem;

namespace {
// More of one stamp than anyone makes; past it the folder is surely not what it seems.
constexpr int kMaxPerStamp = 1000;
}  // namespace

std::string datedName(const DatedName& name, const std::tm& local, int n) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, name.stamp, &local);
    // With the tail "_phase2", n = 1 ends in "_phase2" and n = 3 in "_phase2_3", each before the
    // extension.
    return std::string(stamp) + name.tail + (n > 1 ? "_" + std::to_string(n) : "") + name.extension;
}

std::string writeDatedFile(const std::string& dir, const DatedName& name, std::time_t when,
                           const std::string& data, MakeNewFile make) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    std::tm local{};
    localtime_r(&when, &local);
    for (int n = 1; n <= kMaxPerStamp; ++n) {
        const std::string path = (fs::path(dir) / datedName(name, local, n)).string();
        switch (make(path, data)) {
        case NewFile::Written:
            return path;
        case NewFile::Taken:
            continue;
        case NewFile::Failed:
            return "";
        }
    }
    return "";
}

}  // namespace quorvane::app
