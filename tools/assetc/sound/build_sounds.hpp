#pragma once
#include <string>

namespace assetc {
// Renders every patch/score under srcDir into outDir/sounds/. Returns 0 on success, prints and
// returns 1 on failure (naming the file).
int buildSounds(const std::string& srcDir, const std::string& outDir);
}  // namespace assetc
