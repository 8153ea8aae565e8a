#include "sound/wav.hpp"

#include <fstream>

#include "sound/synth.hpp"

namespace assetc::sound {

namespace {

void put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char((value >> (8 * i)) & 0xff));
}

}  // namespace

bool writeWav(const std::string& path, const std::vector<int16_t>& pcm, std::string& error) {
    std::ofstream out(path, std::ios::binary);
    uint32_t dataBytes = uint32_t(pcm.size() * 2);
    out.write("RIFF", 4);
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);  // fmt chunk size
    put(out, 1, 2);   // PCM
    put(out, 1, 2);   // mono
    put(out, kRate, 4);
    put(out, kRate * 2, 4);  // bytes per second
    put(out, 2, 2);          // block align
    put(out, 16, 2);         // bits
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (int16_t s : pcm) put(out, uint16_t(s), 2);
    if (!out) error = "cannot write " + path;
    return bool(out);
}

}  // namespace assetc::sound
