// The player's replays: every battle kept in the save folder, the newest twenty, each playable.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/scratch.hpp"
#include "app/app.hpp"
#include "app/battle_replays.hpp"
#include "app/input_script.hpp"
#include "app/options.hpp"

namespace quorvane::app {
namespace {

namespace fs = std::filesystem;

// The save folder is not there until the game makes it.
struct KeptReplays : testing::Test {
    qvtest::ScratchDir scratch;
    // The order of these members matters: dir is built from scratch, and replays from dir.
    fs::path dir = scratch / "saves", replays = dir / "replays";
    void SetUp() override { setenv("QUORVANE_ASSETS", QV_ASSET_DIR, 1); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // With an error code a folder that does not exist yet yields an empty list; the form
        // without one would throw.
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(replays, ec))
            names.push_back(e.path().filename().string());
        // A folder is listed in no fixed order, so the names are sorted to let tests compare whole
        // lists and use the first one.
        std::sort(names.begin(), names.end());
        return names;
    }
    int Run(std::vector<std::string> args) {
        args.insert(args.end(), {"--headless", "--mute", "--save-dir", dir.string()});
        return run(args);
    }
};

TEST_F(KeptReplays, ABattleIsKeptByDateAndPhaseAndPlaysBack) {
    // 130 frames reach past the check at 120 and leave the end line on a frame of its own.
    ASSERT_EQ(Run({"--practice", "p2", "--seed", "3", "--frames", "130"}), kExitOk);
    std::vector<std::string> names = Names();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_THAT(names[0], testing::MatchesRegex(
                              "20[0-9][0-9]-[01][0-9]-[0-3][0-9]_[0-2][0-9][0-5][0-9]_phase2\\.replay"));
    const fs::path kept = replays / names[0];
    std::string text = qvtest::readFile(kept);
    EXPECT_THAT(text, testing::HasSubstr("\n0 practice p2\n0 watch 1\n"));
    EXPECT_THAT(text, testing::HasSubstr("\n120 check "));
    EXPECT_THAT(text, testing::EndsWith("\n130 end\n"));
    // It plays back in step, and a replay being played keeps no replay of its own.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"--input", kept.string()}), kExitOk);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Names(), names);
}

TEST_F(KeptReplays, ABattleLeftIsKeptUpToItsLastFrameUnderThePhaseItWasIn) {
    // Phase 1 from the start; F2 at frame 30 restarts into the title, whose frames are not kept.
    qvtest::writeFile(dir / "f2.input", "30 f2 down\n31 f2 up\n");
    ASSERT_EQ(
        Run({"--practice", "p1", "--seed", "3", "--frames", "200", "--input", (dir / "f2.input").string()}),
        kExitOk);
    std::vector<std::string> names = Names();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_THAT(names[0], testing::EndsWith("_phase1.replay"));
    std::string text = qvtest::readFile(replays / names[0]);
    // The run goes on to frame 200, but the kept script stops at 30: the press that left the
    // battle is in it, the release at 31 is not.
    EXPECT_THAT(text, testing::EndsWith("\n30 f2 down\n30 end\n"));
}

TEST_F(KeptReplays, TheTwentyFirstRemovesTheOldest) {
    // The files start a day back and lie one minute apart. Even the twentieth, 19 minutes after
    // the first, is older than the replay the run writes, so which one is oldest is never in
    // doubt.
    auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (int i = 0; i < kKeptReplays; ++i) {
        // Adding 100 gives every number three digits, so old_100 is the oldest and old_101 the one
        // that has to survive.
        fs::path f = replays / ("old_" + std::to_string(100 + i) + ".replay");
        qvtest::writeFile(f, "# quorvane replay 4\n");
        fs::last_write_time(f, old + std::chrono::minutes(i));
    }
    qvtest::writeFile(replays / "notes.txt", "the player's own file\n");
    ASSERT_EQ(Run({"--practice", "p2", "--seed", "3", "--frames", "30"}), kExitOk);
    std::vector<std::string> names = Names();
    // Twenty old replays and the new one make 21; one is removed, and notes.txt brings the count
    // back to 21.
    ASSERT_EQ(names.size(), size_t(kKeptReplays) + 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "old_100.replay"), 0) << "the oldest went";
    EXPECT_EQ(std::count(names.begin(), names.end(), "old_101.replay"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "notes.txt"), 1) << "only replays are pruned";
    // The new name starts with a digit, which sorts before the letters of notes.txt and the old_
    // files.
    EXPECT_THAT(names.front(), testing::EndsWith("_phase2.replay"));
}

TEST_F(KeptReplays, KeptOnRequestFromTheCurrentBattlesStart) {
    // The stamp is 7 and the seed 9: different values, so the checks below would notice if the two
    // were swapped.
    BattleReplays keeper(dir.string(), 7, 9, LaunchOptions{});
    keeper.afterFrame(0, false, "");
    for (long f = 1; f < 40; ++f) keeper.afterFrame(f, f >= 19, "phase1");
    // The event is written before keep(40), so the kept script has to contain it.
    keeper.writer().event(40, qv::InputEvent::keyEvent(qv::Key::Z, true));
    std::string path = keeper.keep(40);
    ASSERT_FALSE(path.empty());
    InputScript script;
    std::string error;
    ASSERT_TRUE(loadInputScript(path, script, error)) << error;
    // The call for frame 19 is the first to report a battle, so what there is to watch begins with
    // the next frame, 20.
    EXPECT_EQ(script.watch, 20);
    EXPECT_EQ(script.end, 40);
    EXPECT_EQ(script.seed.value_or(0), 9u);
    EXPECT_EQ(script.stamp.value_or(0), 7u);
    EXPECT_EQ(script.events.size(), 1u);
    // The battle ending keeps it again, beside the first.
    keeper.afterFrame(40, false, "phase1");
    EXPECT_EQ(Names().size(), 2u);
    // Both files can fall in the same minute, so their names must differ in more than date and
    // phase; this match allows for extra text after the phase.
    for (const std::string& n : Names()) EXPECT_THAT(n, testing::HasSubstr("_phase1"));
}

}  // namespace
}  // namespace quorvane::app
