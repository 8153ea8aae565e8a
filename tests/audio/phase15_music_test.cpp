// The baked phase-1.5 track: it lasts the whole scene, strikes its hits on the scene's frames
// (the track plays at timer / 60 seconds), and dies away with the fade to black.
#include <gtest/gtest.h>

#include "music_levels.hpp"

namespace quorvane::testing {
namespace {

const qv::SoundData& Music() {
    return Baked("Snd_MusicP15");
}

TEST(PhaseOneHalfMusic, LastsUntilTheSceneHandsOver) {
    // The scene hands over to the next phase at frame 6720.
    EXPECT_GE(Music().seconds(), 6720 / 60.0 - 1e-3);
    EXPECT_LE(Music().seconds(), 6720 / 60.0 + 1);
}

TEST(PhaseOneHalfMusic, StrikesItsHitsOnTheFramesOfTheScene) {
    // A hit is an onset: the 15 ms after its frame much louder than the 15 ms before, which
    // holds only if it lands within a frame of where it should.
    struct Hit {
        int frame;
        const char* what;
    } hits[] = {
        {2860, "the first camera shake"},   {3210, "the second shake, the streaks stop"},
        {3900, "the emblem's first pulse"}, {4320, "the entrance flash"},
        {5070, "the red section"},
    };
    for (const Hit& h : hits) EXPECT_GT(JumpAt(Music(), h.frame), 2) << "frame " << h.frame << ", " << h.what;
}

TEST(PhaseOneHalfMusic, DiesAwayWithTheFadeToBlack) {
    // The screen fades to black over 6480-6720: each quarter of it is quieter than the one
    // before, and the last is near silence beside the last line (6240-6480).
    const qv::SoundData& music = Music();
    const double line = MeanLevelOfFrames(music, 6240, 6480);
    double before = line;
    for (int from = 6480; from < 6720; from += 60) {
        double quarter = MeanLevelOfFrames(music, from, from + 60);
        EXPECT_LT(quarter, before) << "frames " << from << "-" << from + 60;
        before = quarter;
    }
    EXPECT_LT(before, 0.05 * line);
}

}  // namespace
}  // namespace quorvane::testing
