/*
 * Exercises the text format of input scripts and replays in both directions. parseInputScript
 * turns text into an InputScript, ScriptPlayer hands its events out frame by frame, and
 * ReplayWriter produces text that must parse back to the same values. Good text goes through
 * parse(), while bad text goes to parseInputScript directly so that its error can be checked.
 */
#include "app/input_script.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace quorvane::app {
namespace {

using qv::InputEvent;
using qv::Key;

// A refusal is recorded with its reason but does not stop the test, because ASSERT macros cannot
// be used in a function that returns a value.
InputScript parse(const std::string& text) {
    std::istringstream in(text);
    InputScript s;
    std::string error;
    EXPECT_TRUE(parseInputScript(in, s, error)) << error;
    return s;
}

TEST(InputScript, ReadsEveryKindOfLineInFrameOrder) {
    InputScript s = parse(
        "# a comment\n"
        "\n"
        "20 z up\n"
        "3 left down\n"
        "3 f4 down\n"
        "5   mouse 12.5  479\n"
        "5 mouse_left down\n"
        "7 k down\n"
        "60 check 00ff00ff00ff00ff\n");
    // Nine lines give six events, since the comment, the blank line and the check add none. The
    // frame 20 line comes first in the text and must end up at index 5.
    ASSERT_EQ(s.events.size(), 6u);
    // sorted by frame, file order kept within a frame
    EXPECT_EQ(s.events[0].frame, 3);
    EXPECT_EQ(s.events[0].event.key, Key::Left);
    EXPECT_TRUE(s.events[0].event.down);
    EXPECT_EQ(s.events[1].event.key, Key::F4);
    EXPECT_EQ(s.events[2].event.kind, InputEvent::Kind::MouseMove);
    EXPECT_DOUBLE_EQ(s.events[2].event.x, 12.5);
    EXPECT_DOUBLE_EQ(s.events[2].event.y, 479);
    EXPECT_EQ(s.events[3].event.kind, InputEvent::Kind::MouseButton);
    EXPECT_EQ(s.events[4].event.key, Key::K);
    EXPECT_EQ(s.events[5].frame, 20);
    EXPECT_FALSE(s.events[5].event.down);
    EXPECT_EQ(s.checks.at(60), 0x00ff00ff00ff00ffull);
    EXPECT_EQ(s.lastFrame(), 60);
    EXPECT_EQ(s.version, 0);
}

// text is a whole script. As a C string it ends at the first NUL, so the case with a NUL byte is
// built as a std::string further down.
struct BadLine {
    const char* text;
    const char* mentions;
};
// Test names show the case, not its bytes.
inline void PrintTo(const BadLine& c, std::ostream* os) {
    *os << c.text;
}

class BadScripts : public testing::TestWithParam<BadLine> {};

TEST_P(BadScripts, NameTheLineAndTheFault) {
    std::istringstream in(GetParam().text);
    InputScript s;
    std::string error;
    EXPECT_FALSE(parseInputScript(in, s, error));
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadScripts,
    testing::Values(
        BadLine{"1 z down\n2 zz down\n", "line 2: unknown key 'zz'"}, BadLine{"x z down\n", "line 1"},
        BadLine{"-1 z down\n", "line 1"}, BadLine{"4 z\n", "'z down'"}, BadLine{"4 z sideways\n", "line 1"},
        BadLine{"4\n", "line 1"}, BadLine{"4 mouse 3\n", "mouse needs"},
        BadLine{"4 mouse 3 y\n", "mouse needs"}, BadLine{"4 mouse_left press\n", "line 1"},
        BadLine{"60 check 12ab\n", "16 hex"}, BadLine{"60 check 00ff00ff00ff00fg\n", "16 hex"},
        BadLine{"0 z down\n", "frame 0"}, BadLine{"0 seed many\n", "frame 0"},
        BadLine{"# quorvane replay 5\n", "version '5'"},
        BadLine{"# quorvane replay 3\n", "record the replay again"}, BadLine{"0 stamp 12ab\n", "frame 0"},
        BadLine{"0 watch -3\n", "frame 0"}, BadLine{"# quorvane replay 1\n", "record the replay again"},
        BadLine{"# quorvane replay 2\n", "record the replay again"},
        BadLine{"5184001 z down\n", "past a day of frames"}, BadLine{"60 end now\n", "only its frame"},
        BadLine{"\xEF\xBB\xBF\xEF\xBB\xBF"
                "1 z down\n",
                "line 1"},
        BadLine{"60 values\n", "packed text"}, BadLine{"60 values ab$d\n", "not base64"},
        BadLine{"60 values aGVsbG8=\n", "do not unpack"}, BadLine{"0 practice p9\n", "unknown practice 'p9'"},
        BadLine{"0 practice p2:7\n", "line 1: phase 2 has no movement '7'"},
        BadLine{"0 debug off\n", "frame 0"}));

TEST(InputScript, ABadLineIsQuotedShortAndEscaped) {
    const std::string lines[] = {
        std::string("1 z\x01\x7f\x1b[2J\xff", 10) + std::string(1, '\0') +
            " down\n",                                // control bytes and NUL
        "1 " + std::string(200000, 'q') + " down\n",  // a long key name
        "1 z " + std::string(2 << 20, 'd') + "\n",    // past the line limit
    };
    for (const std::string& text : lines) {
        std::istringstream in(text);
        InputScript s;
        std::string error;
        EXPECT_FALSE(parseInputScript(in, s, error));
        EXPECT_LT(error.size(), 300u) << error.substr(0, 300);
        // The result is the same whether char is signed or not: byte 0xff is -1 or 255 and fails
        // either way. A newline fails too, so the error stays on one line.
        EXPECT_TRUE(std::all_of(error.begin(), error.end(), [](char c) { return c >= 0x20 && c < 0x7f; }))
            << error;
        EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    }
    std::istringstream in(lines[0]);
    InputScript s;
    std::string error;
    parseInputScript(in, s, error);
    // Five bytes, 01, 7f, 1b, ff and 00, each turn into \x and two lowercase digits, while the
    // printable [2J stays as it is.
    EXPECT_NE(error.find("'1 z\\x01\\x7f\\x1b[2J\\xff\\x00 down'"), std::string::npos) << error;
}

TEST(InputScript, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    InputScript s = parse("\xEF\xBB\xBF# quorvane replay 4\n0 seed 4\n3 z down\n90 end\n");
    // The header says 4, so raising kReplayVersion means changing the header text here and in the
    // debug check of the writer's test.
    EXPECT_EQ(s.version, kReplayVersion);
    ASSERT_TRUE(s.seed);
    EXPECT_EQ(*s.seed, 4u);
    EXPECT_EQ(s.end, 90);
    EXPECT_EQ(s.lastFrame(), 90);
    EXPECT_EQ(parse("\xEF\xBB\xBF"
                    "3 z down\n")
                  .events.size(),
              1u);
}

TEST(InputScript, PlayerHandsOutEachFrameOnce) {
    InputScript s = parse("2 z down\n2 x down\n4 z up\n");
    ScriptPlayer player(s);
    std::vector<std::pair<long, Key>> seen;
    // Frames are asked for in rising order, and 1, 3 and 5 have no events. Only the key is kept,
    // so the release at frame 4 shows as Z.
    for (long f = 1; f <= 5; ++f) player.play(f, [&](const InputEvent& e) { seen.push_back({f, e.key}); });
    std::vector<std::pair<long, Key>> want = {{2, Key::Z}, {2, Key::X}, {4, Key::Z}};
    EXPECT_EQ(seen, want);
}

TEST(Replay, WhatTheWriterWritesReadsBackTheSame) {
    LaunchOptions launch;
    launch.wave = 1;
    launch.room = "Room_Battle";
    launch.practice = "p2:3";
    launch.debug = true;
    std::ostringstream out;
    ReplayWriter w(out, 0xfedcba9876543210ull, 987654321987654321ull, launch);
    w.event(1, InputEvent::keyEvent(Key::Enter, true));
    w.event(3, InputEvent::mouseMove(0.1 + 0.2, 1.0 / 3));  // no rounding may creep in
    w.event(3, InputEvent::mouseButton(false));
    // Values are text. One holds escaped quotes and spaces, and the brackets are entries of their
    // own, so packing must not split or merge entries.
    StateValues state = {{"globals", {"60", "\"Room_Battle\""}, {}},
                         {"Obj_Sprite", {"100001", "\"a \\\"quoted\\\" text\"", "[", "-4", "]"}, {}}};
    w.checkpoint(60, 0x0123456789abcdefull, state);
    // The same state again: frame 120 must read back in full although nothing changed since frame
    // 60.
    w.checkpoint(120, 1, state);
    w.end(130);

    InputScript s = parse(out.str());
    EXPECT_EQ(s.version, kReplayVersion);
    ASSERT_TRUE(s.seed);
    EXPECT_EQ(*s.seed, 987654321987654321ull);
    ASSERT_TRUE(s.stamp);
    EXPECT_EQ(*s.stamp, 0xfedcba9876543210ull);
    EXPECT_EQ(s.watch, 0);
    EXPECT_EQ(s.launch.wave, 1);
    EXPECT_EQ(s.launch.room, "Room_Battle");
    EXPECT_EQ(s.launch.practice, "p2:3");
    EXPECT_TRUE(s.launch.debug);
    EXPECT_FALSE(parse("# quorvane replay 4\n0 practice p2\n").launch.debug) << "off unless the line says on";
    ASSERT_EQ(s.events.size(), 3u);
    EXPECT_EQ(s.events[0].event.key, Key::Enter);
    EXPECT_EQ(s.events[1].event.x, 0.1 + 0.2);
    EXPECT_EQ(s.events[1].event.y, 1.0 / 3);
    EXPECT_EQ(s.events[2].event.kind, InputEvent::Kind::MouseButton);
    EXPECT_FALSE(s.events[2].event.down);
    EXPECT_EQ(s.checks.at(60), 0x0123456789abcdefull);
    EXPECT_EQ(s.end, 130);
    EXPECT_FALSE(s.cut());
    EXPECT_EQ(s.lastFrame(), 130);
    for (long f : {60, 120}) {
        ASSERT_EQ(s.values.count(f), 1u);
        const StateValues& back = s.values.at(f);
        ASSERT_EQ(back.size(), 2u);
        for (size_t i = 0; i < back.size(); ++i) {
            EXPECT_EQ(back[i].label, state[i].label);
            EXPECT_EQ(back[i].values, state[i].values);
        }
    }
}

TEST(Replay, EveryKeyNameRoundTrips) {
    std::ostringstream out;
    ReplayWriter w(out, 1, 1, {});
    // Frame 0 takes no key events, so key k goes to frame k + 1. With one event a frame in rising
    // order, the index of an event equals its key.
    for (int k = 0; k < int(Key::Count); ++k) w.event(k + 1, InputEvent::keyEvent(Key(k), k % 2 == 0));
    InputScript s = parse(out.str());
    ASSERT_EQ(s.events.size(), size_t(Key::Count));
    for (int k = 0; k < int(Key::Count); ++k) EXPECT_EQ(s.events[k].event.key, Key(k)) << qv::keyName(Key(k));
}

}  // namespace
}  // namespace quorvane::app
