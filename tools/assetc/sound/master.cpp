#include "sound/master.hpp"

#include <algorithm>
#include <cmath>
#include <deque>

#include "sound/loudness.hpp"
#include "sound/synth.hpp"

namespace assetc::sound {

namespace {

double gainOf(double db) {
    return std::pow(10.0, db / 20);
}

void scale(std::vector<float>& buf, double gain) {
    for (float& s : buf) s = float(s * gain);
}

// The least of v over [i - r, i + r] for every i.
std::vector<float> windowMin(const std::vector<float>& v, size_t r) {
    std::vector<float> out(v.size());
    std::deque<size_t> rising;  // indices whose values increase: the front is the least
    size_t next = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        for (; next < v.size() && next <= i + r; ++next) {
            while (!rising.empty() && v[rising.back()] >= v[next]) rising.pop_back();
            rising.push_back(next);
        }
        while (rising.front() + r < i) rising.pop_front();
        out[i] = v[rising.front()];
    }
    return out;
}

// Takes the peaks over the ceiling down without clipping them: the gain starts to fall 2 ms
// before a peak and comes back over 50 ms.
void limitPeaks(std::vector<float>& buf, float ceiling) {
    const size_t ahead = kRate / 500;
    std::vector<float> need(buf.size());
    for (size_t i = 0; i < buf.size(); ++i) {
        float a = std::abs(buf[i]);
        need[i] = a > ceiling ? ceiling / a : 1.0f;
    }
    // Each sample's gain is the mean of minima that all cover it, so it is never above its need.
    std::vector<float> low = windowMin(need, ahead);
    std::vector<double> sums(low.size() + 1, 0.0);
    for (size_t i = 0; i < low.size(); ++i) sums[i + 1] = sums[i] + low[i];
    const double release = 1.0 / (0.05 * kRate);
    double gain = 1;
    for (size_t i = 0; i < buf.size(); ++i) {
        size_t from = i > ahead ? i - ahead : 0, to = std::min(buf.size(), i + ahead + 1);
        double smooth = (sums[to] - sums[from]) / double(to - from);
        gain = std::min(smooth, gain + (1 - gain) * release);
        buf[i] = float(buf[i] * gain);
    }
}

// The run an effect makes when started every `frames` game frames for a second.
std::vector<float> repeated(const std::vector<float>& buf, int frames) {
    const size_t step = size_t(frames) * kRate / 60;
    std::vector<float> run(kRate + buf.size(), 0.0f);
    for (size_t at = 0; at < size_t(kRate); at += step)
        for (size_t i = 0; i < buf.size(); ++i) run[at + i] += buf[i];
    return run;
}

}  // namespace

void masterMusic(std::vector<float>& buf) {
    const float ceiling = float(gainOf(kCeilingDbfs));
    // The limiter costs a little loudness; a second round makes it up.
    for (int round = 0; round < 2; ++round) {
        double level = integratedLoudness(buf, kRate);
        if (level <= kSilentLufs) level = momentaryMaxLoudness(buf, kRate);  // shorter than a block
        if (level <= kSilentLufs) return;
        scale(buf, gainOf(kMusicLufs - level));
        limitPeaks(buf, ceiling);
    }
}

void masterEffect(std::vector<float>& buf, int everyFrames, double played) {
    double level = momentaryMaxLoudness(everyFrames > 0 ? repeated(buf, everyFrames) : buf, kRate);
    if (level <= kSilentLufs) return;
    double heard = level + 20 * std::log10(played);
    scale(buf, gainOf(std::min(kEffectLufs - heard, kCeilingDbfs - peakDbfs(buf))));
}

}  // namespace assetc::sound
