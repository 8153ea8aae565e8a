#include "content.hpp"

#include "core/globals.hpp"
#include "rooms.hpp"
#include "wave_registry.hpp"

namespace quorvane {

namespace {
// A practice battle starts with the wave counter one below its phase; "basics" instead makes
// every attack turn the placeholder wave.
struct Practice {
    const char* name;
    double wave;
};
constexpr Practice kPractices[] = {{"p05", 0}, {"p1", 1}, {"p15", 2}, {"p2", 3}};
constexpr const char* kBasics = "basics";

bool StartPractice(const std::string& name, GameRecords& rec, std::string& error) {
    if (name == kBasics) {
        rec.PracticeBasics = true;
        return true;
    }
    for (const Practice& p : kPractices) {
        if (name != p.name) continue;
        if (!HasWaveController(p.wave + 1)) {
            error = "practice '" + name + "' is not in the game yet";
            return false;
        }
        rec.Wave = p.wave;
        return true;
    }
    error = "unknown practice '" + name + "' (one of " + practiceNames() + ")";
    return false;
}
}  // namespace

const char* practiceNames() {
    static const std::string names = [] {
        std::string all;
        for (const Practice& p : kPractices) all += std::string(p.name) + ", ";
        return all + kBasics;
    }();
    return names.c_str();
}

std::vector<std::string> PracticeStarts() {
    std::vector<std::string> names;
    for (const Practice& p : kPractices)
        if (HasWaveController(p.wave + 1)) names.push_back(p.name);
    return names;
}

bool StartPracticeNow(qv::Game& game, const std::string& name, std::string& error) {
    GameRecords& rec = Records(game);
    rec.ResetForRestart();
    rec.PracticeBasics = false;
    if (!StartPractice(name, rec, error)) return false;
    game.mixer().stopAll();
    game.startRoom(game.roomIndex("Room_Battle"));
    return true;
}

bool installContent(qv::Game& game, const LaunchOptions& options, std::string& error) {
    InstallWaveRegistry();
    RegisterRooms(game);
    if (options.wave >= 0) Records(game).Wave = options.wave;
    int first = 0;
    if (!options.room.empty()) {
        first = game.roomIndex(options.room);
        if (first < 0) {
            error = "unknown room '" + options.room + "'";
            return false;
        }
    }
    if (!options.practice.empty()) {
        if (!StartPractice(options.practice, Records(game), error)) return false;
        first = game.roomIndex("Room_Battle");
    }
    // A battle met on the overworld turns the basic fight on for itself (battle/encounter.cpp); a
    // restart puts back what the launch chose, so the title's battle is the real one again.
    game.onRestart = [basics = Records(game).PracticeBasics](qv::Game& g) {
        Records(g).PracticeBasics = basics;
    };
    game.startRoom(first);
    return true;
}

}  // namespace quorvane
