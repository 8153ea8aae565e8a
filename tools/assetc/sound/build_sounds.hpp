#pragma once
#include <string>

namespace assetc {
// Renders every patch/score under srcDir into outDir/sounds/, writes the index that numbers them and
// the sound ids to idHeader unless it is empty. Returns 0 on success, prints and returns 1 on a
// failed sound (naming the file); throws BuildError for a bad numbers.txt.
int buildSounds(const std::string& srcDir, const std::string& outDir, const std::string& idHeader);
}  // namespace assetc
