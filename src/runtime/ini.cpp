/*
 * Holds an INI file's sections in memory and turns numbers and texts into lines that read back
 * unchanged. open() or create() sets the path and clears what was held, reads and writes then
 * touch memory alone, and the disk changes when a save runs. Saving goes through a temporary file
 * beside the target: saveTemporary() fills it, then commitTemporary() renames it over the target
 * or discardTemporary() drops it. Texts pass through escaped() on the way in and unescaped() on
 * the way out, so those two must stay exact inverses.
 */
#include "ini.hpp"

// Narrow UTF-8 text only: no wide-character converter needed.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#if defined(__unix__)
#include <unistd.h>
#endif

#include "format.hpp"

namespace qv {

struct IniFile::Impl {
    CSimpleIniA ini{true};  // UTF-8
    std::string path;
};

namespace {

// The empty test comes first because front() and back() need a character. Bytes are compared
// unsigned, or UTF-8 bytes from 0x80 up could count as negative and be refused as control bytes.
bool usableName(const std::string& name) {
    if (name.empty() || name.front() == ' ' || name.back() == ' ') return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '[' || c == ']' || c == '=') return false;
    return true;
}

// A newline becomes the four characters \x0a. Backslashes are doubled so that a text which already
// holds \x0a does not come back as a newline.
std::string escaped(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c == 0x7f) {
            // Four characters, such as \x1f, and the closing zero.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += char(c);
        }
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The reverse of escaped(); a backslash that starts no escape is kept as it is.
std::string unescaped(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Tested before the hex form: a stored \\x41 gives one backslash and then a plain x41, not
        // the letter A.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\') {
            out += '\\';
            ++i;
        } else if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x' &&
                   hexDigit(text[i + 2]) >= 0 && hexDigit(text[i + 3]) >= 0) {
            // For \x0a this is 0 * 16 + 10 = 10, a newline; the three characters after the
            // backslash are then skipped.
            out += char(hexDigit(text[i + 2]) * 16 + hexDigit(text[i + 3]));
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

IniFile::IniFile() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, since unique_ptr must be able to delete it.
IniFile::~IniFile() = default;

bool IniFile::open(const std::string& path, std::string* error) {
    impl_->path = path;
    impl_->ini.Reset();
    if (error) error->clear();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return true;  // not saved yet: all defaults
    SI_Error rc = impl_->ini.LoadFile(path.c_str());
    // Negative codes are failures. The reset drops anything half loaded, while the path stays set
    // for a later save.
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
    // A malformed number, and one that is not finite, reads as the default.
    return end != v && end && *end == '\0' && std::isfinite(d) ? d : def;
}

std::string IniFile::readString(const std::string& section, const std::string& key,
                                const std::string& def) const {
    const char* v = impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    if (!v) return def;
    // Only the outer pair of quotes is taken off, so quotes inside a text need no escape. The size
    // test keeps a lone quote from counting as both ends.
    std::string s = v;
    // Texts are stored quoted so leading and trailing blanks survive.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return unescaped(s);
}

bool IniFile::writeReal(const std::string& section, const std::string& key, double value) {
    if (!std::isfinite(value) || !usableName(section) || !usableName(key)) return false;
    char buf[64];
    // 17 significant digits are enough for any double to read back exactly; 0.1 is stored as
    // 0.10000000000000001.
    std::snprintf(buf, sizeof buf, "%.17g", value);
    impl_->ini.SetValue(section.c_str(), key.c_str(), buf);
    return true;
}

bool IniFile::writeString(const std::string& section, const std::string& key, const std::string& value) {
    if (!usableName(section) || !usableName(key)) return false;
    impl_->ini.SetValue(section.c_str(), key.c_str(), ("\"" + escaped(value) + "\"").c_str());
    return true;
}

void IniFile::create(const std::string& path) {
    impl_->path = path;
    impl_->ini.Reset();
}

namespace {
std::filesystem::path temporaryOf(const std::string& path) {
    std::filesystem::path tmp(path);
    // Same directory as the target, so the rename stays within one file system.
    tmp += ".tmp";
    return tmp;
}

// Written, flushed and synced: the rename that follows must never expose a file still in the
// system's buffers.
bool writeSynced(const std::filesystem::path& file, const std::string& data) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    bool ok = std::fwrite(data.data(), 1, data.size(), out) == data.size() && std::fflush(out) == 0;
#if defined(__unix__)
    ok = ok && ::fsync(::fileno(out)) == 0;
#endif
    // fclose comes first so that the file is closed even after a failed write; its own failure
    // counts too.
    return std::fclose(out) == 0 && ok;
}
}  // namespace

bool IniFile::saveTemporary(std::string* error) const {
    namespace fs = std::filesystem;
    std::string data;
    impl_->ini.Save(data);
    fs::path target(impl_->path), tmp = temporaryOf(impl_->path);
    std::error_code ec;
    // An error here is not checked, as writing the temporary file then fails and reports it.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    if (!writeSynced(tmp, data)) {
        if (error) *error = tmp.string() + ": cannot write";
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

bool IniFile::commitTemporary(std::string* error) const {
    namespace fs = std::filesystem;
    fs::path tmp = temporaryOf(impl_->path);
    std::error_code ec;
    fs::rename(tmp, impl_->path, ec);
    if (ec) {
        // The message is built before remove(), which overwrites ec.
        if (error) *error = impl_->path + ": " + ec.message();
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

void IniFile::discardTemporary() const {
    std::error_code ec;
    std::filesystem::remove(temporaryOf(impl_->path), ec);
}

bool IniFile::save(std::string* error) const {
    return saveTemporary(error) && commitTemporary(error);
}

}  // namespace qv
