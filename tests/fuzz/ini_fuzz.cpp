// Feeds any bytes to the INI reader as a file, reads values from it and saves it again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "runtime/ini.hpp"

namespace {

// The reader takes a path: one file of this process's own, rewritten for each input.
const std::string& scratchPath() {
    static const std::string path = "/tmp/qv_ini_fuzz_" + std::to_string(getpid()) + ".ini";
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = scratchPath();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    qv::IniFile ini;
    std::string error;
    ini.open(path, &error);
    for (const char* section : {"", "General", "a", "Config"}) {
        for (const char* key : {"", "a", "Name", "Room", "Time"}) {
            ini.readReal(section, key, 0);
            ini.readString(section, key, "");
        }
    }
    ini.writeReal("General", "Time", 1.5);
    ini.writeString("General", "Name", "x");
    ini.save(&error);
    std::remove(path.c_str());
    return 0;
}
