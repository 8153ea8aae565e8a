#include "sound/wav.hpp"

#include <cstdio>
#include <fstream>

#include "runtime/asset_format.hpp"
#include "sound/synth.hpp"

namespace assetc::sound {

static_assert(kRate == int(qv::baked::kWavRate), "the synth renders at the rate the game plays");

// Written beside the file and renamed over it: a game running meanwhile maps its sounds, and a file
// cut short under it would take the samples it is playing away.
bool writeWav(const std::string& path, const std::vector<int16_t>& pcm, std::string& error) {
    const std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::binary);
        out << qv::baked::WavHeader(uint32_t(pcm.size() * 2));
        for (int16_t s : pcm) out.put(char(uint16_t(s) & 0xff)).put(char(uint16_t(s) >> 8));
        out.close();
        if (out && std::rename(part.c_str(), path.c_str()) == 0) return true;
    }
    std::remove(part.c_str());
    error = "cannot write " + path;
    return false;
}

}  // namespace assetc::sound
