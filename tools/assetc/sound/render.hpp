#pragma once
// Turns a sound source into samples: a patch (.patch, one sound effect made of layers) or a
// score (.score, music: instruments, patterns and tracks on a step grid). Format: assets/sounds/README.md.
#include <cstdint>
#include <string>
#include <vector>

namespace assetc::sound {

struct Rendered {
    std::vector<float> samples;  // mono, 44.1 kHz, mastered to the loudness plan
    bool loop = false;
};

bool renderPatch(const std::string& text, Rendered& out, std::string& error);
bool renderScore(const std::string& text, Rendered& out, std::string& error);
// Picks the kind by the file's extension; errors name the file and line.
bool renderFile(const std::string& path, Rendered& out, std::string& error);

}  // namespace assetc::sound
