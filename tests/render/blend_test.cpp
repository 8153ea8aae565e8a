// Per-pixel arithmetic of the blend modes, write masks and the alpha test.
#include <gtest/gtest.h>

#include <random>

#include "helpers.hpp"
#include "runtime/render/blend.hpp"
#include "runtime/renderer.hpp"

namespace qv {
namespace {

// Checks the arithmetic of drawing, first through the renderer and then on the pixel rule alone.
// Each BlendCase fills the frame with a target colour, draws one texel over one pixel and gives
// the bytes that must result. A separate test checks that beginFrame undoes every render setting.
// The last part takes paint settings for which changesNothing is true and runs the blender on
// random pixels, to show that leaving such draws out cannot alter the picture.
struct BlendCase {
    const char* name;
    BlendMode mode;
    Rgba target;  // what the pixel holds before the draw
    Rgba texel;
    Color tint;
    double alpha;
    Rgba expected;
    // These come last and have defaults, so a row can stop after expected. A row that sets the
    // alpha test has to spell out both masks first.
    bool writeRgb = true, writeAlpha = true;
    int alphaTest = -1;  // reference, -1: off
};
// Test names show the case, not its bytes.
inline void PrintTo(const BlendCase& c, std::ostream* os) {
    *os << c.name;
}

// Each row of the table below runs as a test of its own, so one failing mode does not hide the
// others.
class BlendModes : public ::testing::TestWithParam<BlendCase> {};

TEST_P(BlendModes, OnePixel) {
    const BlendCase& c = GetParam();
    AssetStore store;
    Renderer r(store);
    r.beginFrame();
    // Clearing the whole frame is how the target gets its bytes. The alpha goes in as a fraction
    // and must come back as the same byte.
    r.clear(makeColor(c.target.r, c.target.g, c.target.b), c.target.a / 255.0);
    r.setBlend(c.mode);
    r.setColorWrite(c.writeRgb, c.writeAlpha);
    // The -1 of a row without an alpha test turns the test off, so the reference then has no
    // effect; 0 is a real reference that drops alpha 0.
    r.setAlphaTest(c.alphaTest >= 0, c.alphaTest);
    r.drawSprite(test::solidSprite(1, 1, c.texel), 0, 10, 10, 1, 1, 0, c.tint, c.alpha);
    Rgba got = r.frame().at(10, 10);
    EXPECT_EQ(got, c.expected) << int(got.r) << "," << int(got.g) << "," << int(got.b) << "," << int(got.a);
    // The neighbour still holds the cleared target, which proves both that the clear kept its
    // bytes and that the draw stayed within one pixel.
    EXPECT_EQ(r.frame().at(11, 10), c.target) << "only the covered pixel changes";
}

constexpr Rgba kBlue{0, 0, 255, 255}, kRed{255, 0, 0, 255}, kWhite{255, 255, 255, 255};

// Some rows worked out: a draw alpha of 0.5 becomes 128 of 255, so red over blue gives 128 red and
// 127 blue. DestAlpha weighs by the target's alpha instead: 51 of 255 is a fifth, which gives 51
// red and 204 blue, and the draw alpha plays no part. The alpha test keeps only what is above the
// reference, after the draw alpha is applied: with reference 128, 129 stays and 128 goes, and so
// does 255 drawn at 0.5.
INSTANTIATE_TEST_SUITE_P(
    Renderer, BlendModes,
    ::testing::Values(
        BlendCase{"NormalHalf", BlendMode::Normal, kBlue, kRed, 0xFFFFFF, 0.5, {128, 0, 127, 255}},
        BlendCase{"NormalOverTransparentKeepsCoverageInAlpha",
                  BlendMode::Normal,
                  {0, 0, 0, 0},
                  {200, 100, 50, 255},
                  0xFFFFFF,
                  0.5,
                  {100, 50, 25, 128}},
        BlendCase{"NormalTexelAlphaTimesDrawAlpha",
                  BlendMode::Normal,
                  {0, 0, 0, 0},
                  {255, 255, 255, 102},
                  0xFFFFFF,
                  0.5,
                  {51, 51, 51, 51}},
        BlendCase{
            "NormalTinted", BlendMode::Normal, kBlue, kWhite, makeColor(255, 128, 0), 1, {255, 128, 0, 255}},
        BlendCase{"AdditiveSaturates",
                  BlendMode::Additive,
                  {100, 100, 100, 255},
                  {100, 200, 50, 255},
                  0xFFFFFF,
                  1,
                  {200, 255, 150, 255}},
        BlendCase{"AdditiveHalf",
                  BlendMode::Additive,
                  {10, 10, 10, 0},
                  {100, 200, 50, 255},
                  0xFFFFFF,
                  0.5,
                  {60, 110, 35, 128}},
        BlendCase{"DestAlphaOpaqueTargetTakesSource", BlendMode::DestAlpha, kBlue, kRed, 0xFFFFFF, 1, kRed},
        BlendCase{"DestAlphaIgnoresDrawAlpha", BlendMode::DestAlpha, kBlue, kRed, 0xFFFFFF, 0.5, kRed},
        BlendCase{"DestAlphaTransparentTargetUnchanged",
                  BlendMode::DestAlpha,
                  {0, 0, 255, 0},
                  kRed,
                  0xFFFFFF,
                  1,
                  {0, 0, 255, 0}},
        BlendCase{"DestAlphaPartialKeepsTargetAlpha",
                  BlendMode::DestAlpha,
                  {0, 0, 255, 51},
                  kRed,
                  0xFFFFFF,
                  1,
                  {51, 0, 204, 51}},
        BlendCase{
            "OffWritesSourceAsIs", BlendMode::Off, kBlue, {10, 20, 30, 40}, 0xFFFFFF, 1, {10, 20, 30, 40}},
        BlendCase{"OffScalesAlphaByDrawAlpha",
                  BlendMode::Off,
                  kBlue,
                  {10, 20, 30, 40},
                  0xFFFFFF,
                  0.5,
                  {10, 20, 30, 20}},
        BlendCase{"AlphaOnlyWrite",
                  BlendMode::Off,
                  kBlue,
                  {10, 20, 30, 40},
                  0xFFFFFF,
                  1,
                  {0, 0, 255, 40},
                  false,
                  true},
        BlendCase{"ColourOnlyWrite",
                  BlendMode::Normal,
                  {0, 0, 255, 100},
                  kRed,
                  0xFFFFFF,
                  1,
                  {255, 0, 0, 100},
                  true,
                  false},
        BlendCase{"AlphaTestDropsTransparent",
                  BlendMode::Off,
                  kBlue,
                  {10, 20, 30, 0},
                  0xFFFFFF,
                  1,
                  kBlue,
                  true,
                  true,
                  0},
        BlendCase{"AlphaTestDropsAtReference",
                  BlendMode::Off,
                  kBlue,
                  {10, 20, 30, 128},
                  0xFFFFFF,
                  1,
                  kBlue,
                  true,
                  true,
                  128},
        BlendCase{"AlphaTestKeepsAboveReference",
                  BlendMode::Off,
                  kBlue,
                  {10, 20, 30, 129},
                  0xFFFFFF,
                  1,
                  {10, 20, 30, 129},
                  true,
                  true,
                  128},
        BlendCase{"AlphaTestSeesDrawAlpha",
                  BlendMode::Off,
                  kBlue,
                  {10, 20, 30, 255},
                  0xFFFFFF,
                  0.5,
                  kBlue,
                  true,
                  true,
                  128}),
    [](const ::testing::TestParamInfo<BlendCase>& i) { return std::string(i.param.name); });

TEST(RendererState, BeginFrameClearsToOpaqueBlackAndResetsState) {
    AssetStore store;
    Renderer r(store);
    // Every setting is moved away from its default, so that one left over from here would show
    // after beginFrame.
    r.setBlend(BlendMode::Off);
    r.setColorWrite(false, true);
    r.setAlphaTest(true, 200);
    r.clear(0xFFFFFF, 0.5);
    r.beginFrame();
    EXPECT_EQ(r.blend(), BlendMode::Normal);
    // No pixel may differ from opaque black, though the frame was just cleared to half-transparent
    // white.
    EXPECT_EQ(test::paintedPixels(r.frame(), Rgba{0, 0, 0, 255}).size(), 0u);
    // One draw tests all the settings at once. Normal blending gives 255 * 100 / 255 = 100 red
    // over black. A leftover Off mode would write 255, a leftover mask would keep red at 0, and a
    // leftover reference of 200 would drop the texel.
    r.drawSprite(test::solidSprite(1, 1, {255, 0, 0, 100}), 0, 3, 3);
    EXPECT_EQ(r.frame().at(3, 3), (Rgba{100, 0, 0, 255})) << "normal blend, all channels, no alpha test";
}

// The draws the renderer skips: for each, the pixel rule leaves any pixel under any texel as it is.
template <BlendMode M>
int changedBySkipped(std::mt19937& rng, int& skipped) {
    // The distribution draws int because the standard does not define it for byte-sized types; the
    // values are narrowed where they are used.
    std::uniform_int_distribution<int> byte(0, 255);
    int changed = 0;
    // Three alphas, three references, four masks and two source flags make 72 paints for each
    // mode. The values include the ends, where a draw is most likely to have no effect.
    for (int alpha : {0, 1, 255})
        for (int ref : {-1, 0, 40})
            for (int writes = 0; writes < 4; ++writes)
                for (bool opaque : {false, true}) {
                    render::Paint p;
                    p.mode = M;
                    p.alpha = alpha;
                    p.alphaRef = ref;
                    // Bit 0 of writes is the colour mask and bit 1 the alpha mask, so 0 writes
                    // nothing and 3 writes all channels.
                    p.writeRgb = writes & 1;
                    p.writeAlpha = writes & 2;
                    // Only the flag changes; the texels below stay random, so a skipped paint has
                    // to hold for any source alpha.
                    p.opaqueSource = opaque;
                    // One channel is tinted, so the rule is not tried with a neutral tint alone.
                    p.tintG = 100;
                    // Paints that may change something are left out, since the claim is only about
                    // those the predicate would skip.
                    if (!render::changesNothing(p)) continue;
                    ++skipped;
                    // The blender is called directly, because a draw through the renderer would be
                    // skipped and prove nothing.
                    render::Blender<M> blend{p};
                    for (int i = 0; i < 200; ++i) {
                        Rgba d{uint8_t(byte(rng)), uint8_t(byte(rng)), uint8_t(byte(rng)),
                               uint8_t(byte(rng))};
                        Rgba s{uint8_t(byte(rng)), uint8_t(byte(rng)), uint8_t(byte(rng)),
                               uint8_t(byte(rng))};
                        // The blender writes in place, so it works on a copy and d stays as the
                        // pixel to compare with.
                        Rgba out = d;
                        blend(out, s);
                        // The comparison adds 1 for each pixel that differs in any channel; the
                        // caller expects a total of 0.
                        changed += !(out == d);
                    }
                }
    return changed;
}

TEST(SkippedDraws, ChangeNoPixelUnderThePixelRule) {
    // A fixed seed repeats the same pixels on each run, so a failure can be reproduced.
    std::mt19937 rng(5);
    // Passed by reference, this adds up the skipped paints over all four modes.
    int skipped = 0;
    EXPECT_EQ(changedBySkipped<BlendMode::Off>(rng, skipped), 0);
    EXPECT_EQ(changedBySkipped<BlendMode::Normal>(rng, skipped), 0);
    EXPECT_EQ(changedBySkipped<BlendMode::Additive>(rng, skipped), 0);
    EXPECT_EQ(changedBySkipped<BlendMode::DestAlpha>(rng, skipped), 0);
    // Without this, a predicate that always answered false would pass, as no paint would reach the
    // blender and every count would be 0.
    EXPECT_GT(skipped, 30);
    // A destination-alpha draw at alpha 0 still paints where the target is opaque.
    render::Paint dest;
    // This mode ignores the draw alpha, so alpha 0 must not count as a reason to skip, as it can
    // in modes that weigh by it.
    dest.mode = BlendMode::DestAlpha;
    dest.alpha = 0;
    EXPECT_FALSE(render::changesNothing(dest));
}

}  // namespace
}  // namespace qv
