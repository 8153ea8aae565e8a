// The drawing walk: layout, colours, fades and the two character effects, read off the finished frame.
#include <algorithm>

#include "runtime/format.hpp"

#include "text_box_fixture.hpp"

namespace quorvane::testing {
namespace {

constexpr qv::Rgba kRed{255, 0, 0, 255};

struct Drawing : TextBoxFixture {
    // Bounds of the pixels of exactly this colour in the band of rows of a box at y.
    Ink InkIn(qv::Rgba colour, double y) {
        Ink ink;
        for (int py = int(y) - 4; py < int(y) + 60; ++py)
            for (int px = 0; px < 640; ++px) {
                if (!(Frame().at(px, py) == colour)) continue;
                ink.x0 = std::min(ink.x0, px), ink.y0 = std::min(ink.y0, py);
                ink.x1 = std::max(ink.x1, px), ink.y1 = std::max(ink.y1, py);
            }
        return ink;
    }
    // Columns from a glyph's pen position to its first inked column.
    static int InkStart(char32_t c) {
        const qv::Glyph* g = FontById(Font_Dialogue)->glyph(c);
        for (int x = 0; x < g->bitmap.w; ++x)
            for (int y = 0; y < g->bitmap.h; ++y)
                if (g->bitmap.at(x, y).a) return g->offsetX + x;
        return 0;
    }
    // Shows a page completely and lets it fade in.
    TextCreater* Shown(const Pages& pages, double y = kBoxY) {
        TextCreater* box = CreateText(kBoxX, y, 200, pages, Font_Dialogue, Snd_Voice, 5);
        Press(qv::Key::X);
        Steps(7);
        return box;
    }
};

struct LayoutCase {
    std::string page;   // the character to find follows a [color:red]
    std::string alone;  // that character by itself
    int dx, dy;         // where it stands, against where it stands alone
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << '"' << c.page << '"'; }
};

class Layout : public Drawing, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Layout, CharacterStandsWhereThePenPutsIt) {
    // The numbers below are for the pixel face: 8 pixels for Latin, 16 for Chinese, 16 a line.
    ASSERT_EQ(Width(U"a"), 8);
    ASSERT_EQ(Width(U"!"), 8);
    ASSERT_EQ(Width(U"模"), 16);
    ASSERT_EQ(FontById(Font_Dialogue)->lineHeight, 16);
    Shown({GetParam().page});
    Shown({"[color:red]" + GetParam().alone}, 300);
    Ink moved = InkIn(kRed, kBoxY), alone = InkIn(kRed, 300);
    ASSERT_FALSE(moved.empty());
    ASSERT_FALSE(alone.empty());
    // alone, a character's cell starts at the box's x (after the 5 pixels of a "!")
    const std::u32string c = qv::utf8ToU32(GetParam().alone);
    EXPECT_EQ(alone.x0, kBoxX + (c == U"!" ? 5 : 0) + InkStart(c[0]));
    EXPECT_EQ(moved.x0 - alone.x0, GetParam().dx);
    EXPECT_EQ(moved.y0 - (alone.y0 - 200), GetParam().dy);
}

INSTANTIATE_TEST_SUITE_P(
    TextBox, Layout,
    ::testing::Values(LayoutCase{"[s][color:red]a", "a", 22, 0},  // the asterisk takes 22 pixels
                                                                  // "!" keeps 5 pixels on either side
                      LayoutCase{"a![color:red]b", "b", 8 + 5 + 8 + 5, 0},
                      LayoutCase{"!![color:red]a", "a", 2 * (5 + 8 + 5), 0},
                      LayoutCase{"ab[n][color:red]c", "c", 0, 16 + 2},
                      LayoutCase{"ab[n]cd[n][color:red]e", "e", 0, 2 * (16 + 2)},
                      LayoutCase{"[Xoffset:30][color:red]a", "a", 30, 0},
                      LayoutCase{"ab[Xoffset:-4][color:red]c", "c", 16 - 4, 0},
                      // mixed widths never overlap
                      LayoutCase{"模型[color:red]a", "a", 32, 0}, LayoutCase{"a[color:red]模", "模", 8, 0},
                      LayoutCase{"[color:red]!", "!", 0, 0}));

TEST_F(Drawing, OpeningAsteriskIsWhiteAndOpaqueWhileTheTextFadesIn) {
    Box({"[s][color:red]a"});
    Steps(1);
    Ink star = InkIn({255, 255, 255, 255}, kBoxY);
    ASSERT_FALSE(star.empty());
    EXPECT_LT(star.x1, kBoxX + 22);
    EXPECT_TRUE(InkIn(kRed, kBoxY).empty());  // the letter is at 0.15 still
    EXPECT_FALSE(InkIn({38, 0, 0, 255}, kBoxY).empty());
}

TEST_F(Drawing, CharactersFadeInOverSevenFramesUpToAlpha) {
    TextCreater* box = Box({"[color:red]a"});
    Steps(6);
    EXPECT_TRUE(InkIn(kRed, kBoxY).empty());
    Steps(1);
    EXPECT_FALSE(InkIn(kRed, kBoxY).empty());
    box->Alpha = 0.5;
    Steps(1);
    EXPECT_TRUE(InkIn(kRed, kBoxY).empty());
    EXPECT_FALSE(InkIn({128, 0, 0, 255}, kBoxY).empty());
}

TEST_F(Drawing, ColourTagColoursTheRestOfThePageEveryFrameAndLeavesTheBaseColour) {
    TextCreater* box = Shown({"ab [color:yellow]cd"});
    const int x = int(kBoxX);
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(ColoursOf({x, 90, x + 16, 130}), (std::set<std::tuple<int, int, int>>{{255, 255, 255}}));
        EXPECT_EQ(ColoursOf({x + 24, 90, x + 40, 130}), (std::set<std::tuple<int, int, int>>{{255, 255, 0}}));
        EXPECT_EQ(box->Color, Colors::White);
        Steps(1);
    }
}

TEST_F(Drawing, FontTagActsFromItsPositionAndLeavesTheBaseFont) {
    TextCreater* box = Shown({"a[Font:Font_Miss]a"});
    const int x = int(kBoxX);
    Ink small = InkOf({x, 90, x + 8, 160}), big = InkOf({x + 8, 90, x + 60, 160});
    EXPECT_GT(big.y1 - big.y0, 1.5 * (small.y1 - small.y0));
    EXPECT_EQ(box->Font, 8);
}

TEST_F(Drawing, ShakeTagTogglesTheJitterForTheCharactersAfterIt) {
    Shown({"[Shake:100]a[Shake:100]b"});
    const int x = int(kBoxX);
    std::set<Ink> first, second;
    for (int frame = 0; frame < 30; ++frame) {
        Steps(1);
        first.insert(InkOf({x - 3, 90, x + 8, 130}));
        second.insert(InkOf({x + 8, 90, x + 19, 130}));
    }
    EXPECT_GT(first.size(), 1u);
    EXPECT_EQ(second.size(), 1u);
    // a range of 100 hundredths: up to one pixel either way
    auto spread = [&](auto field) {
        auto [lo, hi] = std::minmax_element(first.begin(), first.end(),
                                            [&](const Ink& p, const Ink& q) { return field(p) < field(q); });
        return field(*hi) - field(*lo);
    };
    EXPECT_LE(spread([](const Ink& i) { return i.x0; }), 2);
    EXPECT_LE(spread([](const Ink& i) { return i.y0; }), 2);
}

TEST_F(Drawing, FloatTagRocksTheCharactersSlowlyWithinItsRange) {
    Shown({"[Float:3]a"});
    Shown({"a"}, 300);
    const int x = int(kBoxX);
    const int rest = InkOf({x, 290, x + 8, 330}).y0 - 200;
    std::set<int> tops;
    for (int frame = 0; frame < 120; ++frame) {
        Steps(1);
        const int top = InkOf({x, 90, x + 8, 130}).y0;
        EXPECT_LE(std::abs(top - rest), 3);
        tops.insert(top);
    }
    EXPECT_GE(tops.size(), 5u);
}

}  // namespace
}  // namespace quorvane::testing
