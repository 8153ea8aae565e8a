#pragma once
// The desktop icon, drawn from one of our sprites: its first frame, tinted, scaled up by whole
// pixels (crisp, as the game draws it); from kFramedIconSize up, inside the arena's white-framed
// black box. One PNG per size, as the desktop's icon theme wants them.
#include <string>
#include <vector>

#include "runtime/image.hpp"

namespace assetc {

inline const std::vector<int> kIconSizes = {16, 32, 48, 64, 128, 256};
constexpr int kFramedIconSize = 48;

// The icon of size x size from a frame drawn white, in the colour tint.
qv::Image drawIcon(const qv::Image& art, qv::Rgba tint, int size);

// Writes outDir/NxN/apps/FILE.png for each of kIconSizes from the sprite `name` under srcDir, in
// the colour named by tint (as a sprite's palette names it). Throws BuildError on a bad source.
void buildIcons(const std::string& srcDir, const std::string& name, const std::string& tint,
                const std::string& outDir, const std::string& file);

}  // namespace assetc
