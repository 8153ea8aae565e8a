#include "sound/wav.hpp"

#include <fstream>

#include "runtime/asset_format.hpp"
#include "sound/synth.hpp"

namespace assetc::sound {

static_assert(kRate == int(qv::baked::kWavRate), "the synth renders at the rate the game plays");

bool writeWav(const std::string& path, const std::vector<int16_t>& pcm, std::string& error) {
    std::ofstream out(path, std::ios::binary);
    out << qv::baked::WavHeader(uint32_t(pcm.size() * 2));
    for (int16_t s : pcm) out.put(char(uint16_t(s) & 0xff)).put(char(uint16_t(s) >> 8));
    if (!out) error = "cannot write " + path;
    return bool(out);
}

}  // namespace assetc::sound
