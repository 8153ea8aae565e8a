/*
 * Records a whole run in one string stream and cuts a replay file out of it for each battle. The
 * constructor has the writer put down its header and notes where that ends. afterFrame watches the
 * in-battle flag from frame to frame and calls keep when it falls; finish does so for a battle
 * still going when the run ends.
 */
#include "app/battle_replays.hpp"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <vector>

#include "app/dated_file.hpp"
#include "runtime/complain.hpp"

namespace quorvane::app {

namespace fs = std::filesystem;

std::string battleName(const GameRecords& records) {
    if (records.PracticeBasics) return "basic";
    constexpr const char* kPhases[] = {"phase0.5", "phase1", "phase1.5", "phase2"};
    int wave = int(records.Wave);
    // The range test guards the index, and the last compare turns away a fraction: 2.5 cuts to 2,
    // differs, and gives "battle".
    return wave >= 1 && wave <= 4 && wave == records.Wave ? kPhases[wave - 1] : "battle";
}

void pruneReplays(const std::string& dir, int keep) {
    std::error_code ec;
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".replay" && e.is_regular_file(ec))
            found.push_back({e.last_write_time(ec), e.path()});
    std::sort(found.begin(), found.end());
    // The oldest come first after the sort, so of 23 files with keep at 20, indexes 0, 1 and 2 go.
    for (size_t i = 0; i + keep < found.size(); ++i) fs::remove(found[i].second, ec);
}

// The writer puts its header into text_ as it is built, so text_ must stay declared before
// writer_.
BattleReplays::BattleReplays(const std::string& saveDir, uint64_t stamp, uint64_t seed,
                             const LaunchOptions& launch)
    : dir_((fs::path(saveDir) / "replays").string()), writer_(text_, stamp, seed, launch) {
    headerEnd_ = text_.str().size();
}

void BattleReplays::afterFrame(long frame, bool battleNext, const std::string& name) {
    // Named as of the frame before: a restart puts the wave counter back within its last frame.
    if (inBattle_) {
        // Given the names A, A, B over a battle's frames, name_ is still A when it ends.
        if (!latest_.empty()) name_ = latest_;
        latest_ = name;
    }
    if (battleNext && !inBattle_) {
        battleStart_ = frame + 1;
        latest_.clear();
    }
    if (!battleNext && inBattle_ && frame > 0) {
        inBattle_ = false;  // kept with the frames it had
        keep(frame);
    }
    inBattle_ = battleNext;
}

std::string BattleReplays::keep(long frame) {
    const std::string body = text_.str();
    std::string watch = battleStart_ > 0 ? "0 watch " + std::to_string(battleStart_) + "\n" : "";
    // The end line goes on this copy alone, so text_ can go on recording the run.
    std::string text =
        body.substr(0, headerEnd_) + watch + body.substr(headerEnd_) + std::to_string(frame) + " end\n";
    // Stamped to the minute: "2026-12-24_1105_phase2.replay", then "_2" within that minute.
    const std::string path = writeDatedFile(dir_, {"%Y-%m-%d_%H%M", "_" + name_, ".replay"},
                                            std::time(nullptr), text, replaceNewFile);
    if (path.empty()) {
        if (!complained_) qv::complain("cannot keep the battle's replay in '" + dir_ + "'");
        complained_ = true;
        return "";
    }
    pruneReplays(dir_, kKeptReplays);
    return path;
}

void BattleReplays::finish(long frame) {
    if (inBattle_) keep(frame);
    inBattle_ = false;
}

}  // namespace quorvane::app
