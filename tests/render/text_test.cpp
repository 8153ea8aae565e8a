// Text measured and drawn per glyph, Latin and Chinese, several lines.
#include <gtest/gtest.h>

#include "helpers.hpp"
#include "runtime/renderer.hpp"

namespace qv {
namespace {

// Checks text layout in two steps: first the measured width and height of strings, then the pixels
// that drawText paints. Everything uses the small font from testFont, whose solid glyph boxes make
// each expected position a matter of adding pen, offset and line height.
constexpr Rgba kBlack{0, 0, 0, 255};

Glyph glyph(int w, int h, int offsetX, int offsetY, int advance, uint8_t coverage = 255) {
    Glyph g;
    // White with the coverage in alpha, so the text colour comes through unchanged and coverage
    // only sets how strongly it blends.
    g.bitmap = Image(w, h, Rgba{255, 255, 255, coverage});
    g.offsetX = offsetX;
    g.offsetY = offsetY;
    g.advance = advance;
    return g;
}

// Advances differ from bitmap widths (A is 3 wide but advances 5), so mixing up the two shows in
// both measuring and drawing. Z is left out on purpose by the tests that use it as a missing
// glyph.
Font testFont() {
    Font f;
    f.name = "Font_Test";
    f.lineHeight = 10;
    f.glyphs[U'A'] = glyph(3, 5, 1, 2, 5);
    f.glyphs[U'B'] = glyph(2, 4, 0, 1, 4);
    f.glyphs[U'中'] = glyph(8, 8, 0, 1, 9, 128);
    f.glyphs[U' '] = glyph(0, 0, 0, 0, 3);
    return f;
}

struct MeasureCase {
    std::u32string text;
    int width, height;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MeasureCase.
inline void PrintTo(const MeasureCase& c, std::ostream* os) {
    *os << c.text.size() << " chars to " << c.width << "x" << c.height;
}

class TextMeasure : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(TextMeasure, WidestLineAndLineCount) {
    Font f = testFont();
    EXPECT_EQ(Renderer::textWidth(f, GetParam().text), GetParam().width);
    EXPECT_EQ(Renderer::textHeight(f, GetParam().text), GetParam().height);
}

// Width is the largest sum of advances on a line: "A\nABA" gives max(5, 5 + 4 + 5) = 14. Height is
// 10 for each line, counting empty ones, so "A\n\n" gives 30.
INSTANTIATE_TEST_SUITE_P(Renderer, TextMeasure,
                         ::testing::Values(MeasureCase{U"", 0, 10}, MeasureCase{U"A", 5, 10},
                                           MeasureCase{U"A B", 12, 10}, MeasureCase{U"AB\nA", 9, 20},
                                           MeasureCase{U"A\nABA", 14, 20}, MeasureCase{U"中A", 14, 10},
                                           MeasureCase{U"A\n\n", 5, 30}, MeasureCase{U"Z", 0, 10}));

TEST(TextDraw, GlyphsSitAtPenPlusOffsetOnTheirLine) {
    AssetStore store;
    Renderer r(store);
    Font f = testFont();
    r.beginFrame();
    r.drawText(f, 50, 60, std::u32string(U"AB\nZ中"), makeColor(255, 0, 0));
    test::PixelSet want = test::rectPixels(51, 62, 53, 66);  // A: offset (1, 2)
    want.merge(test::rectPixels(55, 61, 56, 64));            // B: pen 5, offset (0, 1)
    want.merge(test::rectPixels(50, 71, 57, 78));            // 中 on line two; Z is missing, takes no room
    EXPECT_EQ(test::paintedPixels(r.frame(), kBlack), want);
    EXPECT_EQ(r.frame().at(51, 62), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(r.frame().at(50, 71), (Rgba{128, 0, 0, 255})) << "coverage is the glyph's alpha";
}

TEST(TextDraw, Utf8MatchesCodePoints) {
    AssetStore store;
    Font f = testFont();
    Renderer a(store), b(store);
    a.beginFrame();
    b.beginFrame();
    a.drawText(f, 10, 10, std::u32string(U"A中\nB"));
    // The three escaped bytes are 中 in UTF-8. A hex escape takes in every hex digit after it, so a
    // B placed straight after \xAD would become part of it.
    b.drawText(f, 10, 10, std::string("A\xE4\xB8\xAD\nB"));
    EXPECT_TRUE(a.frame().px == b.frame().px);
    b.drawText(f, 10, 100,
               std::string("\xE4\xB8 \xFF\xC3"));  // cut and stray bytes: no crash, space still advances
    // The broken bytes must paint nothing, so b still holds just the text it shared with a.
    EXPECT_EQ(test::paintedPixels(b.frame(), kBlack), test::paintedPixels(a.frame(), kBlack));
}

TEST(TextDraw, ScaledAndTurnedGolden) {
    AssetStore store;
    Font f = testFont();
    Renderer r(store);
    r.beginFrame();
    r.drawText(f, 4, 60, std::u32string(U"AB\n中A"), makeColor(255, 255, 0), 0.9, 2, 1.5, 90);
    EXPECT_TRUE(test::matchesGolden(test::crop(r.frame(), 0, 0, 40, 64), "text_turned"));
}

}  // namespace
}  // namespace qv
