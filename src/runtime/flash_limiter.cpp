#include "flash_limiter.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace qv {

namespace {

constexpr double kWeights[3] = {0.2126, 0.7152, 0.0722};  // red, green, blue

// sRGB channel value to linear light.
const std::array<double, 256>& LinearLight() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            double c = i / 255.0;
            t[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

// How often each value occurs in each channel: enough to know the luminance of the frame after
// any change that maps every channel value through the same curve.
struct Histograms {
    std::array<std::array<uint32_t, 256>, 3> channel{};
    size_t pixels = 0;
};

Histograms Count(const Image& image) {
    Histograms h;
    for (const Rgba& p : image.px) {
        ++h.channel[0][p.r];
        ++h.channel[1][p.g];
        ++h.channel[2][p.b];
    }
    h.pixels = image.px.size();
    return h;
}

using Curve = std::array<uint8_t, 256>;

// Toward black: k = 1 keeps the frame, 0 makes it black.
Curve Darken(double k) {
    Curve c{};
    for (int i = 0; i < 256; ++i) c[i] = uint8_t(std::lround(i * k));
    return c;
}
// Toward white: t = 0 keeps the frame, 1 makes it white.
Curve Lighten(double t) {
    Curve c{};
    for (int i = 0; i < 256; ++i) c[i] = uint8_t(std::lround(i + (255 - i) * t));
    return c;
}

double Mean(const Histograms& h, const Curve& curve) {
    if (h.pixels == 0) return 0;
    const std::array<double, 256>& light = LinearLight();
    double sum = 0;
    for (int ch = 0; ch < 3; ++ch) {
        double s = 0;
        for (int i = 0; i < 256; ++i) s += h.channel[ch][i] * light[curve[i]];
        sum += kWeights[ch] * s;
    }
    return sum / double(h.pixels);
}

// The curve of a family (its luminance growing with the parameter) whose luminance comes
// closest to the target: from below when darkening, from above when lightening, so the change
// never overshoots.
template <class Family>
Curve Solve(const Histograms& h, Family family, double target, bool fromBelow) {
    double lo = 0, hi = 1;
    for (int i = 0; i < 24; ++i) {
        double mid = (lo + hi) / 2;
        (Mean(h, family(mid)) <= target ? lo : hi) = mid;
    }
    return family(fromBelow ? lo : hi);
}

}  // namespace

double MeanLuminance(const Image& image) {
    return Mean(Count(image), Darken(1));
}

double FlashLimiter::apply(Image& frame) {
    const Histograms h = Count(frame);
    const double now = Mean(h, Darken(1));
    brightFrames_ = now > kCap ? brightFrames_ + 1 : 0;
    double target = brightFrames_ > kWhiteOutFrames ? now : std::min(now, kCap);
    if (shown_ >= 0) target = std::clamp(target, shown_ - kStep, shown_ + kStep);
    if (target == now) return shown_ = now;
    const Curve curve = target < now ? Solve(h, Darken, target, true) : Solve(h, Lighten, target, false);
    for (Rgba& p : frame.px) {
        p.r = curve[p.r];
        p.g = curve[p.g];
        p.b = curve[p.b];
    }
    return shown_ = Mean(h, curve);
}

}  // namespace qv
