#include "sound/loudness.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetc::sound {

namespace {

struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double run(double x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of the K-weighting, from their analogue shapes, so any sample rate gets the
// curve the 48 kHz reference coefficients describe.
Biquad shelf(int rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad highPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double a0 = 1 + k / q + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

// Running sums of the K-weighted squares, with `pad` samples of silence before and after, so
// the mean square of any stretch is one subtraction.
std::vector<double> weightedEnergy(const std::vector<float>& mono, int rate, size_t pad) {
    Biquad a = shelf(rate), b = highPass(rate);
    std::vector<double> sums(mono.size() + 2 * pad + 1, 0.0);
    for (size_t i = 0; i + 1 < sums.size(); ++i) {
        double x = i >= pad && i - pad < mono.size() ? mono[i - pad] : 0.0;
        double y = b.run(a.run(x));
        sums[i + 1] = sums[i] + y * y;
    }
    return sums;
}

// Both channels carry the sound: twice the one channel's mean square.
double lufs(double meanSquare) {
    return meanSquare > 0 ? -0.691 + 10 * std::log10(2 * meanSquare) : kSilentLufs;
}

}  // namespace

double integratedLoudness(const std::vector<float>& mono, int rate) {
    const size_t block = size_t(rate) * 4 / 10, hop = size_t(rate) / 10;
    std::vector<double> sums = weightedEnergy(mono, rate, 0);
    std::vector<double> blocks;
    for (size_t at = 0; at + block <= mono.size(); at += hop)
        blocks.push_back((sums[at + block] - sums[at]) / double(block));

    auto gatedMean = [&](double floorLufs) {
        double total = 0;
        int count = 0;
        for (double z : blocks)
            if (lufs(z) > floorLufs) total += z, ++count;
        return count > 0 ? total / count : 0.0;
    };
    double ungated = gatedMean(-70);
    if (ungated <= 0) return kSilentLufs;
    return lufs(gatedMean(lufs(ungated) - 10));
}

double momentaryMaxLoudness(const std::vector<float>& mono, int rate) {
    const size_t block = size_t(rate) * 4 / 10, hop = size_t(rate) / 1000;
    std::vector<double> sums = weightedEnergy(mono, rate, block);
    double most = 0;
    for (size_t at = 0; at + block < sums.size(); at += hop)
        most = std::max(most, (sums[at + block] - sums[at]) / double(block));
    return lufs(most);
}

double peakDbfs(const std::vector<float>& mono) {
    float top = 0;
    for (float s : mono) top = std::max(top, std::abs(s));
    return top > 0 ? 20 * std::log10(double(top)) : kSilentLufs;
}

}  // namespace assetc::sound
