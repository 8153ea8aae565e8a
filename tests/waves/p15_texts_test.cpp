// Every page of phase 1.5 fits its box, measured with the real font the way the box lays it out:
// the asterisk takes 22 pixels, "!" 5 more on either side, [n] starts a line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../core/fixture.hpp"
#include "core/catalogue.hpp"
#include "runtime/format.hpp"
#include "runtime/renderer.hpp"
#include "text/markup.hpp"
#include "waves/p15/p15_texts.hpp"

namespace quorvane {
namespace {

struct Layout {
    double widest = 0;
    int lines = 1;
};

Layout Measure(const std::string& written, const qv::Font& font) {
    std::u32string page = qv::utf8ToU32(written);
    std::vector<std::string> tags;
    std::vector<int> at;
    CutTags(page, tags, at);
    Layout out;
    double pen = 0;
    for (int i = 1; i <= int(page.size()); ++i) {
        for (size_t k = 0; k < tags.size(); ++k) {
            if (at[k] != i) continue;
            const Markup m = ReadMarkup(tags[k]);
            if (m.kind == Markup::Star) pen += 22;
            if (m.kind == Markup::NewLine) {
                pen = 0;
                ++out.lines;
            }
        }
        const char32_t c = page[size_t(i - 1)];
        pen += qv::Renderer::textWidth(font, std::u32string(1, c)) + (c == U'!' ? 10 : 0);
        out.widest = std::max(out.widest, pen);
    }
    return out;
}

struct PageFit : testing::GameFixture {};

TEST_F(PageFit, EveryPageFitsItsBox) {
    struct Box {
        const Pages* pages;
        qv::FontId font;
        double left, right;
        int lines;
    };
    const Box boxes[] = {
        {&p15::kMonologue, Font_Monologue, p15::kMonologueAt.x, p15::kMonologueRight, p15::kMonologueLines},
        {&p15::kBreakingOff, Font_Monologue, p15::kMonologueAt.x, p15::kMonologueRight, p15::kMonologueLines},
        {&p15::kZenkArrives, Font_Monologue, p15::kMonologueAt.x, p15::kMonologueRight, p15::kMonologueLines},
        {&p15::kLastLine, Font_Dialogue, p15::kLastLineAt.x, p15::kLastLineRight, 1},
    };
    for (const Box& box : boxes) {
        const qv::Font* font = FontById(box.font);
        ASSERT_TRUE(font);
        for (const std::string& page : *box.pages) {
            const Layout l = Measure(page, *font);
            EXPECT_GT(l.widest, 22) << page;
            EXPECT_LE(box.left + l.widest, box.right) << page;
            EXPECT_LE(l.lines, box.lines) << page;
        }
    }
}

// The measure itself, on a page whose layout is known: the asterisk, then eight 8-pixel letters
// on the longer line.
TEST_F(PageFit, MeasuresLikeTheBox) {
    const qv::Font* font = FontById(Font_Monologue);
    ASSERT_TRUE(font);
    const Layout l = Measure("[s]ab[w:30]cd[n]efghijkl[next] ", *font);
    EXPECT_EQ(l.lines, 2);
    EXPECT_EQ(l.widest, 8 * 8 + 8);  // the trailing space is a character too
    EXPECT_EQ(Measure("[s]ab!", *font).widest, 22 + 16 + 8 + 10);
}

}  // namespace
}  // namespace quorvane
