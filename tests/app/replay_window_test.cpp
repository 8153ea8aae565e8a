// Watching a replay: fast-forward, pause, the watch frame and Esc change what is shown, never what
// is played.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../support/scratch.hpp"
#include "app/app.hpp"
#include "app/options.hpp"
#include "app/replay_window.hpp"

namespace quorvane::app {
namespace {

// A window that presses the viewer's keys at the ticks it is given and counts what it shows.
class FakeWindow : public qv::Platform {
public:
    std::multimap<int, std::pair<qv::Key, bool>> keys;  // tick -> key going down or up
    int ticks = 0, presents = 0, marked = 0;            // marked: with the viewer's mark in the corner

    bool pollEvents(qv::Input& input) override {
        auto [from, to] = keys.equal_range(ticks);
        for (auto it = from; it != to; ++it) input.setKey(it->second.first, it->second.second);
        keys.erase(from, to);
        return true;
    }
    void present(const qv::Image& frame) override {
        ++presents;
        marked += frame.at(608, 24) == qv::Rgba{255, 255, 255, 255};
    }
    int waitForNextFrame() override {
        ++ticks;
        return 1;
    }
    void attachMixer(qv::Mixer&) override {}
    void setCaption(const std::string&) override {}
    std::string caption() const override { return "Quorvane"; }
    void setFullscreen(bool) override {}
    bool fullscreen() const override { return false; }
    void setWindowPosition(int, int) override {}
    void windowPosition(int& x, int& y) const override { x = y = 0; }
    void setScale(int) override {}
    int scale() const override { return 1; }
    bool headless() const override { return false; }
    int measuredFps() const override { return 60; }
};

struct Watching : testing::Test {
    qvtest::ScratchDir dir;
    std::string file;
    static constexpr long kFrames = 600;

    void SetUp() override {
        setenv("QUORVANE_ASSETS", QV_ASSET_DIR, 1);
        file = (dir / "run.replay").string();
        qvtest::writeFile(dir / "run.input", "40 left down\n130 left up\n200 up down\n330 up up\n");
        ASSERT_EQ(run({"--headless", "--mute", "--practice", "p2", "--seed", "3", "--frames",
                       std::to_string(kFrames), "--input", (dir / "run.input").string(), "--record", file,
                       "--save-dir", dir.path().string()}),
                  kExitOk);
    }

    // Watches the replay in the fake window; the state at `dumpAt` goes to a file named `name`.
    int Watch(FakeWindow& window, const std::string& name, long dumpAt = kFrames) {
        return run({"--replay", file, "--mute", "--save-dir", dir.path().string(), "--dump",
                    std::to_string(dumpAt) + ":" + (dir / name).string()},
                   &window);
    }
};

TEST_F(Watching, FastForwardAndPauseShowFewerOrMoreFramesOfTheSameRun) {
    FakeWindow normal;
    ASSERT_EQ(Watch(normal, "normal.json"), kExitOk);
    EXPECT_EQ(normal.presents, kFrames);
    EXPECT_EQ(normal.marked, 0);
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::pair<qv::Key, bool>>> keys;
        int presents, ticks, marked;
    };
    const Case cases[] = {
        // Tab held from the start: eight steps a shown frame, every check of the replay verified.
        {"fast",
         {{1, {qv::Key::Tab, true}}},
         int(kFrames / kFastSteps),
         int(kFrames / kFastSteps),
         int(kFrames / kFastSteps)},
        // Fast for 10 ticks, then normal.
        {"fast, then normal",
         {{1, {qv::Key::Tab, true}}, {11, {qv::Key::Tab, false}}},
         int(kFrames) - 70,
         int(kFrames) - 70,
         10},
        // A controller's B held (X), then A (Z) pressed for a pause of 20 ticks.
        {"fast, then paused, by the keys a controller gives",
         {{1, {qv::Key::X, true}},
          {11, {qv::Key::X, false}},
          {20, {qv::Key::Z, true}},
          {21, {qv::Key::Z, false}},
          {40, {qv::Key::Z, true}},
          {41, {qv::Key::Z, false}}},
         int(kFrames) - 70 + 20,
         int(kFrames) - 70 + 20,
         10 + 20},
        // Paused for 20 ticks: the same frame stays up meanwhile.
        {"paused",
         {{10, {qv::Key::Space, true}},
          {11, {qv::Key::Space, false}},
          {30, {qv::Key::Space, true}},
          {31, {qv::Key::Space, false}}},
         int(kFrames) + 20,
         int(kFrames) + 20,
         20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeWindow w;
        for (const auto& k : c.keys) w.keys.insert(k);
        ASSERT_EQ(Watch(w, "watched.json"), kExitOk);
        EXPECT_EQ(w.presents, c.presents);
        EXPECT_EQ(w.ticks, c.ticks);
        EXPECT_EQ(w.marked, c.marked) << "shown with the mark";
        EXPECT_EQ(qvtest::readFile(dir / "watched.json"), qvtest::readFile(dir / "normal.json"))
            << "the same state at the last frame";
    }
}

TEST_F(Watching, TheFramesBeforeTheWatchFrameRunUnseenAndEscStops) {
    std::string text = qvtest::readFile(file);
    text.insert(text.find("0 seed "), "0 watch 300\n");
    qvtest::writeFile(file, text);
    FakeWindow ahead;
    ASSERT_EQ(Watch(ahead, "ahead.json"), kExitOk);
    EXPECT_EQ(ahead.presents, kFrames - 300 + 1) << "shown from frame 300 on";
    EXPECT_LT(ahead.ticks, kFrames - 300 + 5);

    FakeWindow stopped;
    stopped.keys.insert({400, {qv::Key::Escape, true}});
    ASSERT_EQ(Watch(stopped, "stopped.json", 350), kExitOk);
    EXPECT_LT(stopped.ticks, 402);
    EXPECT_EQ(qvtest::readFile(dir / "stopped.json"), [&] {
        FakeWindow whole;
        Watch(whole, "whole.json", 350);
        return qvtest::readFile(dir / "whole.json");
    }());
}

}  // namespace
}  // namespace quorvane::app
