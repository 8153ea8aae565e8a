// The pause menu around the game: a pause changes nothing of the run, and each entry does what it
// says, played through the program as a run with a scripted pause.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "app/app.hpp"
#include "app/options.hpp"

namespace quorvane::app {
namespace {

struct PauseRun : testing::Test {
    std::filesystem::path dir;

    void SetUp() override {
        setenv("QUORVANE_ASSETS", QV_ASSET_DIR, 1);
        dir = std::filesystem::temp_directory_path() /
              ("qv_pause_" + std::to_string(getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        // The soul steps left across the pauses below, and the phase's music plays throughout.
        std::ofstream(dir / "run.input") << "40 left down\n70 left up\n100 z down\n104 z up\n";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Runs phase 2 for `frames` frames, recording; extra options such as a --pause.
    std::string Record(const std::string& name, long frames, std::vector<std::string> extra = {}) {
        std::string file = (dir / (name + ".replay")).string();
        std::vector<std::string> args = {"--headless", "--mute",
                                         "--practice", "p2",
                                         "--seed",     "5",
                                         "--frames",   std::to_string(frames),
                                         "--input",    (dir / "run.input").string(),
                                         "--record",   file,
                                         "--save-dir", (dir / name).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        EXPECT_EQ(run(args), kExitOk) << name;
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    nlohmann::json Dump(const std::string& path) {
        std::ifstream in(path);
        return nlohmann::json::parse(in);
    }
};

TEST_F(PauseRun, APausedRunRecordsExactlyTheReplayOfAnUnpausedOne) {
    const std::string plain = Record("plain", 250);
    ASSERT_NE(plain.find("\n240 check "), std::string::npos);
    struct Case {
        const char* pause;
    } cases[] = {
        {"1:1"},                        // at once, for one tick
        {"55:400"},                     // while left is held, for longer than the run so far
        {"60:30:down,up,down,down,x"},  // on a check's frame, moving about the menu and leaving it
        {"102:20:escape"},              // while Z is held; Esc resumes early
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Record("paused", 250, {"--pause", c.pause}), plain) << c.pause;
        // ... and that replay plays back with every check.
        EXPECT_EQ(run({"--headless", "--mute", "--input", (dir / "paused.replay").string(), "--save-dir",
                       (dir / "back").string()}),
                  kExitOk)
            << c.pause;
    }
}

TEST_F(PauseRun, AScriptsEscapeIsAKeyLikeAnyOtherAndOpensNoMenu) {
    // A replay recorded in a window holds the player's Escape presses: played back they must not
    // stop the run to wait for a menu nobody answers.
    std::ofstream(dir / "run.input") << "40 escape down\n41 escape up\n";
    const std::string withEscape = Record("escape", 130);
    EXPECT_NE(withEscape.find("40 escape down"), std::string::npos);
    EXPECT_NE(withEscape.find("130 end"), std::string::npos);
}

TEST_F(PauseRun, EachEntryOfTheMenuDoesWhatItSays) {
    struct Case {
        const char* keys;
        const char* room;  // at frame 150
        const char* controller;
        int minTimer = 0, maxTimer = -1;  // the controller's timer then (when min <= max)
    } cases[] = {
        {"down,z", "Room_Title", "Obj_Menu", 40, 60},  // restart: the logo again
        {"down,down,down,down,down,down,z", "Room_Title", "Obj_Menu", 360,
         420},                                                       // quit to title: past the logo
        {"down,down,z,z", "Room_Battle", "Wave_P05"},                // practice: phase 0.5
        {"down,down,z,down,z", "Room_Battle", "Wave_P1"},            // practice: phase 1
        {"down,down,z,down,down,down,z", "Room_Battle", "Wave_P2"},  // practice: phase 2 again
        {"z", "Room_Battle", "Wave_P2"},                             // resume: as it was
    };
    for (const Case& c : cases) {
        const std::string dump = (dir / "at150.json").string();
        Record("menu", 150, {"--pause", std::string("90:40:") + c.keys, "--dump", "150:" + dump});
        nlohmann::json d = Dump(dump);
        EXPECT_EQ(d["room"], c.room) << c.keys;
        bool found = false;
        for (const auto& in : d["instances"])
            if (in["object"] == c.controller) {
                found = true;
                if (c.minTimer <= c.maxTimer) {
                    EXPECT_GE(in["timer"].get<double>(), c.minTimer) << c.keys;
                    EXPECT_LE(in["timer"].get<double>(), c.maxTimer) << c.keys;
                }
            }
        EXPECT_TRUE(found) << c.keys << ": no " << c.controller;
    }
}

TEST_F(PauseRun, SaveReplayKeepsTheBattleSoFarAndTheGameGoesOn) {
    auto kept = [&](const char* name) {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir / name / "replays"))
            n += entry.path().extension() == ".replay";
        return n;
    };
    Record("plain", 150);
    Record("keep", 150, {"--pause", "90:40:down,down,down,down,down,z"});
    // The battle kept from the menu, beside the one kept when the run ended.
    EXPECT_EQ(kept("keep"), kept("plain") + 1);
    EXPECT_EQ(run({"--headless", "--mute", "--input", (dir / "keep.replay").string(), "--save-dir",
                   (dir / "back").string()}),
              kExitOk);
}

TEST_F(PauseRun, RestartAndQuitToTitleArePlayedBackFromTheirReplay) {
    for (const char* keys : {"down,z", "down,down,down,down,down,down,z"}) {
        Record("menu", 300, {"--pause", std::string("90:40:") + keys});
        EXPECT_EQ(run({"--headless", "--mute", "--input", (dir / "menu.replay").string(), "--save-dir",
                       (dir / "back").string()}),
                  kExitOk)
            << keys;
    }
}

TEST_F(PauseRun, QuitEndsTheRunThereAndAPracticeEndsTheRecording) {
    std::string quit = Record("quit", 300, {"--pause", "90:40:up,z"});
    EXPECT_NE(quit.find("\n90 end\n"), std::string::npos) << quit.substr(quit.size() - 40);
    testing::internal::CaptureStderr();
    std::string practice = Record("practice", 300, {"--pause", "90:40:down,down,z,z"});
    EXPECT_NE(testing::internal::GetCapturedStderr().find("the recording ends at frame 90"),
              std::string::npos);
    EXPECT_NE(practice.find("\n90 end\n"), std::string::npos);
    EXPECT_EQ(practice.find("\n120 check "), std::string::npos);
}

TEST(PauseOption, MalformedValuesAreRefused) {
    for (const char* bad : {"100", "0:5", "100:0", "x:5", "100:5:nokey", "100:5:z,,x"}) {
        Options o;
        std::string error;
        EXPECT_FALSE(parseOptions({"--pause", bad}, o, error)) << bad;
    }
    Options o;
    std::string error;
    ASSERT_TRUE(parseOptions({"--pause", "7:9:down,z"}, o, error)) << error;
    EXPECT_EQ(o.pause.frame, 7);
    EXPECT_EQ(o.pause.ticks, 9);
    EXPECT_EQ(o.pause.keys, (std::vector<qv::Key>{qv::Key::Down, qv::Key::Z}));
}

}  // namespace
}  // namespace quorvane::app
