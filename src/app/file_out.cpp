#include "app/file_out.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace quorvane::app {

namespace {
// Writes the data into the file opened and closes it.
bool finish(std::FILE* f, const std::string& data, bool sync) {
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    ok = std::fflush(f) == 0 && ok;
    if (sync) ok = ::fsync(::fileno(f)) == 0 && ok;
    // The last of the data may only fail to reach the disk here.
    return std::fclose(f) == 0 && ok;
}

bool write(const std::string& path, const std::string& data, bool sync) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    return f && finish(f, data, sync);
}
}  // namespace

bool writeWholeFile(const std::string& path, const std::string& data) {
    return write(path, data, false);
}

NewFile writeNewFile(const std::string& path, const std::string& data) {
    // "x": the file is made here or not at all, so one already there is never written over.
    std::FILE* f = std::fopen(path.c_str(), "wbx");
    if (!f) return errno == EEXIST ? NewFile::Taken : NewFile::Failed;
    if (finish(f, data, false)) return NewFile::Written;
    std::error_code ec;
    std::filesystem::remove(path, ec);  // what a full disk let through
    return NewFile::Failed;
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

NewFile replaceNewFile(const std::string& path, const std::string& data) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return NewFile::Taken;
    return replaceFile(path, data) ? NewFile::Written : NewFile::Failed;
}

}  // namespace quorvane::app
