// Smooth sampling of turned and zoomed draws: shifts stay pixel for pixel, turned edges ramp
// cleanly without holes, texels stay crisp away from their edges, and the AVX2 lanes follow the rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "helpers.hpp"
#include "runtime/render/raster.hpp"
#include "runtime/render/smooth.hpp"
#include "runtime/render/span.hpp"
#include "runtime/renderer.hpp"

#if QV_HAS_LANES
QV_AVX2_BEGIN
namespace qv::render::avx2 {
#include "runtime/render/smooth_lanes.inc"
}  // namespace qv::render::avx2
QV_AVX2_END
#endif

namespace qv::render {
namespace {

constexpr Rgba kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};
// How far past an edge, in pixels, a blend reaches (and a little for rounding).
constexpr double kReach = SmoothSampler::kWidth / 2 + 0.02;

Image randomImage(int w, int h, std::mt19937& rng) {
    std::uniform_int_distribution<int> byte(0, 255), kind(0, 3);
    Image img(w, h);
    for (Rgba& p : img.px) {
        int k = kind(rng);  // clear and opaque texels most, as sprites have them
        p = Rgba{uint8_t(byte(rng)), uint8_t(byte(rng)), uint8_t(byte(rng)),
                 uint8_t(k == 0   ? 0
                         : k == 1 ? byte(rng)
                                  : 255)};
    }
    return img;
}

// A texel position in the lanes' fixed point: 32 bits of fraction.
int64_t fixed32(double t) {
    return int64_t(std::llround(t * 4294967296.0));
}

Affine turned(double cx, double cy, double degrees, double sx, double sy, const Image& src) {
    return Affine::translate(cx, cy) * Affine::rotate(degrees) * Affine::scale(sx, sy) *
           Affine::translate(-src.w / 2.0, -src.h / 2.0);
}

TEST(SmoothSampling, AShiftIsDrawnPixelForPixelAsWithNearest) {
    std::mt19937 rng(3);
    const Image src = randomImage(23, 17, rng);
    for (auto [dx, dy] : {std::pair{3.0, 4.0}, {3.4, -2.6}, {-0.5, 0.5}, {100.49, 7.51}})
        for (BlendMode mode :
             {BlendMode::Off, BlendMode::Normal, BlendMode::Additive, BlendMode::DestAlpha}) {
            Image nearest = randomImage(64, 40, rng), smooth = nearest;
            Paint p;
            p.mode = mode;
            drawImage(nearest, src, Affine::translate(dx, dy), p);
            drawImage(smooth, src, Affine::translate(dx, dy), p, nullptr, nullptr, Sampling::Smooth);
            EXPECT_EQ(smooth.px, nearest.px) << "shift " << dx << "," << dy << " mode " << int(mode);
        }
}

// The option samples only views that do not map room pixels one to one: quarter turns stay exact.
TEST(SmoothSampling, AViewThatMapsPixelsOneToOneDrawsAsWithoutIt) {
    AssetStore store;
    std::mt19937 rng(5);
    Sprite s;
    s.frames.push_back(randomImage(9, 7, rng));
    for (const View& v :
         {View{}, View{13, -7, 640, 480, 0}, View{0, 0, 640, 480, 90}, View{5, 5, 640, 480, 180}}) {
        auto picture = [&](bool smooth) {
            Renderer r(store);
            r.setSmoothView(smooth);
            r.setView(v);
            r.beginFrame();
            r.drawSprite(s, 0, 300.3, 200.7, 3, 2, 17, 0xFFFFFF, 0.8);  // a turned, scaled sprite itself
            r.drawRect(10.5, 10.5, 60.2, 30.9, 0x00FF00, 0.5);
            return r.frame().px;
        };
        EXPECT_EQ(picture(true), picture(false)) << "view turned " << v.angle;
    }
}

struct TurnedQuad {
    double degrees, sx, sy;
    bool plain;  // one colour (coverage only) or texels (the sampled path)
};

inline void PrintTo(const TurnedQuad& q, std::ostream* os) {
    *os << q.sx << "x" << q.sy << " turned " << q.degrees << (q.plain ? ", one colour" : ", texels");
}

class TurnedSolidQuad : public ::testing::TestWithParam<TurnedQuad> {};

// A white quad on black: fully painted deeper than a blend's reach inside, untouched beyond it
// outside, and across an edge the pixels brighten steadily with depth.
TEST_P(TurnedSolidQuad, FillsWithoutHolesAndRampsSteadilyAcrossItsEdges) {
    const TurnedQuad q = GetParam();
    Image src(q.plain ? 2 : 12, q.plain ? 2 : 8, kWhite);
    const Affine place = turned(160, 120, q.degrees, q.sx / src.w, q.sy / src.h, src);
    Affine inv;
    ASSERT_TRUE(place.inverse(inv));
    Image dst(320, 240, kBlack);
    drawImage(dst, src, place, Paint{}, nullptr, nullptr, Sampling::Smooth);
    struct Edge {
        double depth;
        int value;
    };
    std::vector<Edge> ramp;
    for (int y = 0; y < dst.h; ++y)
        for (int x = 0; x < dst.w; ++x) {
            double u, v;
            inv.apply(x + 0.5, y + 0.5, u, v);
            // Depth inside each pair of edges, in pixels (the map keeps lengths apart from the scale).
            double alongU = std::min(u, src.w - u) * q.sx / src.w,
                   alongV = std::min(v, src.h - v) * q.sy / src.h;
            double depth = std::min(alongU, alongV);
            const Rgba got = dst.at(x, y);
            if (depth > kReach) {
                ASSERT_EQ(got, kWhite) << "hole at " << x << "," << y << ", " << depth << " px inside";
            } else if (depth < -kReach) {
                ASSERT_EQ(got, kBlack) << "paint at " << x << "," << y << ", " << -depth << " px outside";
            } else if (std::max(alongU, alongV) > kReach) {  // near one edge, away from the corners
                ASSERT_TRUE(got.r == got.g && got.g == got.b) << x << "," << y;
                // The share of the pixel the quad covers, over a blend width.
                double share = std::clamp(0.5 + depth / SmoothSampler::kWidth, 0.0, 1.0);
                ASSERT_NEAR(got.r, 255 * share, 12) << x << "," << y << ", " << depth << " px deep";
                ramp.push_back({depth, got.r});
            }
        }
    ASSERT_GT(ramp.size(), 100u);
    std::sort(ramp.begin(), ramp.end(), [](const Edge& a, const Edge& b) { return a.depth < b.depth; });
    EXPECT_LT(ramp.front().value, 96) << "the ramp starts dark";
    EXPECT_GT(ramp.back().value, 160) << "and ends bright";
    for (size_t i = 1; i < ramp.size(); ++i)
        ASSERT_GE(ramp[i].value + 1, ramp[i - 1].value)
            << "darker deeper in: " << ramp[i - 1].depth << " px " << ramp[i - 1].value << ", "
            << ramp[i].depth << " px " << ramp[i].value;
}

INSTANTIATE_TEST_SUITE_P(Turns, TurnedSolidQuad,
                         ::testing::Values(TurnedQuad{1, 120, 70, true}, TurnedQuad{3, 120, 70, true},
                                           TurnedQuad{-3.3, 200, 9, true}, TurnedQuad{30, 90, 90, true},
                                           TurnedQuad{3, 120, 70, false}, TurnedQuad{-17, 64, 33, false},
                                           TurnedQuad{2, 300, 150, false}));

// Pixel art stays crisp: a pixel whose centre lies further than the blend's reach from every texel
// edge shows its texel exactly.
TEST(SmoothSampling, TexelsAreUntouchedAwayFromTheirEdges) {
    std::mt19937 rng(9);
    for (double scale : {1.0, 2.0, 4.5})
        for (double degrees : {2.0, -3.0, 25.0}) {
            Image src(24, 16);
            for (int v = 0; v < src.h; ++v)
                for (int u = 0; u < src.w; ++u) src.at(u, v) = test::distinctTexel(u % 4, v % 3);
            const Affine place = turned(100, 80, degrees, scale, scale, src);
            Affine inv;
            ASSERT_TRUE(place.inverse(inv));
            Image dst(200, 160, kBlack);
            drawImage(dst, src, place, Paint{}, nullptr, nullptr, Sampling::Smooth);
            const double margin = kReach / scale;  // texels
            int checked = 0;
            for (int y = 0; y < dst.h; ++y)
                for (int x = 0; x < dst.w; ++x) {
                    double u, v;
                    inv.apply(x + 0.5, y + 0.5, u, v);
                    double fu = u - std::floor(u), fv = v - std::floor(v);
                    bool clear = std::min(fu, 1 - fu) > margin && std::min(fv, 1 - fv) > margin;
                    if (!clear || u < 0 || v < 0 || u >= src.w || v >= src.h) continue;
                    ++checked;
                    ASSERT_EQ(dst.at(x, y), src.at(int(u), int(v)))
                        << "scale " << scale << " turn " << degrees << " pixel " << x << "," << y;
                }
            EXPECT_GT(checked, 20);
        }
}

#if QV_HAS_LANES
TEST(SmoothLanes, EightPixelsAtOnceFollowTheRule) {
    if (!hasAvx2()) GTEST_SKIP() << "this processor has no AVX2";
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> turn(-180, 180), size(0.2, 6), where(-1.5, 1.5);
    for (auto [w, h] : {std::pair{2, 2}, {3, 7}, {13, 5}, {40, 2}, {28, 1}, {6, 6}}) {
        for (int pattern = 0; pattern < 4; ++pattern) {
            // Texels at random; alike along each row (a gradient down); alike down each column;
            // a clear half, whose colour must not show, beside an opaque one.
            Image src = randomImage(w, h, rng);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (pattern == 3)
                        src.at(x, y) = x < w / 2 ? Rgba{200, 100, 50, 0} : kWhite;
                    else if (pattern)
                        src.at(x, y) = pattern == 1 ? src.at(0, y) : src.at(x, 0);
            for (int trial = 0; trial < 200; ++trial) {
                const Affine place = turned(0, 0, turn(rng), size(rng), size(rng), src);
                Affine inv;
                ASSERT_TRUE(place.inverse(inv));
                const SmoothSampler rule(src, inv);
                const avx2::SmoothLanes lanes(rule);
                const int64_t u = fixed32((0.5 + where(rng)) * w), v = fixed32((0.5 + where(rng)) * h);
                const int64_t du = fixed32(inv.a), dv = fixed32(inv.c);
                Rgba got[8];
                lanes.eight(got, u, v, du, dv);
                for (int k = 0; k < 8; ++k)
                    ASSERT_EQ(got[k], rule.sample(u + k * du, v + k * dv))
                        << w << "x" << h << " pattern " << pattern << " trial " << trial << " pixel " << k;
            }
        }
    }
}

// A walk stepped along a row carries its fractions into whole texels, forwards and backwards.
TEST(SmoothLanes, AWalkSteppedAlongARowFollowsTheRule) {
    if (!hasAvx2()) GTEST_SKIP() << "this processor has no AVX2";
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> turn(-180, 180), size(0.3, 4);
    const Image src = randomImage(37, 23, rng);
    for (int trial = 0; trial < 100; ++trial) {
        const Affine place = turned(0, 0, turn(rng), size(rng), size(rng), src);
        Affine inv;
        ASSERT_TRUE(place.inverse(inv));
        const SmoothSampler rule(src, inv);
        const avx2::SmoothLanes lanes(rule);
        // From the middle, so that a few steps either way stay near the source.
        const int64_t du = fixed32(inv.a), dv = fixed32(inv.c);
        const int64_t u = fixed32(src.w / 2.0) - 12 * du, v = fixed32(src.h / 2.0) - 12 * dv;
        avx2::SmoothLanes::Walk walk{u, v, du, dv};
        for (int step = 0; step < 3; ++step, walk.step()) {
            Rgba got[8];
            lanes.eight(got, walk);
            for (int k = 0; k < 8; ++k) {
                const int64_t at = 8 * step + k;
                ASSERT_EQ(got[k], rule.sample(u + at * du, v + at * dv))
                    << "trial " << trial << " pixel " << at;
            }
        }
    }
}

// Whole rows painted in blocks: a block over texels all alike takes their colour at once, and
// every pixel, in such blocks or not, near the source's edges or deep inside, is what the rule gives.
TEST(SmoothLanes, RowsPaintedInBlocksFollowTheRule) {
    if (!hasAvx2()) GTEST_SKIP() << "this processor has no AVX2";
    std::mt19937 rng(9);
    std::uniform_real_distribution<double> turn(-8, 8), size(0.7, 1.6);
    // Patches of one colour (one of them clear, with a colour of its own) among random texels.
    Image src = randomImage(90, 60, rng);
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x)
            if ((x / 15 + y / 12) % 2 == 0)
                src.at(x, y) = x < 45 ? Rgba{30, 40, 50, 255} : Rgba{90, 10, 200, 0};
    constexpr int kWidth = 96, kRows = 8;
    for (int trial = 0; trial < 60; ++trial) {
        const Affine place = turned(48, 40, turn(rng), size(rng), size(rng), src);
        Affine inv;
        ASSERT_TRUE(place.inverse(inv));
        const SmoothSampler rule(src, inv);
        const avx2::SmoothLanes lanes(rule);
        const int64_t du = fixed32(inv.a), dv = fixed32(inv.c);
        const int top = trial % 40;
        std::vector<Rgba> target(size_t(kWidth) * kRows);
        Rgba* rows[kRows];
        int64_t u[kRows], v[kRows];
        for (int r = 0; r < kRows; ++r) {
            double x, y;
            inv.apply(0.5, top + r + 0.5, x, y);
            rows[r] = target.data() + size_t(r) * kWidth;
            u[r] = fixed32(x);
            v[r] = fixed32(y);
        }
        lanes.band(rows, u, v, kRows, kWidth, du, dv);
        for (int r = 0; r < kRows; ++r)
            for (int k = 0; k < kWidth; ++k)
                ASSERT_EQ(rows[r][k], rule.sample(u[r] + k * du, v[r] + k * dv))
                    << "trial " << trial << " row " << r << " pixel " << k;
    }
}
#endif

}  // namespace
}  // namespace qv::render
