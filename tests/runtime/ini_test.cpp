// The save files' INI layer: whatever it writes reads back as written, and what it cannot hold
// is refused rather than written broken.
#include "runtime/ini.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "../support/scratch.hpp"

namespace {

struct IniRoundTrip : testing::Test {
    qvtest::ScratchDir dir;
    // Built from dir, so it has to stay declared after it.
    std::string path = (dir / "Save1.ini").string();
};

TEST_F(IniRoundTrip, EveryTextReadsBackAsWritten) {
    // Texts that could be taken for the file's own syntax: line breaks, sections, quotes,
    // comments, escapes. The backslash in "\\x41" is part of the text, so it must come back as
    // those four characters and not as "A". The one with a NUL is given its length of 12, since it
    // would otherwise end after "a NUL".
    const std::string texts[] = {
        "",
        "  blanks at both ends  ",
        "two\nlines",
        "x\n[Other]\nName=\"stolen\"",
        "a ] in the middle",
        "]",
        "[Player]",
        "back\\slash and \\x41 and \\\\",
        "ends in a backslash\\",
        "tab\tcarriage\rreturn",
        "\"quoted\"",
        "; a comment? # no",
        "key = value",
        "露 mo",
        std::string("a NUL\0inside", 12),
        "\x01\x7f\x1b[2J",
    };
    {
        qv::IniFile out;
        ASSERT_TRUE(out.open(path));
        for (size_t i = 0; i < std::size(texts); ++i)
            EXPECT_TRUE(out.writeString("Texts", "t" + std::to_string(i), texts[i]));
        // The fourth text tries to open this very section and set this key to "stolen". Reading
        // back "kept" shows that it stayed a plain value.
        EXPECT_TRUE(out.writeString("Other", "Name", "kept"));
        ASSERT_TRUE(out.save());
    }
    qv::IniFile in;
    ASSERT_TRUE(in.open(path));
    // The default is "?" and not an empty string, so a lost key can be told from the first text,
    // which is empty.
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(in.readString("Texts", "t" + std::to_string(i), "?"), texts[i]) << i;
    EXPECT_EQ(in.readString("Other", "Name", "?"), "kept") << "no text started a section of its own";
}

TEST_F(IniRoundTrip, EveryFiniteNumberReadsBackExactlyAndTheRestIsRefused) {
    // Values that lose something if written carelessly: 0.1 and 1/3 need up to 17 digits, 5e-324
    // is the smallest double above zero, and 16777217 is the first whole number a float can't
    // hold.
    const double numbers[] = {
        0, -0.0, 0.1, 1.0 / 3, -12.5, 1e308, -1e-300, 5e-324, std::numeric_limits<double>::max(), 16777217};
    const double refused[] = {std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    {
        qv::IniFile out;
        ASSERT_TRUE(out.open(path));
        for (size_t i = 0; i < std::size(numbers); ++i)
            EXPECT_TRUE(out.writeReal("N", "n" + std::to_string(i), numbers[i]));
        for (size_t i = 0; i < std::size(refused); ++i)
            EXPECT_FALSE(out.writeReal("N", "r" + std::to_string(i), refused[i]));
        ASSERT_TRUE(out.save());
    }
    qv::IniFile in;
    ASSERT_TRUE(in.open(path));
    for (size_t i = 0; i < std::size(numbers); ++i) {
        // 99 is not among the numbers, so a value that failed to read can't pass for a good one.
        double back = in.readReal("N", "n" + std::to_string(i), 99);
        EXPECT_EQ(back, numbers[i]) << i;
        // -0.0 == 0 is true, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(back), std::signbit(numbers[i])) << i;
    }
    // A refused write leaves no key behind, so the read falls back to its default.
    for (size_t i = 0; i < std::size(refused); ++i)
        EXPECT_EQ(in.readReal("N", "r" + std::to_string(i), 7), 7) << i;
}

TEST_F(IniRoundTrip, AnInfinityWrittenByHandReadsAsTheDefault) {
    // Written straight to the file because writeReal would refuse these values. C's own number
    // parsing accepts such words, so the reader has to turn them down itself.
    qvtest::writeFile(path, "[N]\na=inf\nb=-infinity\nc=nan\n");
    qv::IniFile in;
    ASSERT_TRUE(in.open(path));
    for (const char* key : {"a", "b", "c"}) EXPECT_EQ(in.readReal("N", key, 3), 3) << key;
}

TEST_F(IniRoundTrip, NamesTheFileCannotHoldAreRefused) {
    qv::IniFile out;
    ASSERT_TRUE(out.open(path));
    // Blanks at the ends, brackets, equals signs and line breaks would make a name read back as
    // something else. The same names are refused for sections and for keys. Blanks inside a name
    // are fine, as "Player 1" shows.
    for (const char* bad : {"", " lead", "trail ", "a]b", "[a", "a=b", "two\nlines"}) {
        EXPECT_FALSE(out.writeString(bad, "k", "v")) << bad;
        EXPECT_FALSE(out.writeString("S", bad, "v")) << bad;
        EXPECT_FALSE(out.writeReal("S", bad, 1)) << bad;
    }
    EXPECT_TRUE(out.writeString("Player 1", "Name two", "v"));
    ASSERT_TRUE(out.save());
    qv::IniFile in;
    ASSERT_TRUE(in.open(path));
    EXPECT_EQ(in.readString("Player 1", "Name two", "?"), "v");
    // Section "S" was only ever used with refused names, so nothing of it may be in the file.
    EXPECT_EQ(in.readString("S", "k", "none"), "none");
}

}  // namespace
