#pragma once
// INI files by section and key, with a default for anything missing or unreadable.
#include <memory>
#include <string>

namespace qv {

class IniFile {
public:
    IniFile();
    ~IniFile();
    // Reads the file if it exists. A missing or malformed file reads as empty (all defaults);
    // error then says why (empty when the file simply does not exist yet).
    bool open(const std::string& path, std::string* error = nullptr);
    double readReal(const std::string& section, const std::string& key, double def) const;
    std::string readString(const std::string& section, const std::string& key, const std::string& def) const;
    void writeReal(const std::string& section, const std::string& key, double value);
    void writeString(const std::string& section, const std::string& key, const std::string& value);
    // Writes atomically: temporary file, flush, rename. False (with error) when it cannot.
    bool save(std::string* error = nullptr) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qv
