// The baked music: the phase tracks fit their timelines (the cut-scene's, the first fight's and
// phase 2's) and mark their moments, phase 2 keeps a beat on the timeline's grid, and the looped
// tracks join without a click; headless, music moves with the frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "../core/fixture.hpp"
#include "../waves/phase_two_fixture.hpp"
#include "assets/sound_ids.hpp"
#include "core/helpers.hpp"
#include "music_levels.hpp"

namespace quorvane::testing {
namespace {

// Share of the frames frame, frame + 20, ... below end (plus offset) where the sound grows
// sharply.
double OnsetShare(const qv::SoundData& s, int begin, int end, int offset) {
    int onsets = 0, beats = 0;
    for (int f = begin; f < end; f += 20, ++beats)
        if (JumpAt(s, f + offset) > 1.3) ++onsets;
    return double(onsets) / beats;
}

// A frame of a phase that its music marks with a hit.
struct Moment {
    int frame;
    const char* what;
};

// Where the game hands over from the cut-scene to the first fight.
constexpr int kCutSceneEnd = 5340;

TEST(CutSceneMusic, LastsUntilTheHandOverAndHasFadedThere) {
    const qv::SoundData& music = Baked("Snd_MusicP05");
    EXPECT_GE(music.seconds(), kCutSceneEnd / 60.0);
    EXPECT_LE(music.seconds(), 90.0) << "it would still play under the fight";
    EXPECT_LT(10 * MeanLevelOfFrames(music, kCutSceneEnd - 60, kCutSceneEnd),
              MeanLevelOfFrames(music, 0, kCutSceneEnd));
}

TEST(CutSceneMusic, MarksEveryMomentOfTheScene) {
    const qv::SoundData& music = Baked("Snd_MusicP05");
    const Moment hits[] = {
        {480, "the left member joins"},    {960, "the right member joins"},
        {1450, "the middle member joins"}, {2900, "the flash"},
        {3360, "the right one returns"},   {3880, "the left one returns"},
        {4300, "the masked figure"},
    };
    for (const Moment& m : hits) EXPECT_GT(JumpAt(music, m.frame), 2) << m.what << ", frame " << m.frame;
    // The shape between the hits: louder frames first, then the quieter ones.
    struct Contrast {
        int loudFrom, loudTo, quietFrom, quietTo;
        const char* what;
    } contrasts[] = {
        {20, 40, 80, 100, "the first glimpse swells and dies away"},
        {140, 160, 200, 220, "the second glimpse"},
        {260, 280, 320, 340, "the third glimpse"},
        {2700, 2890, 3060, 3300, "the build, then the drop after the flash"},
        {4300, 4830, 4900, 5300, "the figure, then its fade on black"},
    };
    for (const Contrast& c : contrasts)
        EXPECT_GT(MeanLevelOfFrames(music, c.loudFrom, c.loudTo),
                  1.5 * MeanLevelOfFrames(music, c.quietFrom, c.quietTo))
            << c.what;
}

// The first fight holds its last scene from 7030 on; its music has faded there.
constexpr int kFirstFightFaded = 7030;

TEST(FirstFightMusic, RunsIntoTheLastFadeAndHasDiedAwayByItsEnd) {
    const qv::SoundData& music = Baked("Snd_MusicP1");
    EXPECT_GE(music.seconds(), kFirstFightFaded / 60.0);
    EXPECT_LT(10 * MeanLevelOfFrames(music, kFirstFightFaded - 50, kFirstFightFaded),
              MeanLevelOfFrames(music, 6530, 6630))
        << "the coda after the last flash fades out";
}

TEST(FirstFightMusic, LandsOnTheRingAndOnEveryWhiteFlash) {
    const qv::SoundData& music = Baked("Snd_MusicP1");
    const Moment hits[] = {
        {1000, "the ring closes in: the full beat"},
        {2500, "the first flash"},
        {4030, "the second flash and the close-up"},
        {4530, "the close-up ends"},
        {6530, "the last flash"},
    };
    for (const Moment& m : hits) EXPECT_GT(JumpAt(music, m.frame), 2) << m.what << ", frame " << m.frame;
}

TEST(PhaseTwoMusic, EndsWhileTheScreenFadesToBlack) {
    // The fade runs from 13100 to 13140; the last seams stay where they are (see below).
    EXPECT_GE(Baked("Snd_MusicP2").seconds(), 218.4);
    EXPECT_LE(Baked("Snd_MusicP2").seconds(), 13140 / 60.0);
}

TEST(PhaseTwoMusic, MarksTheBlowsAndEverySeamOfTheFight) {
    const qv::SoundData& music = Baked("Snd_MusicP2");
    for (int frame : {610, 720, 830, 940, 990, 1930, 2830, 4200, 5560, 7400, 8600, 11300, 12200})
        EXPECT_GT(JumpAt(music, frame), 2) << "frame " << frame;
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
        const auto s = Baked(name).samples();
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
