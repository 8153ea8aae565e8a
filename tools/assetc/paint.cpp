/*
 * Blends colours into images whose channels are not premultiplied by alpha. paintShape turns a
 * geometric test into a coverage per pixel and leaves the clipping and blending to paintPixel; mix
 * computes a colour without touching an image.
 */
#include "paint.hpp"

#include <algorithm>
#include <cmath>

namespace assetc {

void paintPixel(qv::Image& img, int x, int y, qv::Rgba c, double coverage) {
    if (x < 0 || y < 0 || x >= img.w || y >= img.h || coverage <= 0) return;
    qv::Rgba& d = img.at(x, y);
    // Erasing scales the alpha and keeps the colour channels: half coverage takes alpha 200 to
    // 100.
    if (c.a == 0) {
        d.a = uint8_t(std::lround(d.a * (1 - std::min(coverage, 1.0))));
        return;
    }
    // Source-over blending. Dividing by oa undoes the alpha weighting, and oa is above zero
    // because c.a and coverage are. White at coverage 0.5 over opaque black gives grey 128 with
    // alpha 255.
    double sa = c.a / 255.0 * std::min(coverage, 1.0), da = d.a / 255.0;
    double oa = sa + da * (1 - sa);
    auto channel = [&](uint8_t s, uint8_t dst) {
        return uint8_t(std::lround((s * sa + dst * da * (1 - sa)) / oa));
    };
    d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), uint8_t(std::lround(oa * 255))};
}

void paintShape(qv::Image& img, qv::Rgba c, bool soft, const std::function<bool(double, double)>& inside) {
    constexpr int kSamples = 4;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            if (!soft) {
                if (inside(x + 0.5, y + 0.5)) paintPixel(img, x, y, c);
                continue;
            }
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    hits += inside(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples);
            paintPixel(img, x, y, c, double(hits) / (kSamples * kSamples));
        }
}

// Weights each colour by its alpha, so opaque red halfway to clear stays 255 red with alpha 128.
// When neither side contributes any alpha there is nothing to divide by, and a default colour is
// returned.
qv::Rgba mix(qv::Rgba a, qv::Rgba b, double t) {
    double aa = a.a / 255.0 * (1 - t), ba = b.a / 255.0 * t, oa = aa + ba;
    if (oa <= 0) return {};
    auto channel = [&](uint8_t ca, uint8_t cb) { return uint8_t(std::lround((ca * aa + cb * ba) / oa)); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), uint8_t(std::lround(oa * 255))};
}

}  // namespace assetc
