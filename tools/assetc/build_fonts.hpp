#pragma once
#include <string>

namespace assetc {

// Bakes every font of fontDir/fonts.txt, covering the characters of the game's texts under srcDir
// and fontDir/extra_chars.txt, into outDir/fonts/<name>.png and <name>.fnt, and writes the font ids
// to idHeader unless it is empty. Throws BuildError naming the faulty source, or the font and
// character no face has.
void buildFonts(const std::string& fontDir, const std::string& outDir, const std::string& srcDir,
                const std::string& idHeader);

}  // namespace assetc
