#include "app/file_out.hpp"

#include <cstdio>

namespace quorvane::app {

bool writeWholeFile(const std::string& path, const std::string& data) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    ok = std::fflush(f) == 0 && ok;
    // The last of the data may only fail to reach the disk here.
    return std::fclose(f) == 0 && ok;
}

}  // namespace quorvane::app
