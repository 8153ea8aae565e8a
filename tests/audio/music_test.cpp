// The baked music: the phase-2 track fits its timeline and ends with it, keeps a beat on the
// timeline's grid, and the looped tracks join without a click; headless, music moves with the
// frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "../core/fixture.hpp"
#include "../waves/phase_two_fixture.hpp"
#include "assets/sound_ids.hpp"
#include "core/helpers.hpp"

namespace quorvane::testing {
namespace {

const qv::SoundData& Baked(const char* name) {
    const qv::SoundData* s = BakedAssets().sound(name);
    if (!s) {
        ADD_FAILURE() << name << " is not baked";
        static const qv::SoundData none;
        return none;
    }
    return *s;
}

double MeanLevel(const qv::SoundData& s, long from, long to) {
    from = std::clamp<long>(from, 0, long(s.samples.size()));
    to = std::clamp<long>(to, from, long(s.samples.size()));
    double sum = 0;
    for (long i = from; i < to; ++i) sum += std::abs(int(s.samples[size_t(i)]));
    return to > from ? sum / double(to - from) : 0;
}

// Share of the frames frame, frame + 20, ... below end (plus offset) where the sound grows
// sharply: louder in the 15 ms after than in the 15 ms before.
double OnsetShare(const qv::SoundData& s, int begin, int end, int offset) {
    const long window = s.sampleRate * 15 / 1000;
    int onsets = 0, beats = 0;
    for (int f = begin; f < end; f += 20, ++beats) {
        long at = long(f + offset) * s.sampleRate / 60;
        if (MeanLevel(s, at, at + window) > 1.3 * MeanLevel(s, at - window, at)) ++onsets;
    }
    return double(onsets) / beats;
}

TEST(PhaseTwoMusic, EndsWhileTheScreenFadesToBlack) {
    // The fade runs from 13100 to 13140; the last seams stay where they are (see below).
    EXPECT_GE(Baked("Snd_MusicP2").seconds(), 218.4);
    EXPECT_LE(Baked("Snd_MusicP2").seconds(), 13140 / 60.0);
}

TEST(PhaseTwoMusic, MarksTheBlowsAndEverySeamOfTheFight) {
    const qv::SoundData& music = Baked("Snd_MusicP2");
    const long window = music.sampleRate * 15 / 1000;
    for (int frame : {610, 720, 830, 940, 990, 1930, 2830, 4200, 5560, 7400, 8600, 11300, 12200}) {
        long at = long(frame) * music.sampleRate / 60;
        EXPECT_GT(MeanLevel(music, at, at + window), 2 * MeanLevel(music, at - window, at))
            << "frame " << frame;
    }
}

TEST(PhaseTwoMusic, BeatsFallOnTheTimelineGridOfEveryMovement) {
    // Each movement starts its own bars on its seam; its beats come every 20 frames from there.
    struct Movement {
        int from, to;
        double least;  // share of beats that must be heard as onsets
    } movements[] = {
        {1930, 2700, 0.9}, {2830, 4200, 0.6},  {4200, 5560, 0.6},   {5560, 7400, 0.6},
        {7400, 8600, 0.6}, {8600, 11300, 0.5}, {11300, 12190, 0.5},
    };
    const qv::SoundData& music = Baked("Snd_MusicP2");
    for (const Movement& m : movements) {
        double onBeat = OnsetShare(music, m.from, m.to, 0);
        double between = OnsetShare(music, m.from, m.to, 5);  // half a step off
        EXPECT_GE(onBeat, m.least) << "movement from " << m.from;
        EXPECT_GT(onBeat, 2 * between) << "movement from " << m.from << ": the beat is not on the grid";
    }
}

TEST(LoopedMusic, TheSeamIsNoBiggerThanAnyOtherStep) {
    for (const char* name : {"Snd_GameOverMusic", "Snd_MenuMusic", "Snd_BattleMusic"}) {
        const auto& s = Baked(name).samples;
        ASSERT_GT(s.size(), 2u) << name;
        std::vector<int> steps;
        for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 99 / 100), steps.end());
        int usual = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::abs(s.front() - s.back()), usual) << name << " clicks where it loops";
    }
}

struct PhaseTwoEnd : PhaseTwoBattle {};

TEST_F(PhaseTwoEnd, TheMusicPlaysIntoTheFadeAndHasEndedWhenTheScreenIsBlack) {
    RunTo(13100);
    EXPECT_TRUE(game->mixer().isPlaying(rec().Music)) << "the last chord dies away with the fade";
    RunTo(13140);
    EXPECT_FALSE(game->mixer().isPlaying(rec().Music));
}

struct HeadlessMusic : GameFixture {};

TEST_F(HeadlessMusic, MovesOneSixtiethOfASecondPerFrame) {
    int h = LoadMusic(Snd_MusicP2, 1, false);
    Steps(120);
    EXPECT_NEAR(MusicGetPosition(h), 2.0, 1e-9);
    MusicPaused(h);
    Steps(30);
    EXPECT_NEAR(MusicGetPosition(h), 2.0, 1e-9);
    MusicContinue(h);
    MusicLoud(h, 0, 500);
    Steps(15);
    EXPECT_NEAR(MusicGetPosition(h), 2.25, 1e-9);
    EXPECT_NEAR(game->mixer().gain(h), 0.5, 1e-3);
}

}  // namespace
}  // namespace quorvane::testing
