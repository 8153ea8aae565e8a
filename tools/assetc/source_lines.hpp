#pragma once
// The line reader behind the text sources: whitespace-separated words, "//" starts a comment.
#include <string>
#include <vector>

namespace assetc {

struct SourceLine {
    int number = 0;                  // 1-based
    std::string text;                // the line as written, without the newline
    std::vector<std::string> words;  // empty for blank and comment-only lines
};

// Throws BuildError when the file cannot be read.
std::vector<SourceLine> readSourceLines(const std::string& path);

// A whole number or a decimal; throws BuildError naming the file and line otherwise.
int parseInt(const std::string& word, const std::string& file, int line);
double parseNumber(const std::string& word, const std::string& file, int line);

}  // namespace assetc
