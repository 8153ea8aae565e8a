// The pause menu around the game: a pause changes nothing of the run, and each entry does what it
// says, played through the program as a run with a scripted pause.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/scratch.hpp"
#include "app/app.hpp"
#include "app/options.hpp"

namespace quorvane::app {
namespace {

struct PauseRun : testing::Test {
    qvtest::ScratchDir dir;

    void SetUp() override {
        setenv("QUORVANE_ASSETS", QV_ASSET_DIR, 1);
        // The soul steps left across the pauses below, and the phase's music plays throughout.
        qvtest::writeFile(dir / "run.input", "40 left down\n70 left up\n100 z down\n104 z up\n");
    }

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
        return qvtest::readFile(file);
    }
    nlohmann::json Dump(const std::string& path) { return nlohmann::json::parse(qvtest::readFile(path)); }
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
    qvtest::writeFile(dir / "run.input", "40 escape down\n41 escape up\n");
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

TEST_F(PauseRun, QuitEndsTheRunThere) {
    std::string quit = Record("quit", 300, {"--pause", "90:40:up,z"});
    EXPECT_NE(quit.find("\n90 end\n"), std::string::npos) << quit.substr(quit.size() - 40);
}

TEST_F(PauseRun, APracticeFromTheMenuIsRecordedAfreshAndPlaysAsTheSameStartFromTheCommandLine) {
    namespace fs = std::filesystem;
    struct Case {
        const char* keys;
        const char* practice;
        const char* before;  // extra events of the run before the pause
        bool debug;
    } cases[] = {
        {"down,down,z,down,down,down,down,down,down,z", "p2:3", "", false},
        // Debug mode (D and B held, G pressed) stays on in the practice, and its replay says so.
        {"down,down,z,down,down,z", "p15", "10 d down\n10 b down\n12 g down\n13 g up\n14 d up\n14 b up\n",
         true},
    };
    for (const Case& c : cases) {
        qvtest::writeFile(dir / "run.input",
                          c.before + std::string("40 left down\n70 left up\n100 z down\n104 z up\n"));
        fs::remove_all(dir / "menu");
        testing::internal::CaptureStderr();
        const std::string after = (dir / "after.json").string();
        const std::string text =
            Record("menu", 300, {"--pause", std::string("90:40:") + c.keys, "--dump", "250:" + after});
        EXPECT_NE(testing::internal::GetCapturedStderr().find("starts again after frame 90"),
                  std::string::npos);
        // The --record file holds the practice alone, launched by name with a seed of its own.
        EXPECT_NE(text.find(std::string("\n0 practice ") + c.practice + "\n"), std::string::npos)
            << c.practice;
        EXPECT_EQ(text.find("\n0 seed 5\n"), std::string::npos);
        EXPECT_EQ(text.find("\n0 debug on\n") != std::string::npos, c.debug) << c.practice;
        EXPECT_NE(text.find("\n10 z down\n"), std::string::npos) << "its frames count from the practice";
        EXPECT_NE(text.find("\n210 end\n"), std::string::npos);

        // The player's replays: the battle before the pause, and the practice.
        std::map<std::string, std::string> kept;  // file by the practice it names
        for (const auto& e : fs::directory_iterator(dir / "menu" / "replays")) {
            const std::string file = qvtest::readFile(e.path());
            const size_t at = file.find("\n0 practice ") + 12;
            kept[file.substr(at, file.find('\n', at) - at)] = e.path().string();
        }
        ASSERT_EQ(kept.size(), 2u) << c.practice;
        ASSERT_EQ(kept.count("p2") + kept.count(c.practice), 2u);
        EXPECT_NE(qvtest::readFile(kept["p2"]).find("\n90 end\n"), std::string::npos);

        // Each plays back with every check; the practice's, a fresh launch of that start, reaches the
        // same state as the run that chose it in the menu.
        const std::string back = (dir / "back.json").string();
        EXPECT_EQ(run({"--headless", "--mute", "--input", kept["p2"]}), kExitOk);
        EXPECT_EQ(run({"--headless", "--mute", "--input", kept[c.practice], "--dump", "160:" + back}),
                  kExitOk);
        EXPECT_TRUE(Dump(back) == Dump(after)) << c.practice << ": the dumps differ";
        EXPECT_EQ(run({"--headless", "--mute", "--input", (dir / "menu.replay").string()}), kExitOk);
    }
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
