#pragma once
// Files named by the local date and time they are made at, the screenshots' and the kept
// replays': more than one of the same stamp are counted "_2", "_3", ..., and none is ever written
// over a file already there.
#include <ctime>
#include <string>

#include "app/file_out.hpp"

namespace quorvane::app {

struct DatedName {
    const char* stamp;      // strftime's format of the date and time
    std::string tail;       // after the stamp, before the count
    std::string extension;  // after the count
};

// The n-th name (from 1) of that local time: "2026-12-24_110532.png", then
// "2026-12-24_110532_2.png", ...
std::string datedName(const DatedName& name, const std::tm& local, int n);

// How a file is made at a name: written, or left alone when one is already there.
using MakeNewFile = NewFile (*)(const std::string& path, const std::string& data);

// Makes the file in dir (made if missing) by `make` under the first of its names at `when` that no
// file has; returns the path, or "" when it cannot be written.
std::string writeDatedFile(const std::string& dir, const DatedName& name, std::time_t when,
                           const std::string& data, MakeNewFile make);

}  // namespace quorvane::app
