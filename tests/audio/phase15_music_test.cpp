// The baked phase-1.5 track: it lasts the whole scene, strikes its hits on the scene's frames
// (the track plays at timer / 60 seconds), and dies away with the fade to black.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "../core/fixture.hpp"

namespace quorvane::testing {
namespace {

const qv::SoundData& Music() {
    static const qv::SoundData none;
    const qv::SoundData* s = BakedAssets().sound("Snd_MusicP15");
    if (!s) ADD_FAILURE() << "Snd_MusicP15 is not baked";
    return s ? *s : none;
}

long SampleAt(const qv::SoundData& s, double frame) {
    return long(frame * s.sampleRate / 60);
}

// Mean absolute sample over [from, to).
double Level(const qv::SoundData& s, long from, long to) {
    from = std::clamp<long>(from, 0, long(s.samples.size()));
    to = std::clamp<long>(to, from, long(s.samples.size()));
    double sum = 0;
    for (long i = from; i < to; ++i) sum += std::abs(int(s.samples[size_t(i)]));
    return to > from ? sum / double(to - from) : 0;
}

double FramesLevel(const qv::SoundData& s, int from, int to) {
    return Level(s, SampleAt(s, from), SampleAt(s, to));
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
    const qv::SoundData& music = Music();
    const long window = music.sampleRate * 15 / 1000;
    for (const Hit& h : hits) {
        long at = SampleAt(music, h.frame);
        EXPECT_GT(Level(music, at, at + window), 2 * Level(music, at - window, at))
            << "frame " << h.frame << ", " << h.what;
    }
}

TEST(PhaseOneHalfMusic, DiesAwayWithTheFadeToBlack) {
    // The screen fades to black over 6480-6720: each quarter of it is quieter than the one
    // before, and the last is near silence beside the last line (6240-6480).
    const qv::SoundData& music = Music();
    const double line = FramesLevel(music, 6240, 6480);
    double before = line;
    for (int from = 6480; from < 6720; from += 60) {
        double quarter = FramesLevel(music, from, from + 60);
        EXPECT_LT(quarter, before) << "frames " << from << "-" << from + 60;
        before = quarter;
    }
    EXPECT_LT(before, 0.05 * line);
}

}  // namespace
}  // namespace quorvane::testing
