#pragma once
// Smooth sampling for draws through a turned or zoomed view ("sharp bilinear"): a pixel whose centre
// lies well inside a source texel takes that texel as it is; only within a blend width of a texel
// edge does it mix the two texels there, and at the source's outer edges the pixel's coverage fades
// the draw out over the same width. The width is half a pixel's footprint in texels, so pixel art stays
// crisp and a turned edge gets half a pixel of ramp instead of a stair step. Per pixel it is integer
// arithmetic only, so every build paints the same pixels.
#include <algorithm>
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
    SmoothSampler(const Image& src, const Affine& inv)
        : texels_(src.px.data()),
          w_(src.w),
          h_(src.h),
          limU_(int64_t(src.w) << 32),
          limV_(int64_t(src.h) << 32) {
        // Texels a blend width spans along each source axis.
        double footU = kWidth * std::hypot(inv.a, inv.b), footV = kWidth * std::hypot(inv.c, inv.d);
        blendU_ = slope(std::min(footU, 1.0));
        blendV_ = slope(std::min(footV, 1.0));
        edgeU_ = slope(footU);
        edgeV_ = slope(footV);
        reachU_ = footU / 2;
        reachV_ = footV / 2;
    }

    // How far (in texels) beyond the source rectangle a pixel centre may still be partly covered.
    double reachU() const { return reachU_; }
    double reachV() const { return reachV_; }

    // The pixel's share of the draw, 0 .. kFull, at source position (u, v) (32.32).
    int coverage(int64_t u, int64_t v) const {
        return (ramp(std::min(u, limU_ - u), edgeU_) * ramp(std::min(v, limV_ - v), edgeV_) + 128) >> 8;
    }

    // The texel colour at (u, v), its alpha scaled by the coverage cover (> 0).
    Rgba sample(int64_t u, int64_t v, int cover) const {
        const int64_t tu = u - kOne / 2, tv = v - kOne / 2;  // from texel centres
        int wu = ramp(fraction(tu), blendU_), wv = ramp(fraction(tv), blendV_);
        int x0 = std::clamp(int(tu >> 32), 0, w_ - 1), y0 = std::clamp(int(tv >> 32), 0, h_ - 1);
        int x1 = std::min(x0 + 1, w_ - 1), y1 = std::min(y0 + 1, h_ - 1);
        if (tu < 0) x1 = x0;  // left of the first texel's centre: only it
        if (tv < 0) y1 = y0;
        if (wu == kFull) x0 = x1;
        if (wv == kFull) y0 = y1;
        if (x0 == x1) wu = 0;
        if (y0 == y1) wv = 0;
        const Rgba* row0 = texels_ + size_t(y0) * size_t(w_);
        Rgba t = row0[x0];
        if (wu) t = mix(t, row0[x1], wu);
        if (wv) {
            const Rgba* row1 = texels_ + size_t(y1) * size_t(w_);
            Rgba below = row1[x0];
            if (wu) below = mix(below, row1[x1], wu);
            t = mix(t, below, wv);
        }
        if (cover < kFull) t.a = uint8_t((t.a * cover + 128) >> 8);
        return t;
    }

private:
    static int lerp(int a, int b, int w) { return a + (((b - a) * w + 128) >> 8); }

    // Two texels mixed by w (0 .. kFull toward b). Colours are weighted by alpha, so a clear texel
    // lends its neighbour no colour of its own.
    static Rgba mix(Rgba a, Rgba b, int w) {
        int alpha = lerp(a.a, b.a, w);
        if (a.a == b.a)
            return Rgba{uint8_t(lerp(a.r, b.r, w)), uint8_t(lerp(a.g, b.g, w)), uint8_t(lerp(a.b, b.b, w)),
                        uint8_t(alpha)};
        const int wa = (kFull - w) * a.a, wb = w * b.a, sum = wa + wb;
        if (sum == 0) return Rgba{0, 0, 0, 0};
        auto channel = [&](int ca, int cb) { return uint8_t((wa * ca + wb * cb + sum / 2) / sum); };
        return Rgba{channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), uint8_t(alpha)};
    }

    // How far a position (measured from texel centres) lies past the edge between two texels (32.32).
    static int64_t fraction(int64_t t) { return (t & (kOne - 1)) - kOne / 2; }

    // A ramp from 0 to kFull, kFull / 2 at offset 0 (32.32 texels), rising kFull per 1 / slope texels.
    static int ramp(int64_t offset, int64_t slope) {
        int64_t fine =
            std::clamp<int64_t>(offset, -(int64_t(1) << 43), int64_t(1) << 43) >> 12;  // 2^-20 texels
        return int(std::clamp<int64_t>(kFull / 2 + ((fine * slope) >> 20), 0, kFull));
    }
    // kFull per width texels, kept finite for the tiniest widths.
    static int64_t slope(double width) { return std::llround(kFull / std::max(width, 1.0 / 4096)); }

    const Rgba* texels_;
    int w_, h_;
    int64_t limU_, limV_;
    int64_t blendU_, blendV_, edgeU_, edgeV_;
    double reachU_, reachV_;
};

}  // namespace qv::render
