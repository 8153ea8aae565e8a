#pragma once
#include <string>
#include <vector>

#include "sprite_source.hpp"

namespace assetc {

// Every sprite of the *.spr files under srcDir, with the art of any PNG strip that replaces one,
// sorted by name. Throws BuildError naming the faulty source.
std::vector<SpriteDef> readDefinitions(const std::string& srcDir);

// Reads every *.spr and *.png under srcDir and writes outDir/sprites.png and outDir/sprites.idx, and
// the sprite ids to idHeader unless it is empty. Throws BuildError naming the faulty source.
void buildSprites(const std::string& srcDir, const std::string& outDir, const std::string& idHeader);

}  // namespace assetc
