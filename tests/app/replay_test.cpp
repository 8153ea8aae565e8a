// A recorded run played back: it passes as recorded, and a mismatch names what differs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "../support/scratch.hpp"
#include "app/app.hpp"
#include "app/input_script.hpp"
#include "app/options.hpp"

namespace quorvane::app {
namespace {

struct ReplayRun : testing::Test {
    qvtest::ScratchDir dir;
    std::string file;

    // Records a short phase-2 run in which the soul steps left for half a second.
    void SetUp() override {
        setenv("QUORVANE_ASSETS", QV_ASSET_DIR, 1);
        file = (dir / "run.replay").string();
        std::string input = (dir / "run.input").string();
        qvtest::writeFile(input, "40 left down\n70 left up\n");
        ASSERT_EQ(run({"--headless", "--mute", "--practice", "p2", "--seed", "3", "--frames", "130",
                       "--input", input, "--record", file, "--save-dir", dir.path().string()}),
                  kExitOk);
    }

    std::string Text() const { return qvtest::readFile(file); }
    void Rewrite(const std::string& from, const std::string& to) {
        std::string text = Text();
        size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        qvtest::writeFile(file, text);
    }
    // Plays the replay back; returns the exit code and leaves what it said in `said`.
    int Play() {
        testing::internal::CaptureStderr();
        int code = run({"--headless", "--mute", "--input", file, "--save-dir", dir.path().string()});
        said = testing::internal::GetCapturedStderr();
        return code;
    }
    std::string said;
};

TEST_F(ReplayRun, KeepsTheValuesOfEveryCheckAndPlaysBack) {
    std::string text = Text();
    for (const char* line : {"\n60 check ", "\n60 values ", "\n120 check ", "\n120 values "})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_LT(text.size(), 8000u);  // the values of a check cost a few hundred bytes, not their 15 kB of text
    EXPECT_EQ(Play(), kExitOk) << said;
}

TEST_F(ReplayRun, ARunThatGoesItsOwnWayIsNamedAtItsFirstDifferingCheck) {
    Rewrite("40 left down\n", "");
    Rewrite("70 left up\n", "");
    EXPECT_EQ(Play(), kExitReplayMismatch);
    // The global records come first; the soul's position is copied into the player record.
    EXPECT_THAT(said, testing::ContainsRegex("replay diverged at frame 60: checksum [0-9a-f]{16}, expected "
                                             "[0-9a-f]{16}: the global records, field Player.x: 320 here, "
                                             "[0-9.]+ in the recording"));
}

TEST_F(ReplayRun, AChecksumThatAloneDiffersSaysSo) {
    std::string text = Text();
    size_t at = text.find("\n60 check ") + 10;
    Rewrite(text.substr(at, 16), "0123456789abcdef");
    EXPECT_EQ(Play(), kExitReplayMismatch);
    EXPECT_THAT(said, testing::HasSubstr(", expected 0123456789abcdef: the values match the recording"));
}

TEST_F(ReplayRun, EndsWithItsEndLineAndItsChecksCoverTheSounds) {
    EXPECT_TRUE(Text().size() > 9 && Text().substr(Text().size() - 9) == "\n130 end\n")
        << "written to the end";
    InputScript script;
    std::string error;
    ASSERT_TRUE(loadInputScript(file, script, error)) << error;
    EXPECT_EQ(script.end, 130);
    bool heard = false;
    for (const auto& [frame, values] : script.values) {
        ASSERT_FALSE(values.empty());
        EXPECT_EQ(values.back().label, "sounds") << frame;
        heard = heard || !values.back().values.empty();
    }
    EXPECT_TRUE(heard) << "the fight's opening starts sounds";
}

TEST_F(ReplayRun, ACutReplayPlaysUpToItsLastLineAndSaysWhereItEnds) {
    Rewrite("130 end\n", "");
    EXPECT_EQ(Play(), kExitOk) << said;
    EXPECT_EQ(
        said,
        "quorvane: replay ends at frame 120 without its end line: the recording was cut there; the frames "
        "before it verified\n");
    // Checks before the cut still count.
    std::string text = Text();
    Rewrite(text.substr(text.find("\n60 check ") + 10, 16), "0123456789abcdef");
    EXPECT_EQ(Play(), kExitReplayMismatch) << said;
}

// A practice that starts late in the fight counts the frames of play from the hand-over: --frames,
// --dump and the input name them, and its replay, which runs the fight ahead again, plays back.
TEST(PracticeReplay, ALateStartCountsItsFramesFromTheHandOverAndPlaysBack) {
    setenv("QUORVANE_ASSETS", QV_ASSET_DIR, 1);
    const qvtest::ScratchDir dir;
    const std::string input = (dir / "run.input").string(), file = (dir / "run.replay").string(),
                      dump = (dir / "first.json").string();
    qvtest::writeFile(input, "40 left down\n70 left up\n");
    ASSERT_EQ(run({"--headless", "--mute", "--practice", "p2:3", "--seed", "3", "--frames", "130", "--input",
                   input, "--record", file, "--dump", "1:" + dump, "--save-dir", dir.path().string()}),
              kExitOk);
    const nlohmann::json first = nlohmann::json::parse(qvtest::readFile(dump));
    // The game's own count goes on from the run ahead: the skip at its frame 1 set phase 2's counter to 1929.
    EXPECT_EQ(first["frame"].get<long>(), 1 + (5560 - 1929));
    double timer = 0;
    for (const nlohmann::json& in : first["instances"])
        if (in["object"] == "Wave_P2") timer = in["timer"].get<double>();
    EXPECT_EQ(timer, 5560) << "frame 1 of play is the movement's first";
    const std::string text = qvtest::readFile(file);
    for (const char* line : {"\n0 practice p2:3\n", "\n40 left down\n", "\n120 check ", "\n130 end\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({"--headless", "--mute", "--input", file, "--save-dir", dir.path().string()}), kExitOk);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(ReplayRun, AReplayOfABuildThatPlaysDifferentlyIsRefusedBeforeItsFirstFrame) {
    std::string text = Text();
    size_t at = text.find("\n0 stamp ") + 9;
    for (const std::string& to : {std::string("0 stamp 0123456789abcdef\n"), std::string()}) {
        SCOPED_TRACE(to.empty() ? "no stamp" : to);
        qvtest::writeFile(file, text.substr(0, at - 8) + to + text.substr(at + 17));
        EXPECT_EQ(Play(), kExitReplayMismatch);
        EXPECT_THAT(said,
                    testing::MatchesRegex("quorvane: replay '.*run.replay' was recorded by a build that "
                                          "plays differently \\(stamp ([0-9a-f]{16}|none), this build "
                                          "[0-9a-f]{16}\\); it cannot be played here\n"));
        // Watched, it is refused the same way, before a window would open.
        const std::string byInput = said;
        testing::internal::CaptureStderr();
        EXPECT_EQ(run({"--replay", file, "--mute", "--save-dir", dir.path().string()}), kExitReplayMismatch);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), byInput);
    }
}

}  // namespace
}  // namespace quorvane::app
