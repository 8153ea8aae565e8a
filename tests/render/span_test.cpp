// Runs of pixels blended four at a time give exactly what the one-pixel rule gives.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "runtime/render/span.hpp"

namespace qv::render {
namespace {

// Checks a run blender byte for byte against Blender, the one-pixel rule.
// expectEveryModeAndPaintMatchesThePixelRule goes through a grid of paints and blend modes and
// hands each pair to expectSpanMatchesPixelRule. That makes random pixels, blends them one at a
// time for the wanted result, then puts the same input through span, walked and, when the source
// is a single colour, uniform. One generator passes through all the calls, so the pixels a case
// gets depend on the cases before it.
template <template <BlendMode> class Runs, BlendMode M>
void expectSpanMatchesPixelRule(const Paint& p, std::mt19937& rng, bool uniform) {
    std::uniform_int_distribution<int> byte(0, 255);
    auto any = [&] {
        return Rgba{uint8_t(byte(rng)), uint8_t(byte(rng)), uint8_t(byte(rng)), uint8_t(byte(rng))};
    };
    // Lengths 1 and 3 stay below a group of four, 4 fills one exactly, and 7 and 257 leave
    // remainders of 3 and 1 pixels.
    for (size_t n : {size_t(1), size_t(3), size_t(4), size_t(7), size_t(64), size_t(257)}) {
        std::vector<Rgba> src(n), dst(n);
        for (Rgba& s : src) s = any();
        for (Rgba& d : dst) d = any();
        // the corners of the range, where rounding and clamping go wrong first
        for (size_t i = 0; i < n && i < 4; ++i) src[i].a = uint8_t(i == 0 ? 0 : i == 1 ? 255 : src[i].a);
        for (size_t i = 4; i < n && i < 8; ++i) dst[i].a = uint8_t(i == 4 ? 0 : 255);
        // a whole group of clear texels, which the runs may skip
        for (size_t i = 8; i < n && i < 16; ++i) src[i].a = 0;
        // The middle texel gives the colour, so short runs still meet the corners: n = 1 takes
        // src[0] with alpha 0, n = 3 takes src[1] with alpha 255.
        if (uniform) std::fill(src.begin(), src.end(), src[n / 2]);
        std::vector<Rgba> want = dst;
        const Blender<M> pixelRule{p};
        for (size_t i = 0; i < n; ++i) pixelRule(want[i], src[i]);
        std::vector<Rgba> spanned = dst, walked = dst, same = dst;
        const Runs<M> runs(p);
        runs.span(spanned.data(), src.data(), n);
        // A step of 1 << 32 is one texel per pixel with 32 fraction bits, so pixel i reads src[i]
        // and the same wanted pixels apply.
        runs.walked(walked.data(), n, TexelWalk{src.data(), int64_t(n), 0, 0, int64_t(1) << 32, 0});
        if (uniform) runs.uniform(same.data(), src[0], n);
        SCOPED_TRACE(::testing::Message()
                     << "mode " << int(M) << ", " << n << " pixels, alpha " << p.alpha << ", tint " << p.tintR
                     << "," << p.tintG << "," << p.tintB << ", ref " << p.alphaRef << ", writes "
                     << p.writeRgb << p.writeAlpha << ", opaque " << p.opaqueSource);
        for (size_t i = 0; i < n; ++i) {
            ASSERT_EQ(spanned[i], want[i]) << "run from memory, pixel " << i;
            ASSERT_EQ(walked[i], want[i]) << "walked run, pixel " << i;
            if (uniform) {
                ASSERT_EQ(same[i], want[i]) << "uniform run, pixel " << i;
            }
        }
    }
}

template <template <BlendMode> class Runs>
void expectEveryModeAndPaintMatchesThePixelRule() {
    std::mt19937 rng(7);
    for (int alpha : {0, 1, 128, 254, 255})
        for (int ref : {-1, 0, 200})
            for (int writes = 0; writes < 4; ++writes)
                for (bool opaque : {false, true})
                    for (bool tinted : {false, true})
                        for (bool uniform : {false, true}) {
                            Paint p;
                            p.alpha = alpha;
                            p.alphaRef = ref;
                            // Bit 0 lets colour through and bit 1 alpha, so 0 to 3 cover neither,
                            // either and both.
                            p.writeRgb = writes & 1;
                            p.writeAlpha = writes & 2;
                            p.opaqueSource = opaque;
                            if (tinted) p.tintR = 255, p.tintG = 37, p.tintB = 0;
                            expectSpanMatchesPixelRule<Runs, BlendMode::Off>(p, rng, uniform);
                            expectSpanMatchesPixelRule<Runs, BlendMode::Normal>(p, rng, uniform);
                            expectSpanMatchesPixelRule<Runs, BlendMode::Additive>(p, rng, uniform);
                            expectSpanMatchesPixelRule<Runs, BlendMode::DestAlpha>(p, rng, uniform);
                        }
}

#if QV_HAS_LANES
TEST(BlendSpan, Sse2MatchesThePixelRuleInEveryModeAndPaint) {
    expectEveryModeAndPaintMatchesThePixelRule<sse2::RunBlender>();
}

TEST(BlendSpan, Avx2MatchesThePixelRuleInEveryModeAndPaint) {
    // Being compiled in does not mean the processor can run it; without the skip the test could
    // die on an illegal instruction.
    if (!hasAvx2()) GTEST_SKIP() << "this processor has no AVX2";
    expectEveryModeAndPaintMatchesThePixelRule<avx2::RunBlender>();
}
#else
TEST(BlendSpan, RunsMatchThePixelRuleInEveryModeAndPaint) {
    expectEveryModeAndPaintMatchesThePixelRule<scalar::RunBlender>();
}
#endif

}  // namespace
}  // namespace qv::render
