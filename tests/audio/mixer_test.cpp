// The mixer on sounds made in memory: a sound of constant level shows the gain in every sample.
#include "runtime/mixer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

using qv::Mixer;

constexpr int16_t kHalf = 16384;  // 0.5 of full scale

struct MixerTest : ::testing::Test {
    qv::AssetStore assets;
    Mixer mixer{assets};

    // A flat sound: every sample at level, so one mixed sample is level times the gain.
    qv::SoundId flat(const char* name, double seconds, int16_t level = kHalf) {
        return assets.addSound(
            qv::MadeSound(name, std::vector<int16_t>(size_t(seconds * Mixer::kSampleRate), level)));
    }
    // Plays frame after frame of the game's clock.
    void frames(long n) {
        for (long i = 0; i < n; ++i) mixer.setFrame(++frame);
    }
    // The next output sample of the device side.
    float sample() {
        float out[2];
        mixer.mix(out, 1);
        return out[0];
    }
    long frame = 0;
};

TEST_F(MixerTest, GainFadesOverTheGivenTimeAndReachesItsTarget) {
    struct Case {
        double from, to, ms;
        long after;     // frames played
        double expect;  // gain then
    } cases[] = {
        {1, 0, 1000, 30, 0.5},   // half way
        {1, 0, 1000, 60, 0},     // done
        {1, 0, 1000, 120, 0},    // stays at the target
        {0.2, 1, 500, 15, 0.6},  // up as well as down
        {1, 0.3, 0, 0, 0.3},     // 0 ms: at once
    };
    flat("Snd_Flat", 10);
    for (const Case& c : cases) {
        int h = mixer.play("Snd_Flat", 1, false, c.from);
        mixer.setGain(h, c.to, c.ms);
        frames(c.after);
        EXPECT_NEAR(mixer.gain(h), c.expect, 1e-3)
            << c.from << "->" << c.to << " over " << c.ms << " ms, after " << c.after << " frames";
        mixer.stop(h);
    }
}

TEST_F(MixerTest, OutputFollowsTheGainOfEveryVoice) {
    flat("Snd_Flat", 10);
    int a = mixer.play("Snd_Flat", 1, false, 1);
    EXPECT_NEAR(sample(), 0.5, 1e-3);
    frames(6);
    int b = mixer.play("Snd_Flat", 1, false, 0.5);  // the same sound again, later: plays twice
    EXPECT_NE(a, b);
    EXPECT_NEAR(sample(), 0.75, 1e-3);
    mixer.setGain(a, 0, 0);
    EXPECT_NEAR(sample(), 0.25, 1e-3);
    mixer.pause(b);
    EXPECT_NEAR(sample(), 0, 1e-6);
    mixer.setGain(a, 1.6, 0);
    EXPECT_NEAR(sample(), 0.8, 1e-3) << "untouched below the ceiling";
    mixer.setMuted(true);
    EXPECT_EQ(sample(), 0.0f);
}

TEST_F(MixerTest, TheLimiterHoldsTheSumUnderTheCeilingAndLetsGoAfterwards) {
    flat("Snd_Flat", 10);
    int a = mixer.play("Snd_Flat", 1, false, 4);  // 2.0 of full scale
    std::vector<float> out(2 * 441);
    mixer.mix(out.data(), 441);
    for (float x : out) ASSERT_LE(x, Mixer::kCeiling);
    EXPECT_NEAR(out.back(), Mixer::kCeiling, 1e-4) << "turned down, not cut: the level stays flat";

    mixer.setGain(a, 1, 0);  // back to 0.5
    float soon = sample();
    EXPECT_LT(soon, 0.25f) << "the gain comes back slowly, not in one sample";
    out.resize(2 * Mixer::kSampleRate);
    mixer.mix(out.data(), Mixer::kSampleRate);  // a second later
    EXPECT_NEAR(out.back(), 0.5, 1e-3);
}

TEST_F(MixerTest, ARestartInsideTheWindowJoinsTheVoiceButEveryStartIsLogged) {
    struct Case {
        const char* sound;
        long after;  // frames between the two starts
        bool joins;
    } cases[] = {
        {"Snd_Hit", 0, true},  {"Snd_Hit", 1, true},   {"Snd_Hit", 2, true},
        {"Snd_Hit", 3, false}, {"Snd_Hit", 6, false},   // 50 ms and on: a new voice
        {"Snd_Tick", 1, true}, {"Snd_Tick", 2, false},  // 40 ms long: the window is its first half
    };
    flat("Snd_Hit", 0.5);
    flat("Snd_Tick", 0.04);
    for (const Case& c : cases) {
        mixer.stopAll();
        int first = mixer.play(c.sound, 0.6, false, 0.5);
        frames(c.after);
        int again = mixer.play(c.sound, 0.6, false, 1);
        EXPECT_EQ(again == first, c.joins) << c.sound << ", " << c.after << " frames apart";
        EXPECT_EQ(mixer.voices().size(), c.joins ? 1u : 2u) << c.sound << ", " << c.after << " frames apart";
        if (c.joins) {
            EXPECT_DOUBLE_EQ(mixer.gain(first), 1) << "the joined voice takes the louder gain";
        }
    }
    EXPECT_EQ(mixer.log().size(), 2 * std::size(cases));

    mixer.stopAll();
    int loop = mixer.play("Snd_Hit", 1, true);
    EXPECT_NE(mixer.play("Snd_Hit", 1, true), loop) << "loops are never joined";
}

TEST_F(MixerTest, AHitEveryFrameStacksNoMoreThanTwoVoices) {
    flat("Snd_Hit", 0.1, 24000);  // a hurt sound: 100 ms, loud
    mixer.setFrameClock(false);   // a device plays it, frame by frame
    size_t most = 0;
    std::vector<float> out(2 * Mixer::kSamplesPerFrame);
    float peak = 0;
    for (int i = 0; i < 60; ++i) {
        mixer.play("Snd_Hit", 0.6, false);
        most = std::max(most, mixer.voices().size());
        mixer.mix(out.data(), Mixer::kSamplesPerFrame);
        for (float x : out) peak = std::max(peak, std::abs(x));
        frames(1);
    }
    EXPECT_EQ(mixer.log().size(), 60u);
    EXPECT_LE(most, 2u);
    EXPECT_LE(peak, Mixer::kCeiling);
}

TEST_F(MixerTest, PositionsAreSecondsAndMoveWithTheFrameClock) {
    flat("Snd_Long", 10);
    int h = mixer.play("Snd_Long", 1, false);
    frames(60);
    EXPECT_NEAR(mixer.position(h), 1.0, 1e-9);
    mixer.setPosition(h, 7.25);
    EXPECT_NEAR(mixer.position(h), 7.25, 1e-4);
    mixer.pause(h);
    frames(30);
    EXPECT_NEAR(mixer.position(h), 7.25, 1e-4) << "a paused voice keeps its place";
    EXPECT_TRUE(mixer.isPlaying(h)) << "and still counts as playing";
    mixer.resume(h);
    frames(30);
    EXPECT_NEAR(mixer.position(h), 7.75, 1e-4);
    mixer.setPosition(h, 9.99);
    frames(1);
    EXPECT_FALSE(mixer.isPlaying(h)) << "a one-shot ends at its end";
    EXPECT_EQ(mixer.position(h), 0) << "an ended handle has no position";
}

TEST_F(MixerTest, ALoopWrapsSampleExactly) {
    flat("Snd_Loop", 0.5);
    int h = mixer.play("Snd_Loop", 1, true);
    frames(40);  // 0.5 s round, then 1/6 s into the next
    EXPECT_TRUE(mixer.isPlaying(h));
    EXPECT_NEAR(mixer.position(h), 40.0 / 60 - 0.5, 1e-9);
    mixer.setPosition(h, 1.2);  // past the end: where the loop would be by then
    EXPECT_NEAR(mixer.position(h), 0.2, 1e-4);
}

TEST_F(MixerTest, WithADeviceThePositionStillFollowsTheFramesAndTheSoundIsKeptNearIt) {
    // A ramp: each output sample tells where in the sound the device is.
    std::vector<int16_t> ramp;
    for (int i = 0; i < 10 * Mixer::kSampleRate; ++i) ramp.push_back(int16_t(i / 16));
    assets.addSound(qv::MadeSound("Snd_Ramp", std::move(ramp)));
    auto heardAt = [&] { return double(sample()) * 32768 * 16 / Mixer::kSampleRate; };  // seconds

    mixer.setFrameClock(false);
    int h = mixer.play("Snd_Ramp", 1, false);
    std::vector<float> chunk(2 * 2048);
    mixer.mix(chunk.data(), 2048);  // the device runs ahead in a big chunk
    frames(1);
    EXPECT_NEAR(mixer.position(h), 1.0 / 60, 1e-9) << "chunks do not show in the position";
    EXPECT_NEAR(heardAt(), 2048.0 / Mixer::kSampleRate, 1e-3) << "a small lead is left alone";
    EXPECT_EQ(mixer.resyncs(), 0);

    frames(59);  // the device stalls for a second
    EXPECT_NEAR(mixer.position(h), 1.0, 1e-9);
    EXPECT_NEAR(heardAt(), 1.0, double(Mixer::kDriftLimit) / Mixer::kSampleRate)
        << "a sound that fell behind is brought back near its frame position";
    EXPECT_GE(mixer.resyncs(), 1);
}

TEST_F(MixerTest, StopAndStopAllEndVoicesForGood) {
    flat("Snd_Long", 10);
    int a = mixer.play("Snd_Long", 1, true);
    int b = mixer.play("Snd_Long", 1, false);
    mixer.stop(a);
    EXPECT_FALSE(mixer.isPlaying(a));
    EXPECT_TRUE(mixer.isPlaying(b));
    mixer.stopAll();
    EXPECT_FALSE(mixer.isPlaying(b));
    EXPECT_TRUE(mixer.voices().empty());
    mixer.resume(a);  // stale handles are ignored
    mixer.setGain(a, 1, 100);
    EXPECT_FALSE(mixer.isPlaying(a));
    EXPECT_EQ(mixer.play("Snd_Missing", 1, false), -4);
}

TEST_F(MixerTest, TheVoiceLimitHonoursPriorities) {
    flat("Snd_Track", 100);
    flat("Snd_Blip", 0.5);
    flat("Snd_Shot", 10);
    int track = mixer.play("Snd_Track", 1, false);
    int first = mixer.play("Snd_Shot", 0.5, false);
    for (int i = 2; i < Mixer::kMaxVoices; ++i) {
        frames(4);  // apart, so that no start joins the one before
        mixer.play("Snd_Shot", 1, false);
    }
    frames(4);  // the table is full now

    EXPECT_EQ(mixer.play("Snd_Blip", 0.2, false), -4) << "below every playing voice: refused";
    EXPECT_TRUE(mixer.isPlaying(first));

    int blip = mixer.play("Snd_Blip", 0.6, false);
    EXPECT_GT(blip, 0);
    EXPECT_FALSE(mixer.isPlaying(first)) << "the lowest priority makes room";

    frames(4);
    int blip2 = mixer.play("Snd_Blip", 1, false);
    EXPECT_GT(blip2, 0);
    EXPECT_FALSE(mixer.isPlaying(blip)) << "still the lowest priority, though newer";

    frames(4);
    int blip3 = mixer.play("Snd_Blip", 1, false);
    EXPECT_GT(blip3, 0);
    EXPECT_FALSE(mixer.isPlaying(blip2)) << "among equals the voice nearest its end";
    EXPECT_TRUE(mixer.isPlaying(track)) << "the long track outlives the blips";
    EXPECT_EQ(mixer.voices().size(), size_t(Mixer::kMaxVoices));
}

TEST_F(MixerTest, EveryStartIsLoggedWithItsFrameNameGainAndLoop) {
    flat("Snd_A", 1);
    flat("Snd_B", 1);
    mixer.play("Snd_A", 1, true, 0.6);
    frames(5);
    int b = mixer.play("Snd_B", 1, false, 2);
    mixer.play("Snd_Missing", 1, false);  // nothing started, nothing logged
    mixer.stop(b);

    auto log = mixer.log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].frame, 0);
    EXPECT_EQ(log[0].name, "Snd_A");
    EXPECT_DOUBLE_EQ(log[0].gain, 0.6);
    EXPECT_TRUE(log[0].loop);
    EXPECT_EQ(log[1].frame, 5);
    EXPECT_EQ(log[1].name, "Snd_B");
    EXPECT_DOUBLE_EQ(log[1].gain, 2);
    EXPECT_FALSE(log[1].loop);

    auto now = mixer.voices();
    ASSERT_EQ(now.size(), 1u) << "a stopped sound stays in the log but not among the voices";
    EXPECT_EQ(now[0].name, "Snd_A");
    EXPECT_NEAR(now[0].position, 5.0 / 60, 1e-9);
}

}  // namespace

TEST_F(MixerTest, TheLogKeepsTheRecentFramesWhileTheCountsCoverTheWholeRun) {
    flat("Snd_Blip", 0.01);
    flat("Snd_Tick", 0.01);
    constexpr long kFrames = 300000;  // over an hour and a half
    size_t largest = 0;
    for (long f = 1; f <= kFrames; ++f) {
        frames(1);
        mixer.play("Snd_Blip", 1, false);
        if (f % 7 == 0) mixer.play("Snd_Tick", 1, false);
        if (f % 1000 == 0) largest = std::max(largest, mixer.log().size());
    }
    EXPECT_EQ(mixer.starts("Snd_Blip"), kFrames);
    EXPECT_EQ(mixer.starts("Snd_Tick"), kFrames / 7);
    EXPECT_EQ(mixer.starts("Snd_Missing"), 0);
    EXPECT_EQ(mixer.allStarts(), kFrames + kFrames / 7);
    auto log = mixer.log();
    EXPECT_LE(largest, 2u * Mixer::kLogFrames) << "bounded all along";
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().frame, kFrames);
    EXPECT_EQ(log.front().frame, kFrames - Mixer::kLogFrames + 1) << "the last 600 frames, whole";
    long blips = std::count_if(log.begin(), log.end(), [](const auto& e) { return e.name == "Snd_Blip"; });
    EXPECT_EQ(blips, Mixer::kLogFrames);
}

TEST_F(MixerTest, ThousandsOfStartsInOneFrameStillKeepTheLogBounded) {
    flat("Snd_Blip", 0.01);
    for (int i = 0; i < 10000; ++i) mixer.play("Snd_Blip", 1, false);
    EXPECT_EQ(mixer.log().size(), Mixer::kLogEntries);
    EXPECT_EQ(mixer.starts("Snd_Blip"), 10000);
}

TEST_F(MixerTest, MasterGainsScaleWhatIsHeardByBusButNotTheVoices) {
    qv::SoundId song = flat("Snd_Song", 10), blip = flat("Snd_Blip", 10);
    mixer.setMusic(song, true);
    struct Case {
        double music, effects;
        bool songPlays;
        double expect;
    } cases[] = {
        {1, 1, true, 0.25},      // the song at gain 0.5 of a half-scale sound
        {0.4, 1, true, 0.1},     // the music gain only
        {0.4, 0, true, 0.1},     // the effects gain leaves music alone
        {1, 0.5, false, 0.125},  // an effect at the effects gain
        {0, 0.5, false, 0.125},  // ... whatever the music gain
    };
    for (const Case& c : cases) {
        mixer.setBusGain(Mixer::Bus::Music, c.music);
        mixer.setBusGain(Mixer::Bus::Effects, c.effects);
        int h = mixer.play(c.songPlays ? song : blip, 1, false, 0.5);
        EXPECT_NEAR(sample(), c.expect, 1e-3) << c.music << " / " << c.effects;
        EXPECT_DOUBLE_EQ(mixer.gain(h), 0.5) << "the voice keeps the game's gain";
        mixer.stop(h);
    }
}

TEST_F(MixerTest, HoldSilencesTheDeviceAndMovesNoVoice) {
    qv::SoundId s = flat("Snd_Long", 10);
    mixer.setFrameClock(false);
    int h = mixer.play(s, 1, false, 1);
    float out[2 * 4410];
    mixer.mix(out, 4410);
    mixer.hold(true);
    mixer.mix(out, 4410);
    EXPECT_TRUE(std::all_of(std::begin(out), std::end(out), [](float x) { return x == 0; }));
    mixer.hold(false);
    // After the hold the voice goes on from where it stopped: 0.1 s in, not 0.2 s.
    frames(6);
    mixer.mix(out, 4410);
    EXPECT_NEAR(mixer.position(h), 0.1, 1e-3);
    EXPECT_EQ(mixer.resyncs(), 0);
    EXPECT_NEAR(out[0], 0.5, 1e-3);
}
