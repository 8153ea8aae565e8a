#include "ini.hpp"

// Narrow UTF-8 text only: no wide-character converter needed.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "format.hpp"

namespace qv {

struct IniFile::Impl {
    CSimpleIniA ini{true};  // UTF-8
    std::string path;
};

IniFile::IniFile() : impl_(std::make_unique<Impl>()) {}
IniFile::~IniFile() = default;

bool IniFile::open(const std::string& path, std::string* error) {
    impl_->path = path;
    impl_->ini.Reset();
    if (error) error->clear();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return true;  // not saved yet: all defaults
    SI_Error rc = impl_->ini.LoadFile(path.c_str());
    if (rc < 0) {
        impl_->ini.Reset();
        if (error) *error = path + ": unreadable, using defaults";
        return false;
    }
    return true;
}

double IniFile::readReal(const std::string& section, const std::string& key, double def) const {
    const char* v = impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    if (!v) return def;
    char* end = nullptr;
    double d = std::strtod(v, &end);
    while (end && *end == ' ') ++end;
    return end != v && end && *end == '\0' ? d : def;  // a malformed number reads as the default
}

std::string IniFile::readString(const std::string& section, const std::string& key,
                                const std::string& def) const {
    const char* v = impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    if (!v) return def;
    std::string s = v;
    // Texts are stored quoted so leading and trailing blanks survive.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return s;
}

void IniFile::writeReal(const std::string& section, const std::string& key, double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", value);
    impl_->ini.SetValue(section.c_str(), key.c_str(), buf);
}

void IniFile::writeString(const std::string& section, const std::string& key, const std::string& value) {
    impl_->ini.SetValue(section.c_str(), key.c_str(), ("\"" + value + "\"").c_str());
}

bool IniFile::save(std::string* error) const {
    namespace fs = std::filesystem;
    std::string data;
    impl_->ini.Save(data);
    fs::path target(impl_->path);
    fs::path tmp = target;
    tmp += ".tmp";
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << data;
        out.flush();
        if (!out) {
            if (error) *error = tmp.string() + ": cannot write";
            return false;
        }
    }
    fs::rename(tmp, target, ec);
    if (ec) {
        if (error) *error = target.string() + ": " + ec.message();
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace qv
