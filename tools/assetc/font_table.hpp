#pragma once
// Parser of assets/fonts/fonts.txt: one line per font, naming its face and size, and the fallback
// face used for the characters the first one lacks.
#include <string>
#include <vector>

namespace assetc {

struct FaceSource {
    std::string path;  // as written: absolute, or relative to the fonts folder or /usr/share/fonts
    int size = 0;      // pixels per em
};

struct FontEntry {
    std::string name;
    int number = -1;  // -1 when the font has no number
    FaceSource face, fallback;
    int line = 0;
};

// Throws BuildError naming the file and line on the first fault.
std::vector<FontEntry> parseFontTable(const std::string& path);

}  // namespace assetc
