// Input edges, INI files, curves, numbers and the random generator.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "../support/scratch.hpp"
#include "runtime/curve.hpp"
#include "runtime/format.hpp"
#include "runtime/ini.hpp"
#include "runtime/input.hpp"
#include "runtime/random.hpp"

namespace {

// setKey only notes what the keyboard does; sample starts a new frame and works out the edges
// against the one before. A key stays held over further samples until setKey lets it go.
TEST(Input, PressedAndReleasedHoldForExactlyOneFrame) {
    qv::Input in;
    in.setKey(qv::Key::Z, true);
    in.sample();
    EXPECT_TRUE(in.pressed(qv::Key::Z));
    EXPECT_TRUE(in.held(qv::Key::Z));
    in.sample();
    EXPECT_FALSE(in.pressed(qv::Key::Z));
    EXPECT_TRUE(in.held(qv::Key::Z));
    in.setKey(qv::Key::Z, false);
    in.sample();
    EXPECT_TRUE(in.released(qv::Key::Z));
    EXPECT_FALSE(in.held(qv::Key::Z));
    in.sample();
    EXPECT_FALSE(in.released(qv::Key::Z));
}

TEST(Input, ATapBetweenTwoFramesStillCountsAsAPress) {
    qv::Input in;
    in.setKey(qv::Key::X, true);
    // By the time of the sample the key is up again, so comparing its state with the last frame's
    // would miss the tap. The press has to be remembered separately, and for one sample only.
    in.setKey(qv::Key::X, false);
    in.sample();
    EXPECT_TRUE(in.pressed(qv::Key::X));
    EXPECT_FALSE(in.held(qv::Key::X));
    in.sample();
    EXPECT_FALSE(in.pressed(qv::Key::X));
}

TEST(Input, KeyNamesRoundTrip) {
    // Key::Count marks the end of the list and is not a key. A new key without a name of its own
    // fails here.
    for (size_t i = 0; i < size_t(qv::Key::Count); ++i) {
        qv::Key k;
        ASSERT_TRUE(qv::keyFromName(qv::keyName(qv::Key(i)), k));
        EXPECT_EQ(size_t(k), i);
    }
    qv::Key k;
    EXPECT_FALSE(qv::keyFromName("f13", k));
}

struct Ini : testing::Test {
    qvtest::ScratchDir dir;
};

TEST_F(Ini, RoundTripWithDefaultsForMissingKeys) {
    std::string path = (dir / "Save1.ini").string();
    qv::IniFile out;
    ASSERT_TRUE(out.open(path));
    // The blanks at both ends are part of the name and have to survive the file.
    out.writeString("Player", "Name", " 露 mo ");
    out.writeReal("Player", "Lv", 12.5);
    ASSERT_TRUE(out.save());

    // A second IniFile, so the values come from the disk and not from the memory of the one that
    // wrote them.
    qv::IniFile in;
    ASSERT_TRUE(in.open(path));
    EXPECT_EQ(in.readString("Player", "Name", "x"), " 露 mo ");
    EXPECT_DOUBLE_EQ(in.readReal("Player", "Lv", 0), 12.5);
    EXPECT_DOUBLE_EQ(in.readReal("Player", "Exp", 7), 7);
    EXPECT_EQ(in.readString("Other", "Name", "def"), "def");
    // A save leaves no temporary file behind.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(Ini, MalformedValuesAndFilesReadAsDefaults) {
    std::string path = (dir / "bad.ini").string();
    // "5x" must not be read as 5: a number counts only if the whole value is one. The defaults
    // asked for below differ from 5, so a partial read would show.
    qvtest::writeFile(path, "[Player]\nLv=twelve\nHp=5x\n\x01\x02 garbage without equals\n");
    qv::IniFile in;
    in.open(path);
    EXPECT_DOUBLE_EQ(in.readReal("Player", "Lv", 12), 12);
    EXPECT_DOUBLE_EQ(in.readReal("Player", "Hp", 64), 64);

    qv::IniFile missing;
    // A file that doesn't exist is no failure. It opens as an empty one, and reads give their
    // defaults.
    EXPECT_TRUE(missing.open((dir / "none.ini").string()));
    EXPECT_DOUBLE_EQ(missing.readReal("A", "b", 3), 3);
}

TEST(Curve, PassesThroughItsPointsAndHoldsTheEnds) {
    // Pairs of position and value. Before the first point and after the last the curve keeps their
    // values, so -1 gives 0 and 2 gives 1.
    qv::CurveChannel c({{0, 0}, {0.5, -2.5}, {1, 1}});
    EXPECT_DOUBLE_EQ(c.evaluate(0), 0);
    EXPECT_DOUBLE_EQ(c.evaluate(0.5), -2.5);
    EXPECT_DOUBLE_EQ(c.evaluate(1), 1);
    EXPECT_DOUBLE_EQ(c.evaluate(-1), 0);
    EXPECT_DOUBLE_EQ(c.evaluate(2), 1);
    // Smooth, not linear: between 0 and -2.5 the curve overshoots the straight line's midpoint.
    EXPECT_LT(c.evaluate(0.25), -1.25);
}

TEST(Format, WholeNumbersWithoutDecimalsOthersWithTwo) {
    struct Case {
        double v;
        const char* text;
    };
    // Nearly whole counts as whole, so 2.0000001 prints as "2". Negative zero loses its sign, and
    // large numbers are written out without an exponent.
    for (Case c : {Case{64, "64"}, Case{-3, "-3"}, Case{0.5, "0.50"}, Case{19.4, "19.40"}, Case{-0.0, "0"},
                   Case{2.0000001, "2"}, Case{16776960, "16776960"}})
        EXPECT_EQ(qv::formatNumber(c.v), c.text) << c.v;
}

TEST(Format, Utf8RoundTripKeepsChineseAndMarksBrokenBytes) {
    std::string s = "请马上修改我! *";
    EXPECT_EQ(qv::u32ToUtf8(qv::utf8ToU32(s)), s);
    // Six Chinese characters, the exclamation mark, the blank and the star make 9 code points,
    // though the text takes 21 bytes in UTF-8.
    EXPECT_EQ(qv::utf8ToU32(s).size(), 9u);
    // 0xE8 opens a three-byte sequence that never goes on, so it becomes one replacement character
    // and the "a" before it is kept.
    EXPECT_EQ(qv::utf8ToU32("a\xE8"), (std::u32string{U'a', U'\uFFFD'}));
}

TEST(Random, SameSeedSameSequenceAndClosedRange) {
    qv::Random a(7), b(7);
    bool sawLow = false, sawHigh = false;
    // Both ends of the range must turn up. With five possible values, 2000 draws leave practically
    // no chance of missing one, and the fixed seed makes every run the same.
    for (int i = 0; i < 2000; ++i) {
        long v = a.range(-2, 2);
        EXPECT_EQ(v, b.range(-2, 2));
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        sawLow |= v == -2;
        sawHigh |= v == 2;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(a.range(5, 5), 5);
    // Limits given the wrong way round still draw from 1 to 3.
    long swapped = a.range(3, 1);
    EXPECT_TRUE(swapped >= 1 && swapped <= 3);
}

}  // namespace
