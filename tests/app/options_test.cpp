/*
 * Exercises the command line at two levels. parseOptions fills an Options from the arguments or
 * gives a one-line reason, and run() turns the outcome into output and an exit code. Good command
 * lines go through parsed(), while bad ones go to both functions, so message and exit code are
 * checked on the same case. run() is called here only with command lines that should end in a
 * usage error or the help text.
 */
#include "app/options.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/app.hpp"

namespace quorvane::app {
namespace {

using Args = std::vector<std::string>;

Options parsed(const Args& args) {
    Options o;
    std::string error;
    EXPECT_TRUE(parseOptions(args, o, error)) << error;
    return o;
}

TEST(Options, ReadsEveryOptionOfTheTable) {
    // 18446744073709551615 is 2^64 - 1, the largest 64-bit seed. --dump takes its value after an
    // equals sign where the others take the next argument, so both forms are covered.
    Options o = parsed({"--headless",
                        "--frames",
                        "120",
                        "--seed",
                        "18446744073709551615",
                        "--input",
                        "in.txt",
                        "--record",
                        "rec.txt",
                        "--shot",
                        "5:a.png",
                        "--shot",
                        "7:dir/b:c.png",
                        "--dump=9:d.json",
                        "--wave",
                        "0",
                        "--practice",
                        "p2",
                        "--room",
                        "Room_Battle",
                        "--mute",
                        "--scale",
                        "3",
                        "--fullscreen",
                        "--render",
                        "--save-dir",
                        "/tmp/s",
                        "--reduced-flashes",
                        "--reduced-shake",
                        "--colour-aid",
                        "--smooth-view"});
    EXPECT_TRUE(o.headless && o.mute && o.fullscreen && o.render);
    EXPECT_TRUE(o.aids.reducedFlashes && o.aids.reducedShake && o.aids.colourAid && o.aids.smoothView);
    EXPECT_FALSE(o.help);
    EXPECT_EQ(o.frames, 120);
    ASSERT_TRUE(o.seed);
    EXPECT_EQ(*o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.inputPath, "in.txt");
    EXPECT_EQ(o.recordPath, "rec.txt");
    // A repeated --shot adds to the list in order instead of replacing the first.
    ASSERT_EQ(o.shots.size(), 2u);
    EXPECT_EQ(o.shots[1].frame, 7);
    EXPECT_EQ(o.shots[1].path, "dir/b:c.png");  // only the first colon splits
    ASSERT_EQ(o.dumps.size(), 1u);
    EXPECT_EQ(o.dumps[0].frame, 9);
    EXPECT_EQ(o.launch.wave, 0);
    EXPECT_EQ(o.launch.practice, "p2");
    EXPECT_EQ(o.launch.room, "Room_Battle");
    EXPECT_EQ(o.scale, 3);
    EXPECT_EQ(o.launch.saveDir, "/tmp/s");
    EXPECT_FALSE(o.watch);

    // --replay fills the same inputPath as --input and also sets watch. The two together are
    // refused in the table of bad cases.
    Options w = parsed({"--replay=kept.replay"});
    EXPECT_TRUE(w.watch);
    EXPECT_EQ(w.inputPath, "kept.replay");
}

// Zero marks frames and scale as not given, since --frames 0 and --scale 0 are refused. For wave,
// 0 is a valid choice, so -1 marks it instead.
TEST(Options, DefaultsLeaveTheChoicesOpen) {
    Options o = parsed({});
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.frames, 0);
    EXPECT_FALSE(o.seed);
    EXPECT_EQ(o.launch.wave, -1);
    EXPECT_EQ(o.scale, 0);
    EXPECT_FALSE(o.aids.reducedFlashes || o.aids.reducedShake || o.aids.colourAid ||
                 o.aids.smoothView);  // drawn as written
}

TEST(Options, EachAidTurnsOnAlone) {
    const std::pair<const char*, bool qv::DrawingAids::*> aids[] = {
        {"--reduced-flashes", &qv::DrawingAids::reducedFlashes},
        {"--reduced-shake", &qv::DrawingAids::reducedShake},
        {"--colour-aid", &qv::DrawingAids::colourAid},
        {"--smooth-view", &qv::DrawingAids::smoothView},
    };
    // Sixteen parses: each option alone is held against every member, and only the pair from the
    // same row may be true. --reduced-shake, say, must set reducedShake and leave the other three
    // off.
    for (auto [name, on] : aids)
        for (auto [other, member] : aids)
            EXPECT_EQ(parsed({name}).aids.*member, member == on) << name << " " << other;
}

// args is a whole command line because some faults need two options together, such as a dump at
// frame 11 of a 10-frame run.
struct BadCase {
    Args args;
    const char* mentions;  // the reason names the offending option or value
};
// Test names show the command line, not the bytes of the case.
void PrintTo(const BadCase& c, std::ostream* os) {
    // The brackets keep an empty argument visible: --room with an empty value prints as
    // [--room][].
    for (const auto& a : c.args) *os << "[" << a << "]";
}

class BadOptions : public testing::TestWithParam<BadCase> {};

TEST_P(BadOptions, FailWithOneLineAndExitCode2) {
    Options o;
    std::string error;
    EXPECT_FALSE(parseOptions(GetParam().args, o, error));
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
    // The reason itself carries no newline, while run() must print exactly one line on stderr.
    EXPECT_EQ(error.find('\n'), std::string::npos);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(GetParam().args), kExitUsage);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

// 18446744073709551616 is 2^64, one more than a seed can hold, and must be refused, not wrapped to
// 0.
INSTANTIATE_TEST_SUITE_P(
    Table, BadOptions,
    testing::Values(BadCase{{"--bogus"}, "--bogus"}, BadCase{{"--headless", "extra"}, "extra"},
                    BadCase{{"--frames"}, "--frames"}, BadCase{{"--frames", "0"}, "'0'"},
                    BadCase{{"--frames", "12x"}, "12x"}, BadCase{{"--frames", "-3"}, "-3"},
                    BadCase{{"--seed", "-1"}, "--seed"},
                    BadCase{{"--seed", "18446744073709551616"}, "--seed"}, BadCase{{"--shot", "5"}, "--shot"},
                    BadCase{{"--shot", "0:a.png"}, "0:a.png"}, BadCase{{"--shot", "5:"}, "--shot"},
                    BadCase{{"--dump", "x:a.json"}, "--dump"}, BadCase{{"--scale", "0"}, "--scale"},
                    BadCase{{"--scale", "9"}, "--scale"}, BadCase{{"--wave", "-2"}, "--wave"},
                    BadCase{{"--room", ""}, "--room"},
                    BadCase{{"--frames", "10", "--dump", "11:a.json"}, "a.json"},
                    BadCase{{"--mute=yes"}, "--mute"}, BadCase{{"--replay"}, "--replay"},
                    BadCase{{"--replay", "a.replay", "--input", "b.txt"}, "give one of them"}));

// The help text goes to stdout, and --help wins over the valid --frames 3 after it.
TEST(Options, HelpExitsZeroWithoutRunning) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(run({"--help", "--frames", "3"}), kExitOk);
    std::string out = testing::internal::GetCapturedStdout();
    for (const char* opt :
         {"--headless", "--frames", "--seed", "--input", "--record", "--shot", "--dump", "--wave",
          "--practice", "--room", "--mute", "--scale", "--fullscreen", "--save-dir", "--render"})
        EXPECT_NE(out.find(opt), std::string::npos) << opt;
}

}  // namespace
}  // namespace quorvane::app
