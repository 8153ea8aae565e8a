// Whole pictures of phase 2, frame by frame where the fight is busiest, against the pictures the
// renderer drew before its shortcuts (the mask composite within the boxes, surfaces cleared where
// drawn, draws that change nothing skipped): a hash of every pixel of each sampled frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "../core/fixture.hpp"
#include "app/content.hpp"
#include "waves/p2/wave_p2.hpp"

namespace quorvane::testing {
namespace {

const char* const kFixture = QV_FIXTURE_DIR "/render/phase2_frames.txt";

uint64_t PictureHash(const qv::Image& img) {
    uint64_t h = 1469598103934665603ull;
    for (const qv::Rgba& p : img.px)
        for (uint8_t byte : {p.r, p.g, p.b, p.a}) h = (h ^ byte) * 1099511628211ull;
    return h;
}

// Frames after the skip whose picture is checked: runs of three, so that what one frame leaves
// in the mask surface meets the next; spread over the phase and on the frames where the box
// shrinks onto the soul (timeline 2910, 4009, 4418, 5151, 7003, 11566, 11603; the skip lands on 1929).
bool Sampled(int step) {
    for (int timeline : {2910, 4009, 4418, 5151, 7003, 11566, 11603})
        if (step >= timeline - 1929 && step < timeline - 1929 + 3) return true;
    return step % 300 < 3;
}

struct PhaseTwoFrames : GameFixture {
    void Install(qv::Game& g) override {
        std::string error;
        LaunchOptions options;
        options.practice = "p2";
        ASSERT_TRUE(installContent(g, options, error)) << error;
    }
};

TEST_F(PhaseTwoFrames, EveryPixelAsBefore) {
    std::map<int, uint64_t> want;
    std::ifstream in(kFixture);
    for (int step; in >> step;) in >> std::hex >> want[step] >> std::dec;
    rec().Debug = true;
    Steps(1);
    Press(qv::Key::C);
    // A player weaving through: one arrow after another, so walls push the soul now and then.
    const qv::Key arrows[] = {qv::Key::Left, qv::Key::Up, qv::Key::Right, qv::Key::Down};
    std::map<int, uint64_t> got;
    std::ostringstream mismatches;
    for (int step = 0; step < 11200 && game->first<Wave_P2>(); ++step) {
        for (int k = 0; k < 4; ++k) game->input().setKey(arrows[k], (step / 37 + step / 101) % 4 == k);
        game->setRasterEnabled(Sampled(step));
        game->stepFrame();
        if (!Sampled(step)) continue;
        got[step] = PictureHash(game->renderer().frame());
        if (want.count(step) && want[step] != got[step]) mismatches << " " << step;
    }
    EXPECT_GT(got.size(), 100u);
    EXPECT_EQ(want.size(), got.size()) << "sampled frames differ from " << kFixture;
    EXPECT_EQ(mismatches.str(), "") << "pictures differ after the skip at these frames";
    if (want != got) {
        std::filesystem::create_directories(QV_ACTUAL_DIR);
        std::ofstream out(QV_ACTUAL_DIR "/phase2_frames.txt");
        for (auto [step, hash] : got) out << step << " " << std::hex << hash << std::dec << "\n";
    }
}

}  // namespace
}  // namespace quorvane::testing
