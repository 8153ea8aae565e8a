#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace assetc::sound {

// Writes 16-bit PCM mono at 44.1 kHz, the one format the game's loader reads.
bool writeWav(const std::string& path, const std::vector<int16_t>& pcm, std::string& error);

}  // namespace assetc::sound
