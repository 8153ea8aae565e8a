#pragma once
// INI files by section and key, with a default for anything missing or unreadable.
// Every value written reads back as written: texts are stored quoted, with backslashes and control
// bytes (a newline too) escaped, so no value can break its line or start a section. What cannot
// be stored so is refused, and nothing is written: a number that is not finite, a section or key
// that is empty, has blanks at its ends, or holds a control byte, '[', ']' or '='.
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
    // Starts an empty file for path without reading what is there: save() replaces it whole.
    void create(const std::string& path);
    double readReal(const std::string& section, const std::string& key, double def) const;
    std::string readString(const std::string& section, const std::string& key, const std::string& def) const;
    // False, and nothing written, for what the file cannot hold (see above).
    bool writeReal(const std::string& section, const std::string& key, double value);
    bool writeString(const std::string& section, const std::string& key, const std::string& value);
    // Writes atomically: temporary file, flush, rename. False (with error) when it cannot.
    bool save(std::string* error = nullptr) const;
    // The two halves of save(), for files saved together: all temporary files first, then all
    // renames, so that a save cut short before the renames leaves every old file whole.
    bool saveTemporary(std::string* error = nullptr) const;    // PATH.tmp, flushed to the disk
    bool commitTemporary(std::string* error = nullptr) const;  // PATH.tmp renamed over PATH
    void discardTemporary() const;                             // PATH.tmp removed, if it is there

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qv
