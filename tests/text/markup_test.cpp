// Cutting tags out of a page, and what each tag reads as.
#include <gtest/gtest.h>

#include <ostream>

#include "core/globals.hpp"
#include "runtime/format.hpp"
#include "text/markup.hpp"

namespace quorvane {
namespace {

// Two tables of cases check text box markup in the order a page goes through it. CutTags takes the
// bracketed tags out of a page and leaves the shown text, the tags and one position for each tag;
// ReadMarkup then turns a single tag, brackets included, into a kind and its parameter. Each row
// is one test with no game or window behind it, so a new tag or spelling needs only a new row.
struct CutCase {
    std::string page;
    std::string shown;
    std::vector<std::string> tags;
    std::vector<int> positions;
    friend void PrintTo(const CutCase& c, std::ostream* os) { *os << '"' << c.page << '"'; }
};

class CutTagsTable : public ::testing::TestWithParam<CutCase> {};

// The page is converted to UTF-32 first, so a position counts characters and not bytes. CutTags
// edits that copy in place, which is why the shown text is read back from the same variable.
TEST_P(CutTagsTable, RecordsEachTagAtTheCharacterThatFollowedIt) {
    const CutCase& c = GetParam();
    std::u32string page = qv::utf8ToU32(c.page);
    // Both lists start with a leftover entry, so the comparisons below fail if CutTags appends to
    // what it is given instead of replacing it.
    std::vector<std::string> tags{"[stale]"};
    std::vector<int> positions{9};
    CutTags(page, tags, positions);
    EXPECT_EQ(qv::u32ToUtf8(page), c.shown);
    EXPECT_EQ(tags, c.tags);
    EXPECT_EQ(positions, c.positions);
}

// Positions count from 1 in the text without tags: in "abc[w:30]def" three characters come before
// the tag, so it is recorded at 4, the place of the d. A lone "]" is ordinary text and counts,
// which puts [n] at 4 in "a]b[n]c". A tag runs from its first "[" to the next "]", so "[[n]" is a
// single tag.
INSTANTIATE_TEST_SUITE_P(
    Markup, CutTagsTable,
    ::testing::Values(CutCase{"Hello World", "Hello World", {}, {}}, CutCase{"[s]ab", "ab", {"[s]"}, {1}},
                      CutCase{"abc[w:30]def", "abcdef", {"[w:30]"}, {4}},
                      // consecutive tags share one position and keep their order
                      CutCase{"a[color:red][Shake:100]b", "ab", {"[color:red]", "[Shake:100]"}, {2, 2}},
                      // after the last character: position length + 1
                      CutCase{"ab[w:120][next] ", "ab ", {"[w:120]", "[next]"}, {3, 3}},
                      CutCase{"ab[w:120][next]", "ab", {"[w:120]", "[next]"}, {3, 3}},
                      // an unclosed bracket takes the rest of the page
                      CutCase{"ab[color:red cd", "ab", {"[color:red cd"}, {3}},
                      CutCase{"a]b[n]c", "a]bc", {"[n]"}, {4}},
                      // Chinese characters count one each
                      CutCase{"[s]模型[n][w:30]你", "模型你", {"[s]", "[n]", "[w:30]"}, {1, 3, 3}},
                      CutCase{"[[n]x", "x", {"[[n]"}, {1}}));

// Fields a row leaves out stay at zero or empty and are still compared, so a row also states which
// parameters its tag must not set.
struct ReadCase {
    std::string tag;
    Markup::Kind kind;
    double number = 0;
    // Red is in the lowest byte: orange, 0x40A0FF, is red 255, green 160, blue 64.
    qv::Color color = 0;
    std::string text;
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.tag; }
};

class ReadMarkupTable : public ::testing::TestWithParam<ReadCase> {};

// Exact comparison of the doubles works because the parameters in the table, 2.5 included, have
// exact binary values. A refused tag must also come back with number, colour and text unset, so
// "[Shake:1x]" may not leave a 1 behind.
TEST_P(ReadMarkupTable, ReadsKindAndParameter) {
    const ReadCase& c = GetParam();
    Markup m = ReadMarkup(c.tag);
    EXPECT_EQ(m.kind, c.kind) << c.tag;
    EXPECT_EQ(m.number, c.number) << c.tag;
    EXPECT_EQ(m.color, c.color) << c.tag;
    EXPECT_EQ(m.text, c.text) << c.tag;
}

// Letter case matters: "[s]" is a star and "[S]" nothing. A minus sign is accepted for Xoffset but
// refused for a wait. "[s" stands for the unclosed tags that CutTags can hand over, which must
// read as None. Font names become numeric ids in the number field.
INSTANTIATE_TEST_SUITE_P(
    Markup, ReadMarkupTable,
    ::testing::Values(
        ReadCase{"[s]", Markup::Star}, ReadCase{"[n]", Markup::NewLine}, ReadCase{"[next]", Markup::Next},
        ReadCase{"[noskip]", Markup::NoSkip}, ReadCase{"[nosound]", Markup::NoSound},
        ReadCase{"[cansound]", Markup::CanSound}, ReadCase{"[CanMercy]", Markup::CanMercy},
        ReadCase{"[BattleIndex]", Markup::BattleIndex},
        ReadCase{"[color:white]", Markup::Color, 0, Colors::White},
        ReadCase{"[color:black]", Markup::Color, 0, Colors::Black},
        ReadCase{"[color:red]", Markup::Color, 0, 0x0000FF},
        ReadCase{"[color:blue]", Markup::Color, 0, 0xFF0000},
        ReadCase{"[color:green]", Markup::Color, 0, 0x008000},
        ReadCase{"[color:aqua]", Markup::Color, 0, 0xFFFF00},
        ReadCase{"[color:orange]", Markup::Color, 0, 0x40A0FF},
        ReadCase{"[color:purple]", Markup::Color, 0, 0x800080},
        ReadCase{"[color:yellow]", Markup::Color, 0, 0x00FFFF}, ReadCase{"[color:pink]", Markup::None},
        ReadCase{"[w:30]", Markup::Wait, 30},
        // any tag whose first letter is a lower-case w is a wait
        ReadCase{"[wait:12]", Markup::Wait, 12}, ReadCase{"[W:12]", Markup::None},
        ReadCase{"[speed:2]", Markup::Speed, 2}, ReadCase{"[Xoffset:-7]", Markup::Xoffset, -7},
        ReadCase{"[HeadNum:3]", Markup::HeadNum, 3}, ReadCase{"[BodyNum:1]", Markup::BodyNum, 1},
        ReadCase{"[Shake:100]", Markup::Shake, 100}, ReadCase{"[Float:2.5]", Markup::Float, 2.5},
        ReadCase{"[Font:Font_Dialogue]", Markup::Font, 8}, ReadCase{"[Font:Font_Miss]", Markup::Font, 4},
        ReadCase{"[Font:Font_Text]", Markup::Font, 3}, ReadCase{"[Font:Font_OWMenu2]", Markup::Font, 2},
        ReadCase{"[Font:Font_Drune]", Markup::Font, 7}, ReadCase{"[Font:Font_UI]", Markup::Font, 10},
        ReadCase{"[Font:Font_Enemy]", Markup::Font, 6},
        ReadCase{"[Font:Font_EnemyDialogue]", Markup::Font, 9}, ReadCase{"[Font:Font_Plain]", Markup::None},
        ReadCase{"[Room:Map_Hall]", Markup::Room, 0, 0, "Map_Hall"},
        // the parameter runs to the tag's last character, colons included
        ReadCase{"[Room:a:b]", Markup::Room, 0, 0, "a:b"},
        // content errors and unknown tags do nothing
        ReadCase{"[w:soon]", Markup::None}, ReadCase{"[w:-3]", Markup::None},
        ReadCase{"[speed:]", Markup::None}, ReadCase{"[Shake:1x]", Markup::None},
        ReadCase{"[speed:inf]", Markup::None}, ReadCase{"[unknown]", Markup::None},
        ReadCase{"[]", Markup::None}, ReadCase{"[s", Markup::None}, ReadCase{"[S]", Markup::None}));

}  // namespace
}  // namespace quorvane
