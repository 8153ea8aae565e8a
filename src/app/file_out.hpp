#pragma once
// Writing a whole file with every step checked: a full disk or /dev/full is an error, not a cut file
// reported as written.
#include <string>

namespace quorvane::app {

bool writeWholeFile(const std::string& path, const std::string& data);
// Makes the file, never over one already there (that is left as it was: Taken); a file that cannot
// be written whole is removed (Failed).
enum class NewFile { Written, Taken, Failed };
NewFile writeNewFile(const std::string& path, const std::string& data);
// Writes beside the file first, synced to the disk, then renames it over the file: a crash or a
// full disk leaves the old file (or none), never half of the new one.
bool replaceFile(const std::string& path, const std::string& data);
// replaceFile for a file that is not there yet: one already there is left as it was (Taken).
NewFile replaceNewFile(const std::string& path, const std::string& data);

}  // namespace quorvane::app
