// Practice starts: the names the command line takes, and a start late in phase 2 that is the
// state a whole fight has at that frame, the same every time, with the soul hurt again after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../core/fixture.hpp"
#include "app/content.hpp"
#include "app/practice_start.hpp"
#include "app/state_values.hpp"
#include "core/globals.hpp"
#include "runtime/game.hpp"
#include "waves/p2/wave_p2.hpp"

namespace quorvane {
namespace {

using testing::BakedAssets;

// A game as the executable builds it, launched with --practice `name`.
struct Launched {
    qv::HeadlessPlatform platform;
    std::unique_ptr<qv::Game> game;
    bool ok = false;
    std::string error;

    Launched(const std::string& name, uint64_t seed) {
        game = std::make_unique<qv::Game>(BakedAssets(), platform, seed);
        game->setRasterEnabled(false);
        LaunchOptions launch;
        launch.practice = name;
        ok = installContent(*game, launch, error);
    }
    GameRecords& rec() { return Records(*game); }
    const Wave_P2* wave() const { return game->first<Wave_P2>(); }
};

// What a start is compared by: every value the replay checksum covers, and the sounds (the music's
// position among them).
struct Snapshot {
    app::StateValues state;
    std::vector<qv::VoiceInfo> voices;
    std::vector<qv::SoundLogEntry> log;
};

Snapshot Take(qv::Game& game) {
    return {app::stateValues(game), game.mixer().voices(), game.mixer().log()};
}

void ExpectSame(const Snapshot& a, const Snapshot& b, const std::string& what) {
    EXPECT_EQ(app::firstDifference(a.state, b.state), "") << what;
    EXPECT_EQ(app::stateChecksum(a.state), app::stateChecksum(b.state)) << what;
    ASSERT_EQ(a.voices.size(), b.voices.size()) << what;
    for (size_t i = 0; i < a.voices.size(); ++i) {
        EXPECT_EQ(a.voices[i].name, b.voices[i].name) << what;
        EXPECT_EQ(a.voices[i].position, b.voices[i].position) << what << ": " << a.voices[i].name;
        EXPECT_EQ(a.voices[i].gain, b.voices[i].gain) << what << ": " << a.voices[i].name;
        EXPECT_EQ(a.voices[i].paused, b.voices[i].paused) << what << ": " << a.voices[i].name;
    }
    ASSERT_EQ(a.log.size(), b.log.size()) << what;
    for (size_t i = 0; i < a.log.size(); ++i) {
        EXPECT_EQ(a.log[i].frame, b.log[i].frame) << what;
        EXPECT_EQ(a.log[i].name, b.log[i].name) << what;
    }
}

struct NameCase {
    const char* name;
    const char* says;  // in the error; nullptr: accepted
};

TEST(PracticeStart, TakesEachStartByNameAndRefusesOthersWithOneLine) {
    const NameCase cases[] = {
        {"p05", nullptr},
        {"p1", nullptr},
        {"p15", nullptr},
        {"p2", nullptr},
        {"basics", nullptr},
        {"p2:1", nullptr},
        {"p2:finale", nullptr},
        {"p2:9", "phase 2 has no movement '9' (p2:1 to p2:5, or p2:finale)"},
        {"p2:0", "phase 2 has no movement '0'"},
        {"p2:", "phase 2 has no movement ''"},
        {"p2:3x", "phase 2 has no movement '3x'"},
        {"p1:2", "practice 'p1' has no movements to start from"},
        {"p05:finale", "practice 'p05' has no movements to start from"},
        {"P2",
         "unknown practice 'P2' (one of p05, p1, p15, p2, p2:1, p2:2, p2:3, p2:4, p2:5, p2:finale, basics)"},
    };
    for (const NameCase& c : cases) {
        Launched run(c.name, 1);
        EXPECT_EQ(run.ok, c.says == nullptr) << c.name << ": " << run.error;
        if (c.says) {
            EXPECT_NE(run.error.find(c.says), std::string::npos) << c.name << ": " << run.error;
            EXPECT_EQ(run.error.find('\n'), std::string::npos) << c.name;
        } else {
            EXPECT_EQ(run.game->currentRoomName(), "Room_Battle") << c.name;
        }
    }
}

TEST(PracticeStart, TheMenuListsEveryStartWithItsLabel) {
    std::vector<std::string> labels;
    for (const PracticeChoice& c : PracticeChoices()) {
        labels.push_back(c.label);
        EXPECT_NE(PracticeNames().find(c.name), std::string::npos) << c.name;
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Phase 0.5", "Phase 1", "Phase 1.5", "Phase 2",
                                                "Phase 2 - 1st movement", "Phase 2 - 2nd movement",
                                                "Phase 2 - 3rd movement", "Phase 2 - 4th movement",
                                                "Phase 2 - 5th movement", "Phase 2 - finale"}));
}

struct Movement {
    const char* name;
    double from;  // phase 2's counter at the first frame of play
};
constexpr Movement kMovements[] = {{"p2:1", 1930}, {"p2:2", 2830}, {"p2:3", 5560},
                                   {"p2:4", 7400}, {"p2:5", 8600}, {"p2:finale", 11300}};

// The whole fight as a player plays it who skips the opening at once and is never hit: the same
// launch as --practice p2, from the seed the run ahead uses, C on the first frame the controller
// steps, the soul unhurt throughout.
TEST(PracticeStart, EachMovementStartsWithTheStateOfAWholeFightAtThatFrame) {
    std::vector<Snapshot> starts;
    for (const Movement& m : kMovements) {
        Launched start(m.name, 5);
        ASSERT_TRUE(start.ok) << start.error;
        ASSERT_TRUE(start.wave());
        EXPECT_EQ(start.wave()->timer, m.from - 1) << m.name;
        starts.push_back(Take(*start.game));
    }
    Launched whole("p2", kRunAheadSeed);
    ASSERT_TRUE(whole.ok) << whole.error;
    whole.rec().Player.Unhurt = true;
    whole.game->input().setKey(qv::Key::C, true);
    whole.game->stepFrame();
    whole.game->input().setKey(qv::Key::C, false);
    for (size_t i = 0; i < std::size(kMovements); ++i) {
        while (whole.wave() && whole.wave()->timer < kMovements[i].from - 1) whole.game->stepFrame();
        ASSERT_TRUE(whole.wave());
        ExpectSame(starts[i], Take(*whole.game), kMovements[i].name);
    }
}

// A launch of `name` played on for `frames` frames, as it stands then. Only one game runs at a time:
// object code reaches the game being run through qv::game().
Snapshot PlayedOn(const std::string& name, uint64_t seed, int frames) {
    Launched run(name, seed);
    EXPECT_TRUE(run.ok) << run.error;
    for (int i = 0; i < frames; ++i) run.game->stepFrame();
    return Take(*run.game);
}

TEST(PracticeStart, AStartIsTheSameWhateverTheSeedAndAfterwardsFollowsIt) {
    ExpectSame(PlayedOn("p2:3", 1, 0), PlayedOn("p2:3", 2, 0), "the hand-over");
    ExpectSame(PlayedOn("p2:3", 1, 300), PlayedOn("p2:3", 1, 300), "300 frames on, the same seed");
}

TEST(PracticeStart, TheSoulIsUnhurtWhileRunningAheadAndHurtAgainAfter) {
    {  // Standing still, the soul is hit before the third movement...
        Launched whole("p2", 1);
        whole.game->input().setKey(qv::Key::C, true);
        whole.game->stepFrame();
        whole.game->input().setKey(qv::Key::C, false);
        double lowest = whole.rec().Player.Hp;
        while (whole.wave() && whole.wave()->timer < 5559) {
            whole.game->stepFrame();
            lowest = std::min(lowest, whole.rec().Player.Hp);
        }
        EXPECT_LT(lowest, 32);
    }
    // ...but arrives there whole when the practice runs ahead to it, and is hit again in play.
    Launched start("p2:3", 1);
    ASSERT_TRUE(start.ok);
    EXPECT_EQ(start.rec().Player.Hp, 32);
    EXPECT_EQ(start.rec().Player.Kr, 0);
    EXPECT_FALSE(start.rec().Player.Unhurt);
    for (int i = 0; i < 1200 && start.rec().Player.Hp == 32; ++i) start.game->stepFrame();
    EXPECT_LT(start.rec().Player.Hp, 32);
}

}  // namespace
}  // namespace quorvane
