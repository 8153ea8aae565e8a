#pragma once
#include <string>

namespace assetc {

// Reads every *.spr and *.png under srcDir and writes outDir/sprites.png and outDir/sprites.idx.
// Throws BuildError naming the faulty source.
void buildSprites(const std::string& srcDir, const std::string& outDir);

}  // namespace assetc
