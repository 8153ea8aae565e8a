#pragma once
// Levels of the baked music read against the frames of the phase a track plays under (frame F is
// second F / 60 of the track).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "../core/fixture.hpp"

namespace quorvane::testing {

inline const qv::SoundData& Baked(const char* name) {
    const qv::SoundData* s = BakedAssets().sound(name);
    if (!s) {
        ADD_FAILURE() << name << " is not baked";
        static const qv::SoundData none;
        return none;
    }
    return *s;
}

inline double MeanLevel(const qv::SoundData& s, long from, long to) {
    from = std::clamp<long>(from, 0, long(s.samples().size()));
    to = std::clamp<long>(to, from, long(s.samples().size()));
    double sum = 0;
    for (long i = from; i < to; ++i) sum += std::abs(int(s.samples()[size_t(i)]));
    return to > from ? sum / double(to - from) : 0;
}

inline double MeanLevelOfFrames(const qv::SoundData& s, int from, int to) {
    return MeanLevel(s, long(from) * s.sampleRate / 60, long(to) * s.sampleRate / 60);
}

// How many times louder the sound is in the 15 ms after the start of a frame than in the 15 ms
// before: a hit on that frame makes it 2 or more.
inline double JumpAt(const qv::SoundData& s, int frame) {
    const long window = s.sampleRate * 15 / 1000;
    const long at = long(frame) * s.sampleRate / 60;
    return MeanLevel(s, at, at + window) / std::max(1.0, MeanLevel(s, at - window, at));
}

}  // namespace quorvane::testing
