/*
 * Renders the patch and score files of a folder to WAV files and writes the index that numbers
 * them. buildSounds lists the sources, has numberSounds assign the numbers, then lets a pool of
 * threads call renderFile and writeWav. Errors are collected per source and printed after the
 * threads have joined. writeIndex runs last, and only if no source failed, so a failed run writes
 * no new index or id header.
 */
#include "sound/build_sounds.hpp"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "build_error.hpp"
#include "id_header.hpp"
#include "runtime/asset_format.hpp"
#include "sound/numbers.hpp"
#include "sound/render.hpp"
#include "sound/synth.hpp"
#include "sound/wav.hpp"

namespace fs = std::filesystem;

namespace assetc {

namespace sound {

// Chooses the renderer by extension: .score goes to renderScore, anything else to renderPatch. On
// failure the path is put in front of the renderer's message.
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

// The index that gives each sound its number, and the ids for the game's code.
void writeIndex(std::vector<Numbered> sounds, const fs::path& outDir, const std::string& idHeader) {
    // Sorts its own copy, taken by value, so the caller's list keeps its order.
    std::sort(sounds.begin(), sounds.end(),
              [](const Numbered& a, const Numbered& b) { return a.number < b.number; });
    const std::string indexPath = (outDir / qv::baked::kSoundDir / qv::baked::kSoundIndexFile).string();
    std::ofstream index(indexPath, std::ios::binary);
    index << qv::baked::kSoundHeader << '\n' << qv::baked::kSoundColumns << '\n';
    std::vector<IdEntry> ids;
    for (const Numbered& s : sounds) {
        index << qv::baked::FormatSound({s.number, s.name}) << '\n';
        ids.push_back({s.number, s.name, s.where});
    }
    // Closing flushes the buffered text, so the check after it also catches a write that fails at
    // the very end.
    index.close();
    if (!index) throw BuildError(indexPath, "cannot be written");
    if (!idHeader.empty())
        writeIdHeader(
            idHeader,
            {"qv::SoundId", "Snd_", "kSoundNames",
             "A sound's id is its number: the game's own from assets/sounds/numbers.txt, else one after "
             "the highest."},
            ids);
}

}  // namespace sound

int buildSounds(const std::string& srcDir, const std::string& outDir, const std::string& idHeader) {
    std::vector<fs::path> sources;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(srcDir, ec)) {
        auto ext = entry.path().extension();
        if (ext == ".patch" || ext == ".score") sources.push_back(entry.path());
    }
    // A folder that cannot be opened sets ec and yields an empty iteration, so the loop above has
    // done nothing by the time this is reported.
    if (ec) {
        std::cerr << "qv_assetc: cannot list " << srcDir << ": " << ec.message() << "\n";
        return 1;
    }
    // The errors share the index of their source, so sorting also fixes the order in which they
    // are printed.
    std::sort(sources.begin(), sources.end());
    std::vector<std::string> names;
    for (const fs::path& p : sources) names.push_back(p.stem().string());
    std::sort(names.begin(), names.end());
    const std::vector<sound::Numbered> numbered = sound::numberSounds(srcDir, names);
    fs::create_directories(fs::path(outDir) / qv::baked::kSoundDir, ec);

    // The long music tracks dominate; render files on all cores so a clean build stays quick.
    std::vector<std::string> errors(sources.size());
    // Threads claim sources by incrementing this counter, so no index is handed out twice. That
    // also gives each errors slot a single writer, and no lock is needed.
    std::atomic<size_t> next = 0;
    auto worker = [&] {
        for (size_t i; (i = next++) < sources.size();) {
            sound::Rendered r;
            std::string out = (fs::path(outDir) / qv::baked::kSoundDir / sources[i].stem()).string() +
                              qv::baked::kSoundExtension;
            // A source that fails to render writes no WAV file, and the worker goes on to the next
            // one.
            if (sound::renderFile(sources[i].string(), r, errors[i]))
                sound::writeWav(out, sound::toPcm16(r.samples), errors[i]);
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the clamp then still starts one
    // thread.
    std::vector<std::thread> pool(std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 16));
    for (auto& t : pool) t = std::thread(worker);
    for (auto& t : pool) t.join();

    // Prints the errors of all failed sources, not just the first. The result, 0 or 1, becomes the
    // exit code in main.
    int failed = 0;
    for (const std::string& e : errors)
        if (!e.empty()) std::cerr << "qv_assetc: " << e << "\n", failed = 1;
    if (!failed) sound::writeIndex(numbered, outDir, idHeader);
    return failed;
}

}  // namespace assetc
