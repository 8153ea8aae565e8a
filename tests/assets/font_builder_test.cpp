// The font builder: which characters it bakes, that every glyph is crisp, and its refusals.
#include <gtest/gtest.h>

#include "asset_test_util.hpp"
#include "runtime/assets.hpp"

namespace {

using namespace qvtest;

const fs::path kFixtures = fs::path(QV_FIXTURE_DIR) / "assets";

// Takes the folder with the font table, the folder to write to and the folder whose texts say
// which characters are needed. The result is handed back unjudged, because some tests want the run
// to fail.
RunResult bakeFonts(const fs::path& fontDir, const fs::path& out, const fs::path& texts) {
    return runAssetc("fonts " + quoted(fontDir) + " " + quoted(out) + " " + quoted(texts));
}

// The fonts are baked and loaded once for the whole suite. The tests share the folder and the
// store and only read from them, so their order does not matter; a test that changed either would
// break that.
class BakedFixtureFonts : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new ScratchDir;
        RunResult r = bakeFonts(kFixtures / "fonts", dir_->path(), kFixtures / "texts");
        ASSERT_EQ(r.exitCode, 0) << r.output;
        // This has to come after the bake: it copies the real fonts folder only where none exists
        // yet. Run first, it would bring in the real fonts, and the test that Font_Text is absent
        // would fail.
        completeFromBaked(dir_->path());
        store_ = new qv::AssetStore;
        std::string error;
        ASSERT_TRUE(store_->load(dir_->path().string(), error)) << error;
    }
    // If the setup stopped at a failed bake, store_ is still null, which delete accepts.
    static void TearDownTestSuite() {
        delete store_;
        delete dir_;
    }
    // Throws for an unknown name because ASSERT_ macros cannot be used in a function that returns
    // a value; gtest reports the exception as a failure of the running test.
    static const qv::Font& font(const std::string& name) {
        const qv::Font* f = store_->font(name);
        if (!f) throw std::runtime_error(name + " was not baked");
        return *f;
    }

    static ScratchDir* dir_;
    static qv::AssetStore* store_;
};
ScratchDir* BakedFixtureFonts::dir_ = nullptr;
qv::AssetStore* BakedFixtureFonts::store_ = nullptr;

TEST_F(BakedFixtureFonts, BakesExactlyTheFolderOfTheTable) {
    // Addresses are compared, so the lookup by number and the lookup by name must lead to the same
    // font object.
    EXPECT_EQ(store_->font(qv::FontId{5}), &font("Font_Pixel"));
    EXPECT_EQ(store_->font(qv::FontId{6}), &font("Font_Spleen")) << "the unnumbered font follows the highest";
    EXPECT_EQ(store_->font("Font_Text"), nullptr)
        << "no font of the real table is left in the fixture's folder";
}

TEST_F(BakedFixtureFonts, CharactersComeFromLiteralsAndTheExtraList) {
    struct Case {
        char32_t c;
        bool baked;
        const char* why;
    };
    // The last row guards the scan of the sources: the ' in a number such as 1'000 must not be
    // taken for the start of a character literal, or the comment after it could be read as text.
    const Case cases[] = {
        {U'A', true, "printable ASCII"},  {U'~', true, "printable ASCII"},
        {U'你', true, "string literal"},  {U'世', true, "\\u escape in a literal"},
        {U'界', true, "raw string"},      {U'…', true, "character literal"},
        {U'空', true, "extra_chars.txt"}, {U'注', false, "line comment"},
        {U'释', false, "block comment"},  {U'否', false, "comment after a digit separator"},
    };
    for (const char* name : {"Font_Pixel", "Font_Spleen"})
        for (const Case& c : cases)
            EXPECT_EQ(font(name).glyph(c.c) != nullptr, c.baked) << name << ": " << c.why;
}

TEST_F(BakedFixtureFonts, EveryGlyphIsCrisp) {
    for (const char* name : {"Font_Pixel", "Font_Spleen"})
        for (char32_t c : {U'a', U'8', U'你', U'…'}) {
            // Collects the alpha values of the glyph. One smoothed edge pixel of alpha 128 would
            // make the set {0, 128, 255}, and a blank or solid glyph would leave one value; both
            // fail. The glyph is used without a null check, so the characters listed here must be
            // ones known to be baked.
            std::set<int> seen;
            for (const qv::Rgba& p : font(name).glyph(c)->bitmap.px) seen.insert(p.a);
            EXPECT_EQ(seen, (std::set<int>{0, 255})) << name << ": glyph " << uint32_t(c);
        }
}

TEST_F(BakedFixtureFonts, MetricsOfTheTwoFaces) {
    struct Case {
        const char* font;
        int lineHeight, advanceA;
    };
    for (const Case& c : {Case{"Font_Pixel", 16, 8}, Case{"Font_Spleen", 17, 8}}) {
        const qv::Font& f = font(c.font);
        EXPECT_EQ(f.lineHeight, c.lineHeight) << c.font;
        const qv::Glyph& a = *f.glyph(U'A');
        EXPECT_EQ(a.advance, c.advanceA) << c.font;
        EXPECT_GE(a.offsetY, 0) << c.font;
        // offsetY counts down from the top of the line: a bitmap 10 px high at offset 4 ends at
        // 14, inside the 16 px box.
        EXPECT_LE(a.offsetY + a.bitmap.h, 16) << c.font << ": a capital sits inside the em box";
        // Chinese is unifont's in both; in the spleen font it comes from the fallback, whose em box
        // is set on the line's top like spleen's own, not on spleen's baseline.
        const qv::Glyph& ni = *f.glyph(U'你');
        EXPECT_EQ(ni.advance, 16) << c.font;
        EXPECT_GE(ni.offsetY, 0) << c.font;
        EXPECT_LE(ni.offsetY + ni.bitmap.h, 16) << c.font;
        // A lower bound on the height, so a fallback glyph drawn too small fails although it fits
        // the box.
        EXPECT_GE(ni.bitmap.h, 14) << c.font;
    }
}

struct BrokenTable {
    const char* what;
    const char* table;
    const char* message;
};
// Test names show the case, not its bytes.
inline void PrintTo(const BrokenTable& c, std::ostream* os) {
    *os << c.what;
}

// The messages are fragments searched for in the output. A repeated number is reported at its
// second use, hence fonts.txt:2, while a table with no entries has no line to blame and gets no
// line number.
const BrokenTable kBrokenTables[] = {
    {"too few columns", "Font_A 1 opentype/unifont/unifont.otf 16\n", "fonts.txt:1: expected: NAME NUMBER"},
    {"old look column",
     "Font_A 1 opentype/unifont/unifont.otf 16 pixel opentype/unifont/unifont.otf 16 pixel\n",
     "fonts.txt:1: expected: NAME NUMBER"},
    {"number twice",
     "Font_A 1 opentype/unifont/unifont.otf 16 opentype/unifont/unifont.otf 16\n"
     "Font_B 1 opentype/unifont/unifont.otf 16 opentype/unifont/unifont.otf 16\n",
     "fonts.txt:2: font number 1 is used twice"},
    {"name without prefix", "Text 1 opentype/unifont/unifont.otf 16 opentype/unifont/unifont.otf 16\n",
     "fonts.txt:1: font names begin with Font_"},
    {"missing face", "Font_A 1 nowhere/none.ttf 16 opentype/unifont/unifont.otf 16\n",
     "fonts.txt:1: face nowhere/none.ttf not found"},
    {"size out of range", "Font_A 1 opentype/unifont/unifont.otf 0 opentype/unifont/unifont.otf 16\n",
     "fonts.txt:1: font size must be 4..128"},
    {"pixel face off its grid", "Font_A 1 opentype/unifont/unifont.otf 24 opentype/unifont/unifont.otf 16\n",
     "fonts.txt:1: opentype/unifont/unifont.otf at 24 px draws U+0021"},
    {"empty table", "// nothing\n", "fonts.txt: lists no font"},
};

class BrokenFontTable : public ::testing::TestWithParam<BrokenTable> {};

TEST_P(BrokenFontTable, FailsWithOneLineNamingTheTable) {
    ScratchDir fonts, out, texts;
    writeFile(fonts / "fonts.txt", GetParam().table);
    // The list of extra characters is present but empty, so that the table is left as the thing to
    // complain about.
    writeFile(fonts / "extra_chars.txt", "");
    RunResult r = bakeFonts(fonts.path(), out.path(), texts.path());
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find(GetParam().message), std::string::npos) << r.output;
    // The first newline must also be the last character. Empty output would pass here, since npos
    // equals 0 - 1 in size_t, but the message check above has already failed it.
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << "exactly one line: " << r.output;
}

// gtest allows only letters, digits and underscores in these names, so "number twice" becomes
// number_twice. Names must also be unique, so two rows may not share the same text in what.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenFontTable, ::testing::ValuesIn(kBrokenTables), [](const auto& param) {
    std::string name = param.param.what;
    for (char& ch : name)
        if (!std::isalnum(uint8_t(ch))) ch = '_';
    return name;
});

TEST(FontBuilderRejects, CharacterNoFaceHasNamesCharacterFontAndSource) {
    ScratchDir out, texts;
    writeFile(texts / "odd.cpp", "const char* k = \"\xF4\x8F\xBF\xBD\";\n");  // U+10FFFD, private use
    RunResult r = bakeFonts(kFixtures / "fonts", out.path(), texts.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("Font_Pixel: no glyph for U+10FFFD"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("odd.cpp:1"), std::string::npos) << r.output;
}

TEST(FontBuilderRejects, MalformedUtf8InTheTexts) {
    ScratchDir out, texts;
    writeFile(texts / "bad.cpp", "\n\nconst char* k = \"\xC3\";\n");
    RunResult r = bakeFonts(kFixtures / "fonts", out.path(), texts.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("bad.cpp:3: malformed UTF-8"), std::string::npos) << r.output;
}

}  // namespace
