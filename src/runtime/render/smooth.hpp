#pragma once
// Smooth sampling for draws through a turned or zoomed view ("sharp bilinear"): a pixel whose centre
// lies well inside a source texel takes that texel as it is; only within a blend width of a texel
// edge does it mix the two texels there, and at the source's outer edges the pixel's coverage fades
// the draw out over the same width. The width is half a pixel's footprint in texels, so pixel art
// stays crisp and a turned edge gets half a pixel of ramp instead of a stair step.
//
// This is the rule, pixel by pixel; smooth_lanes.inc does the same eight pixels at a time with the
// same operations (integers, and floats only where every build rounds them alike).
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "../image.hpp"
#include "affine.hpp"

namespace qv::render {

class SmoothSampler {
public:
    static constexpr int64_t kOne = int64_t(1) << 32;  // one texel in the 32.32 positions
    static constexpr int kFull = 256;                  // weights and coverage run 0 .. kFull
    static constexpr double kWidth = 0.5;              // of the blends, in pixels

    // inv maps target pixels to source texels.
    SmoothSampler(const Image& src, const Affine& inv) : texels_(src.px.data()), w_(src.w), h_(src.h) {
        // Texels a blend width spans along each source axis.
        double spanU = kWidth * std::hypot(inv.a, inv.b), spanV = kWidth * std::hypot(inv.c, inv.d);
        // Within a texel, the offset from its edge is measured in 2^-32 texels.
        blendU_ = float(kFull / std::max(std::min(spanU, 1.0), kThinnest) / 4294967296.0);
        blendV_ = float(kFull / std::max(std::min(spanV, 1.0), kThinnest) / 4294967296.0);
        edgeU_ = float(kFull / std::max(spanU, kThinnest));
        edgeV_ = float(kFull / std::max(spanV, kThinnest));
        reachU_ = spanU / 2;
        reachV_ = spanV / 2;
        // A little deeper than the reach, so the ramps' float rounding cannot matter.
        deepU_ = std::llround((reachU_ + kDeeper) * 4294967296.0);
        deepV_ = std::llround((reachV_ + kDeeper) * 4294967296.0);
    }

    // How far (in texels) beyond the source rectangle a pixel centre may still be partly covered.
    double reachU() const { return reachU_; }
    double reachV() const { return reachV_; }
    const Rgba* texels() const { return texels_; }
    int width() const { return w_; }
    int height() const { return h_; }
    float blendU() const { return blendU_; }
    float blendV() const { return blendV_; }
    float edgeU() const { return edgeU_; }
    float edgeV() const { return edgeV_; }

    // The pixel's share of the draw, 0 .. kFull, at source position (u, v) (32.32).
    int coverage(int64_t u, int64_t v) const {
        return (edge(u, w_, edgeU_) * edge(v, h_, edgeV_) + 128) >> 8;
    }

    // True when the coverage is kFull all along the line from (u0, v0) to (u1, v1).
    bool deepInside(int64_t u0, int64_t v0, int64_t u1, int64_t v1) const {
        auto within = [](int64_t a, int64_t b, int64_t deep, int n) {
            return std::min(a, b) >= deep && std::max(a, b) <= (int64_t(n) << 32) - deep;
        };
        return within(u0, u1, deepU_, w_) && within(v0, v1, deepV_, h_);
    }

    // The colour at (u, v), its alpha scaled by the coverage.
    Rgba sample(int64_t u, int64_t v) const {
        int x, wu, y, wv;
        pair(u, w_, blendU_, x, wu);
        pair(v, h_, blendV_, y, wv);
        const int x1 = std::min(x + 1, w_ - 1), y1 = std::min(y + 1, h_ - 1);
        const Rgba* row0 = texels_ + size_t(y) * size_t(w_);
        const Rgba* row1 = texels_ + size_t(y1) * size_t(w_);
        const Rgba t00 = row0[x], t10 = row0[x1], t01 = row1[x], t11 = row1[x1];
        if ((t00.a | t10.a | t01.a | t11.a) == 0) return Rgba{0, 0, 0, 0};  // nothing there
        Rgba t = mix(mix(t00, t10, wu), mix(t01, t11, wu), wv);
        t.a = uint8_t((t.a * coverage(u, v) + 128) >> 8);
        return t;
    }

    // (a * (kFull - w) + b * w + 128) / kFull, rounded down.
    static int lerp(int a, int b, int w) { return (a * (kFull - w) + b * w + 128) >> 8; }

    // The weight the colours mix by: a clear texel lends its neighbour no colour of its own.
    static int colourWeight(int alphaA, int alphaB, int w) {
        if (w == 0 || w == kFull) return w;
        return alphaB == 0 ? 0 : alphaA == 0 ? kFull : w;
    }

    static Rgba mix(Rgba a, Rgba b, int w) {
        int c = colourWeight(a.a, b.a, w);
        return Rgba{uint8_t(lerp(a.r, b.r, c)), uint8_t(lerp(a.g, b.g, c)), uint8_t(lerp(a.b, b.b, c)),
                    uint8_t(lerp(a.a, b.a, w))};
    }

    // 0 .. kFull, kFull / 2 at x = 0, truncated.
    static int ramp(float x) { return int(std::min(std::max(x + 128.0f, 0.0f), 256.0f)); }

    // The first texel of the two a position mixes, and the weight of the second. Texels past either
    // end repeat the end texel (weight 0 or kFull), so the pair always lies inside the image.
    static void pair(int64_t pos, int n, float blend, int& first, int& w) {
        const int64_t t = pos - kOne / 2;  // from texel centres
        const int i = int(t >> 32);
        w = ramp(float(std::bit_cast<int32_t>(uint32_t(t) ^ 0x80000000u)) * blend);
        first = std::clamp(i, 0, std::max(n - 2, 0));
        if (i < 0) w = 0;
        if (i > n - 2) w = kFull;
    }

    // Coverage along one axis: the distance from the nearer end, through a ramp.
    static int edge(int64_t pos, int n, float slope) {
        const float texels = float(int32_t(pos >> 32)) + float(int32_t(uint32_t(pos) >> 8)) * 0x1p-24f;
        return ramp(std::min(texels, float(n) - texels) * slope);
    }

private:
    static constexpr double kThinnest = 1.0 / 4096;  // texels; keeps the slopes finite
    static constexpr double kDeeper = 1.0 / 1024;    // texels

    const Rgba* texels_;
    int w_, h_;
    float blendU_, blendV_, edgeU_, edgeV_;
    double reachU_, reachV_;
    int64_t deepU_, deepV_;
};

}  // namespace qv::render
