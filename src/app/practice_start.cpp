#include "app/practice_start.hpp"

#include <limits>

#include "app/rooms.hpp"
#include "app/run_ahead_progress.hpp"
#include "app/wave_registry.hpp"
#include "core/globals.hpp"
#include "waves/p2/wave_p2.hpp"

namespace quorvane {

namespace {

// A practice battle starts with the wave counter one below its phase; `from` is phase 2's counter
// at the first frame of play, 0 for the phase's own beginning.
struct PracticeStart {
    PracticeChoice choice;
    double wave;
    double from;
};
constexpr double kPhase2 = 3;
constexpr PracticeStart kStarts[] = {
    {{"p05", "Phase 0.5"}, 0, 0},
    {{"p1", "Phase 1"}, 1, 0},
    {{"p15", "Phase 1.5"}, 2, 0},
    {{"p2", "Phase 2"}, kPhase2, 0},
    {{"p2:1", "Phase 2 - 1st movement"}, kPhase2, Wave_P2::kLastSkipFrame + 1},
    {{"p2:2", "Phase 2 - 2nd movement"}, kPhase2, 2830},
    {{"p2:3", "Phase 2 - 3rd movement"}, kPhase2, 5560},
    {{"p2:4", "Phase 2 - 4th movement"}, kPhase2, 7400},
    {{"p2:5", "Phase 2 - 5th movement"}, kPhase2, 8600},
    {{"p2:finale", "Phase 2 - finale"}, kPhase2, 11300},
};
// Every attack turn is the placeholder wave, so the menus can be walked turn after turn.
constexpr const char* kBasics = "basics";
// Frames the run ahead may take beyond the movement's counter before it gives up.
constexpr long kRunAheadSlack = 600;

// The start of that name, or nullptr with the reason.
const PracticeStart* FindStart(const std::string& name, std::string& error) {
    for (const PracticeStart& s : kStarts)
        if (name == s.choice.name) return &s;
    if (size_t colon = name.find(':'); colon != std::string::npos) {
        const std::string phase = name.substr(0, colon);
        if (phase == "p2")
            error = "phase 2 has no movement '" + name.substr(colon + 1) + "' (p2:1 to p2:5, or p2:finale)";
        else
            error = "practice '" + phase +
                    "' has no movements to start from; phase 2 has (p2:1 to p2:5, p2:finale)";
        return nullptr;
    }
    error = "unknown practice '" + name + "' (one of " + PracticeNames() + ")";
    return nullptr;
}

// What the run ahead changes and gives back: no key the player holds, no sound heard, no picture,
// no hit taken.
class Unseen {
public:
    explicit Unseen(qv::Game& game)
        : game_(game),
          keys_(game.input()),
          muted_(game.mixer().muted()),
          raster_(game.renderer().rasterEnabled()) {
        game.input() = qv::Input{};
        game.mixer().setMuted(true);
        game.setRasterEnabled(false);
        Records(game).Player.Unhurt = true;
    }
    ~Unseen() {
        Records(game_).Player.Unhurt = false;
        game_.setRasterEnabled(raster_);
        game_.mixer().setMuted(muted_);
        game_.input() = keys_;
    }
    Unseen(const Unseen&) = delete;
    Unseen& operator=(const Unseen&) = delete;

private:
    qv::Game& game_;
    qv::Input keys_;
    bool muted_, raster_;
};

// Plays phase 2 unseen until its counter reads from - 1 after a frame, pressing C at the first
// frame its controller steps.
bool RunAhead(qv::Game& game, const PracticeStart& start, std::string& error) {
    const double from = start.from;
    Unseen unseen(game);
    RunAheadProgress progress(game, std::string("Practice: ") + start.choice.label);
    const long limit = game.frameNumber() + long(from) + kRunAheadSlack;
    bool skipped = false;
    for (;;) {
        const Wave_P2* wave = game.first<Wave_P2>();
        if (wave && wave->timer >= from - 1) return true;
        progress.update(wave ? wave->timer / from : 0);
        if (game.frameNumber() >= limit || game.currentRoomName() != kBattleRoom) {
            error = "the fight did not reach frame " + std::to_string(long(from)) + " of phase 2";
            return false;
        }
        const bool skipNow = wave && !skipped;
        game.input().setKey(qv::Key::C, skipNow);
        skipped = skipped || skipNow;
        game.stepFrameUnseen();
    }
}

}  // namespace

const std::vector<PracticeChoice>& PracticeChoices() {
    static const std::vector<PracticeChoice> list = [] {
        std::vector<PracticeChoice> all;
        for (const PracticeStart& s : kStarts) all.push_back(s.choice);
        return all;
    }();
    return list;
}

const std::string& PracticeNames() {
    static const std::string names = [] {
        std::string all;
        for (const PracticeStart& s : kStarts) all += std::string(s.choice.name) + ", ";
        return all + kBasics;
    }();
    return names;
}

bool KnownPractice(const std::string& name, std::string& error) {
    return name == kBasics || FindStart(name, error);
}

bool StartPracticeAtLaunch(qv::Game& game, const std::string& name, std::string& error) {
    GameRecords& rec = Records(game);
    if (name == kBasics) {
        rec.PracticeBasics = true;
        game.startRoom(game.roomIndex(kBattleRoom));
        return true;
    }
    const PracticeStart* start = FindStart(name, error);
    if (!start) return false;
    if (!HasWaveController(start->wave + 1)) {
        error = "practice '" + name + "' is not in the game yet";
        return false;
    }
    rec.Wave = start->wave;
    if (start->from == 0) {
        game.startRoom(game.roomIndex(kBattleRoom));
        return true;
    }
    qv::Random& random = game.random();
    const auto later = uint64_t(random.range(0, std::numeric_limits<long>::max()));
    random.seed(kRunAheadSeed);
    game.startRoom(game.roomIndex(kBattleRoom));
    const bool reached = RunAhead(game, *start, error);
    random.seed(later);
    return reached;
}

}  // namespace quorvane
