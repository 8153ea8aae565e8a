// The baked effects that carry a moment of the game: the soul cracking and breaking on a game over
// are heard as blows with a body and a tail, not as ticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "../core/fixture.hpp"

namespace {

// How long the sound stays within 40 dB of its peak.
double SoundingSeconds(const qv::SoundData& s) {
    int peak = 0;
    for (int16_t v : s.samples()) peak = std::max(peak, std::abs(int(v)));
    size_t last = 0;
    for (size_t i = 0; i < s.samples().size(); ++i)
        if (std::abs(int(s.samples()[i])) * 100 > peak) last = i;
    return double(last) / s.sampleRate;
}

// The share of the energy below about 200 Hz, in dB: what is felt as a blow.
double LowShareDb(const qv::SoundData& s) {
    const double a = 1 - std::exp(-2 * std::numbers::pi * 200 / s.sampleRate);
    double low = 0, all = 0, y = 0;
    for (int16_t v : s.samples()) {
        y += a * (v - y);
        low += y * y;
        all += double(v) * v;
    }
    return all > 0 ? 10 * std::log10(low / all) : -200;
}

TEST(GameOverSounds, TheCrackAndTheBreakHaveABodyAndATail) {
    struct Case {
        const char* name;
        double leastSeconds;
    } cases[] = {
        {"Snd_Die", 0.3},    // the cracked heart rings on toward the break a second later
        {"Snd_Break", 0.8},  // the shards scatter while the pieces fly
    };
    for (const Case& c : cases) {
        const qv::SoundData* s = quorvane::testing::BakedAssets().sound(c.name);
        ASSERT_TRUE(s) << c.name;
        EXPECT_GE(SoundingSeconds(*s), c.leastSeconds) << c.name;
        EXPECT_GE(LowShareDb(*s), -4) << c.name << ": no blow under the click";
    }
}

}  // namespace
