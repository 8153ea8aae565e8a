/*
 * Reads a text source into numbered lines of words and converts single words to numbers. Failures
 * are thrown as BuildError, so callers get a usable value or none at all.
 */
#include "source_lines.hpp"

#include <charconv>
#include <fstream>
#include <sstream>

#include "build_error.hpp"

namespace assetc {

std::vector<SourceLine> readSourceLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw BuildError(path, "cannot be read");
    std::vector<SourceLine> lines;
    std::string text;
    while (std::getline(in, text)) {
        // The file is opened in binary mode, so CRLF endings leave a '\r' that would otherwise
        // stay in text.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        // Blank lines are stored too, which keeps index + 1 equal to the line number.
        SourceLine line{int(lines.size()) + 1, text, {}};
        std::istringstream words(text);
        for (std::string w; words >> w;) {
            // Only a word beginning with "//" starts a comment; "a//b" stays one word.
            if (w.rfind("//", 0) == 0) break;
            line.words.push_back(w);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

int parseInt(const std::string& word, const std::string& file, int line) {
    int value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size())
        throw BuildError(file, line, "'" + word + "' is not a whole number");
    return value;
}

double parseNumber(const std::string& word, const std::string& file, int line) {
    double value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size())
        throw BuildError(file, line, "'" + word + "' is not a number");
    return value;
}

}  // namespace assetc
