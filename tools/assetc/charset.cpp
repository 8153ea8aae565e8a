/*
 * Gathers the set of characters the fonts need, with the place each was first seen.
 * collectCharacters seeds the set with printable ASCII, walks the source tree in sorted order and
 * hands each file's text to scanLiterals, then adds the extra characters file. scanLiterals steps
 * over comments and passes quoted text to scanQuoted or scanRaw, which record code points from
 * 0x80 up and return the index where scanning resumes. Since emplace keeps an existing entry, the
 * order of these steps decides which place is reported.
 */
#include "charset.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "build_error.hpp"
#include "source_lines.hpp"
#include "utf8.hpp"

namespace fs = std::filesystem;

namespace assetc {

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw BuildError(path, "cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Counts the newlines before i, so the first line is 1. The cost grows with i, which is why it is
// called for a found character or an error rather than at each step.
int lineAt(const std::string& text, size_t i) {
    return 1 + int(std::count(text.begin(), text.begin() + long(i), '\n'));
}

bool isIdentChar(char c) {
    return std::isalnum(uint8_t(c)) || c == '_';
}

// Reads a literal from just after its opening quote to its closing one; returns the index after it.
size_t scanQuoted(const std::string& text, size_t i, char quote, const std::string& file, CharacterSet& out) {
    // A newline also ends the literal, so an unclosed quote cannot swallow the rest of the file.
    while (i < text.size() && text[i] != quote && text[i] != '\n') {
        if (text[i] == '\\' && i + 1 < text.size()) {
            char kind = text[i + 1];
            size_t digits = kind == 'u' ? 4 : kind == 'U' ? 8 : 0;
            bool hex = digits && i + 2 + digits <= text.size() &&
                       std::all_of(text.begin() + long(i) + 2, text.begin() + long(i + 2 + digits),
                                   [](char h) { return std::isxdigit(uint8_t(h)); });
            if (hex) {
                char32_t c = char32_t(std::stoul(text.substr(i + 2, digits), nullptr, 16));
                if (c >= 0x80) out.emplace(c, file + ":" + std::to_string(lineAt(text, i)));
                i += 2 + digits;
            } else {
                i += 2;
            }
            continue;
        }
        size_t at = i;
        auto c = decodeUtf8(text, i);
        if (!c) throw BuildError(file, lineAt(text, at), "malformed UTF-8");
        if (*c >= 0x80) out.emplace(*c, file + ":" + std::to_string(lineAt(text, at)));
    }
    return i + 1;
}

// Starts just after the opening quote. In R"x(...)x" the delimiter is x, so the literal ends at
// )x" and quotes, newlines and backslashes before that are plain text. Without an end marker the
// scan runs to the end of the text.
size_t scanRaw(const std::string& text, size_t i, const std::string& file, CharacterSet& out) {
    size_t open = text.find('(', i);
    if (open == std::string::npos) return text.size();
    std::string close = ")" + text.substr(i, open - i) + "\"";
    size_t end = std::min(text.find(close, open), text.size());
    for (size_t k = open + 1; k < end;) {
        size_t at = k;
        auto c = decodeUtf8(text, k);
        if (!c) throw BuildError(file, lineAt(text, at), "malformed UTF-8");
        if (*c >= 0x80) out.emplace(*c, file + ":" + std::to_string(lineAt(text, at)));
    }
    return end + close.size();
}

}  // namespace

void scanLiterals(const std::string& text, const std::string& file, CharacterSet& out) {
    bool inNumber = false;  // a quote inside a number is a digit separator (1'000)
    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        // Comments are tested before quotes, so an apostrophe in a comment opens no literal. A //
        // inside a string is not seen here, because scanQuoted has already moved past it.
        if (text.compare(i, 2, "//") == 0) {
            i = text.find('\n', i);
            if (i == std::string::npos) return;
        } else if (text.compare(i, 2, "/*") == 0) {
            i = text.find("*/", i + 2);
            if (i == std::string::npos) return;
            i += 2;
        } else if (c == '"' && i > 0 && text[i - 1] == 'R') {
            i = scanRaw(text, i + 1, file, out);
        } else if (c == '"' || (c == '\'' && !inNumber)) {
            i = scanQuoted(text, i + 1, c, file, out);
        } else {
            // The first character of a word decides whether it is a number. In u8'x' the word
            // starts with u, so the quote opens a literal although a digit precedes it. A quote or
            // a dot leaves the state alone, as in 3.14'15.
            if (isIdentChar(c) && (i == 0 || !isIdentChar(text[i - 1])))
                inNumber = std::isdigit(uint8_t(c));
            else if (!isIdentChar(c) && c != '\'' && c != '.')
                inNumber = false;
            ++i;
        }
    }
}

CharacterSet collectCharacters(const std::string& srcDir, const std::string& extraCharsFile) {
    CharacterSet chars;
    for (char32_t c = 32; c < 127; ++c) chars.emplace(c, "printable ASCII");

    if (!fs::is_directory(srcDir)) throw BuildError(srcDir, "is not a directory");
    std::vector<fs::path> sources;
    for (const auto& entry : fs::recursive_directory_iterator(srcDir)) {
        auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".hpp")) sources.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps the recorded places the same from run
    // to run.
    std::sort(sources.begin(), sources.end());
    for (const fs::path& p : sources) scanLiterals(readFile(p.string()), p.string(), chars);

    for (const SourceLine& line : readSourceLines(extraCharsFile))
        for (const std::string& word : line.words)
            for (size_t i = 0; i < word.size();) {
                auto c = decodeUtf8(word, i);
                if (!c) throw BuildError(extraCharsFile, line.number, "malformed UTF-8");
                chars.emplace(*c, extraCharsFile + ":" + std::to_string(line.number));
            }
    return chars;
}

}  // namespace assetc
