#include "sound/build_sounds.hpp"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "sound/render.hpp"
#include "sound/synth.hpp"
#include "sound/wav.hpp"

namespace fs = std::filesystem;

namespace assetc {

namespace sound {

bool renderFile(const std::string& path, Rendered& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string ext = fs::path(path).extension().string();
    bool ok = ext == ".score" ? renderScore(text.str(), out, error) : renderPatch(text.str(), out, error);
    if (!ok) error = path + ": " + error;
    return ok;
}

}  // namespace sound

int buildSounds(const std::string& srcDir, const std::string& outDir) {
    std::vector<fs::path> sources;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(srcDir, ec)) {
        auto ext = entry.path().extension();
        if (ext == ".patch" || ext == ".score") sources.push_back(entry.path());
    }
    if (ec) {
        std::cerr << "qv_assetc: cannot list " << srcDir << ": " << ec.message() << "\n";
        return 1;
    }
    std::sort(sources.begin(), sources.end());
    fs::create_directories(fs::path(outDir) / "sounds", ec);

    // The long music tracks dominate; render files on all cores so a clean build stays quick.
    std::vector<std::string> errors(sources.size());
    std::atomic<size_t> next = 0;
    auto worker = [&] {
        for (size_t i; (i = next++) < sources.size();) {
            sound::Rendered r;
            std::string out = (fs::path(outDir) / "sounds" / sources[i].stem()).string() + ".wav";
            if (sound::renderFile(sources[i].string(), r, errors[i]))
                sound::writeWav(out, sound::toPcm16(r.samples), errors[i]);
        }
    };
    std::vector<std::thread> pool(std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 16));
    for (auto& t : pool) t = std::thread(worker);
    for (auto& t : pool) t.join();

    int failed = 0;
    for (const std::string& e : errors)
        if (!e.empty()) std::cerr << "qv_assetc: " << e << "\n", failed = 1;
    return failed;
}

}  // namespace assetc
