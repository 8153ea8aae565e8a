#include "app/file_out.hpp"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace quorvane::app {

namespace {
bool write(const std::string& path, const std::string& data, bool sync) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    ok = std::fflush(f) == 0 && ok;
    if (sync) ok = ::fsync(::fileno(f)) == 0 && ok;
    // The last of the data may only fail to reach the disk here.
    return std::fclose(f) == 0 && ok;
}
}  // namespace

bool writeWholeFile(const std::string& path, const std::string& data) {
    return write(path, data, false);
}

bool replaceFile(const std::string& path, const std::string& data) {
    const std::string tmp = path + ".tmp";
    std::error_code ec;
    if (write(tmp, data, true)) {
        std::filesystem::rename(tmp, path, ec);
        if (!ec) return true;
    }
    std::filesystem::remove(tmp, ec);
    return false;
}

}  // namespace quorvane::app
