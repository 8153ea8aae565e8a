// The loudness meter on tones whose loudness is known, and every baked sound against the plan of
// assets/sounds/README.md.
#include "sound/loudness.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

#include "../core/fixture.hpp"
#include "assets/sound_ids.hpp"

namespace {

using assetc::sound::integratedLoudness;
using assetc::sound::momentaryMaxLoudness;
using assetc::sound::peakDbfs;

constexpr int kRate = 44100;

// A stretch of sine at hz with its peak in dB of full scale.
struct Tone {
    double hz, dbfs, seconds;
};

std::vector<float> Tones(std::initializer_list<Tone> tones) {
    std::vector<float> out;
    for (const Tone& t : tones) {
        const double amplitude = std::pow(10.0, t.dbfs / 20);
        for (int i = 0; i < int(t.seconds * kRate); ++i)
            out.push_back(float(amplitude * std::sin(2 * std::numbers::pi * t.hz * i / kRate)));
    }
    return out;
}

TEST(LoudnessMeter, ReadsReferenceTones) {
    struct Case {
        const char* what;
        std::vector<float> sound;
        double integrated, momentary;
    } cases[] = {
        // A 1 kHz sine on both channels reads its own level: the reference of the method.
        {"1 kHz at -20 dBFS", Tones({{997, -20, 10}}), -20, -20},
        // Silence is left out by the absolute gate, a stretch 20 dB under by the relative gate;
        // one just 6 dB under counts.
        {"then silence", Tones({{997, -20, 10}, {997, -400, 10}}), -20, -20},
        {"then 20 dB under", Tones({{997, -20, 10}, {997, -40, 10}}), -20, -20},
        {"then 6 dB under", Tones({{997, -20, 10}, {997, -26, 10}}), -22.03, -20},
        // The 48 kHz reference weighting: 10 kHz 3.35 dB over 1 kHz, 25 Hz 11.08 dB under.
        {"10 kHz", Tones({{10000, -20, 5}}), -16.65, -16.65},
        {"25 Hz", Tones({{25, -20, 5}}), -31.08, -31.08},
        // A tenth of a second: too short for a block, a quarter of the momentary one.
        {"100 ms", Tones({{997, -20, 0.1}}), assetc::sound::kSilentLufs, -26.02},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(integratedLoudness(c.sound, kRate), c.integrated, 0.1) << c.what;
        EXPECT_NEAR(momentaryMaxLoudness(c.sound, kRate), c.momentary, 0.1) << c.what;
    }
}

// The plan of assets/sounds/README.md.
constexpr double kMusicLufs = -16, kEffectLufs = -14, kCeilingDbfs = -1;

// Effects the game plays in a way of their own: as a run of starts (typing voices, a letter every
// 5 frames), or always at another gain.
struct AsHeard {
    const char* name;
    int everyFrames;
    double gain;
} const kAsHeard[] = {
    {"Snd_Voice", 5, 1},
    {"Snd_VoiceDefault", 5, 1},
    {"Snd_VoiceMonster", 5, 1},
    {"Snd_KnifeAppear", 0, 2},
};

std::vector<float> RunOfStarts(const std::vector<float>& x, int everyFrames) {
    std::vector<float> run(size_t(kRate) + x.size(), 0.0f);
    for (size_t at = 0; at < size_t(kRate); at += size_t(everyFrames) * kRate / 60)
        for (size_t i = 0; i < x.size(); ++i) run[at + i] += x[i];
    return run;
}

bool IsMusic(const std::string& name) {
    return std::filesystem::exists(std::filesystem::path(QV_SOURCE_DIR) / "assets" / "sounds" /
                                   (name + ".score"));
}

TEST(LoudnessPlan, EveryBakedSoundMeetsIt) {
    const qv::AssetStore& assets = quorvane::testing::BakedAssets();
    int measured = 0;
    for (size_t n = 0; n < quorvane::kSoundNames.size(); ++n) {
        const qv::SoundData* sound = assets.sound(qv::SoundId{int(n)});
        if (!sound) continue;  // no sound has this number
        ++measured;
        std::vector<float> x;
        for (int16_t v : sound->samples()) x.push_back(float(v / 32768.0));
        const std::string& name = sound->name;
        EXPECT_LE(peakDbfs(x), kCeilingDbfs + 0.01) << name;
        if (IsMusic(name)) {
            EXPECT_NEAR(integratedLoudness(x, kRate), kMusicLufs, 0.5) << name;
            continue;
        }
        double heard = momentaryMaxLoudness(x, kRate);
        for (const AsHeard& h : kAsHeard) {
            if (name != h.name) continue;
            if (h.everyFrames > 0) heard = momentaryMaxLoudness(RunOfStarts(x, h.everyFrames), kRate);
            heard += 20 * std::log10(h.gain);
        }
        // A short click may reach the ceiling first: then it is as loud as it can be cleanly.
        bool atCeiling = peakDbfs(x) > kCeilingDbfs - 0.05;
        if (heard < kEffectLufs - 0.5 && atCeiling) continue;
        EXPECT_NEAR(heard, kEffectLufs, 0.5) << name;
    }
    EXPECT_GE(measured, 39);
}

}  // namespace
