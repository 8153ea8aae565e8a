#pragma once
#include <string>

namespace assetc {

// Reads every *.spr and *.png under srcDir and writes outDir/sprites.png and outDir/sprites.idx, and
// the sprite ids to idHeader unless it is empty. Throws BuildError naming the faulty source.
void buildSprites(const std::string& srcDir, const std::string& outDir, const std::string& idHeader);

}  // namespace assetc
