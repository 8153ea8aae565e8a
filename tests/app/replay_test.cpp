// A recorded run played back: it passes as recorded, and a mismatch names what differs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/app.hpp"
#include "app/options.hpp"

namespace quorvane::app {
namespace {

struct ReplayRun : testing::Test {
    std::filesystem::path dir;
    std::string file;

    void SetUp() override {
        setenv("QUORVANE_ASSETS", QV_ASSET_DIR, 1);
        dir = std::filesystem::temp_directory_path() /
              ("qv_replay_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir);
        file = (dir / "run.replay").string();
        ASSERT_EQ(run({"--headless", "--mute", "--practice", "p2", "--seed", "3", "--frames", "130",
                       "--record", file, "--save-dir", dir.string()}),
                  kExitOk);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string Text() const {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Rewrite(const std::string& from, const std::string& to) {
        std::string text = Text();
        size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        std::ofstream(file) << text;
    }
    // Plays the replay back; returns the exit code and leaves what it said in `said`.
    int Play() {
        testing::internal::CaptureStderr();
        int code = run({"--headless", "--mute", "--input", file, "--save-dir", dir.string()});
        said = testing::internal::GetCapturedStderr();
        return code;
    }
    std::string said;
};

TEST_F(ReplayRun, EndsWithTheValuesOfItsLastCheckAndPlaysBack) {
    std::string text = Text();
    EXPECT_NE(text.find("\n60 check "), std::string::npos);
    EXPECT_NE(text.find("\n120 check "), std::string::npos);
    EXPECT_NE(text.find("\n120 state globals 120 "), std::string::npos);
    EXPECT_EQ(text.find("\n60 state "), std::string::npos);  // values every 600 frames and at the end
    EXPECT_EQ(Play(), kExitOk) << said;
}

TEST_F(ReplayRun, ARecordedValueThatDiffersIsNamedWithBothValues) {
    Rewrite("120 state globals 120 \"Room_Battle\"", "120 state globals 120 \"Room_Elsewhere\"");
    EXPECT_EQ(Play(), kExitReplayMismatch);
    EXPECT_NE(said.find("replay diverged at frame 120: the global records, field room: \"Room_Battle\" here, "
                        "\"Room_Elsewhere\" in the recording"),
              std::string::npos)
        << said;
}

TEST_F(ReplayRun, AChecksumThatDiffersIsExplainedByTheNextValues) {
    std::string text = Text();
    size_t at = text.find("\n60 check ") + 10;
    Rewrite(text.substr(at, 16), "0123456789abcdef");
    EXPECT_EQ(Play(), kExitReplayMismatch);
    EXPECT_NE(said.find("replay diverged at frame 60: checksum "), std::string::npos) << said;
    EXPECT_NE(said.find(", expected 0123456789abcdef; at frame 120: the values match the recording"),
              std::string::npos)
        << said;
}

}  // namespace
}  // namespace quorvane::app
