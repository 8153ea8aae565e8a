/*
 * Parses the font table one line at a time into FontEntry records, in file order. The word count
 * is checked before any word is read, and two sets that live for the whole parse catch repeated
 * names and numbers. The first fault throws, so a returned list is complete and not empty.
 */
#include "font_table.hpp"

#include <set>

#include "build_error.hpp"
#include "source_lines.hpp"

namespace assetc {

namespace {

// Takes the path from word at and the size from the word after it, so both must exist. The path is
// not looked up here.
FaceSource face(const SourceLine& line, size_t at, const std::string& file) {
    FaceSource f{line.words[at], parseInt(line.words[at + 1], file, line.number)};
    if (f.size < 4 || f.size > 128) throw BuildError(file, line.number, "font size must be 4..128");
    return f;
}

}  // namespace

std::vector<FontEntry> parseFontTable(const std::string& path) {
    std::vector<FontEntry> fonts;
    std::set<std::string> names;
    std::set<int> numbers;
    for (const SourceLine& line : readSourceLines(path)) {
        if (line.words.empty()) continue;
        if (line.words.size() != 6)
            throw BuildError(path, line.number, "expected: NAME NUMBER|- FACE SIZE FALLBACK SIZE");
        FontEntry f;
        f.name = line.words[0];
        f.line = line.number;
        if (f.name.rfind("Font_", 0) != 0) throw BuildError(path, line.number, "font names begin with Font_");
        // A dash leaves number at -1 and bypasses the set, so several fonts may go without a
        // number.
        if (line.words[1] != "-") {
            f.number = parseInt(line.words[1], path, line.number);
            if (f.number < 0) throw BuildError(path, line.number, "font numbers are 0 or more");
            if (!numbers.insert(f.number).second)
                throw BuildError(path, line.number, "font number " + line.words[1] + " is used twice");
        }
        if (!names.insert(f.name).second) throw BuildError(path, line.number, f.name + " is listed twice");
        f.face = face(line, 2, path);
        f.fallback = face(line, 4, path);
        fonts.push_back(std::move(f));
    }
    if (fonts.empty()) throw BuildError(path, "lists no font");
    return fonts;
}

}  // namespace assetc
