// Every way the command line can go wrong at the edges, run as the real program: one line, and
// its exit code. Nothing runs for ever, reads without end, or reports a failed write as done.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "../assets/asset_test_util.hpp"

namespace {

using namespace qvtest;

struct Case {
    const char* what;
    std::string command;  // $GAME: the game with --mute and its own save folder; $DIR: the scratch folder
    int code;
    const char* says;  // in the one line it prints; nothing printed when null
};

std::string replaced(std::string s, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains the searched
    // words is not replaced again without end.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

TEST(CommandLine, EachEdgeCaseGivesOneLineAndItsExitCode) {
    ScratchDir dir;
    // The mark and the first line are separate literals because a hex escape takes every hex digit
    // after it: written together, the 3 would become part of the last escape.
    writeFile(dir / "bom.input",
              "\xEF\xBB\xBF"
              "3 z down\n4 z up\n");
    writeFile(dir / "comments.input", "# nothing but words\n");
    // A day at 60 frames a second is 24 x 3600 x 60 = 5184000 frames. This line lies well past it,
    // and the 5184001 in the table is one frame past.
    writeFile(dir / "far.input", "6000000 z down\n");
    // 10 MB is over the 1 MB limit for a line but under the 64 MB limit for a script, so it is the
    // line limit that has to stop it.
    writeFile(dir / "long_line.input", "1 z " + std::string(10 << 20, 'd') + "\n");
    // The first literal holds 8 bytes, among them the escape sequence that clears a terminal. The
    // NUL is added as a string of its own, since a plain literal would be cut off there. The
    // message must show these bytes as escapes.
    writeFile(dir / "control.input", std::string("1 z\x01\x1b[2J", 8) + std::string(1, '\0') + " down\n");
    // On Linux /dev/full refuses writes as a full disk does. Short output can sit in a buffer
    // until the file is closed, so the 5-frame replay tests a failure that may show up only at the
    // end, while the 300-frame one has already gone past a check.
    const Case cases[] = {
        {"headless with no last frame", "$GAME --headless", 2, "--headless needs a last frame"},
        {"a script without events names no last frame", "$GAME --headless --input $DIR/comments.input", 2,
         "--headless needs a last frame"},
        {"more than a day of frames", "$GAME --headless --frames 5184001", 2, "'5184001'"},
        {"a shot after a day", "$GAME --headless --shot 5184001:$DIR/a.png", 2, "'5184001:"},
        {"a script line after a day", "$GAME --headless --input $DIR/far.input", 2, "past a day of frames"},
        {"a folder as the script", "$GAME --headless --input $DIR", 2, "is not a file"},
        {"a device as the script", "$GAME --headless --input /dev/zero", 2, "'/dev/zero' is not a file"},
        {"a pipe without end", "cat /dev/zero | $GAME --headless --input /dev/stdin", 2, "larger than 64 MB"},
        {"a 10 MB line", "$GAME --headless --input $DIR/long_line.input", 2, "line 1 is longer than 1 MB"},
        {"control bytes and NUL", "$GAME --headless --input $DIR/control.input", 2,
         "'1 z\\x01\\x1b[2J\\x00 down'"},
        {"a byte-order mark", "$GAME --headless --input $DIR/bom.input", 0, nullptr},
        {"a shot to a full disk", "$GAME --headless --frames 3 --shot 2:/dev/full", 2,
         "cannot write the shot '/dev/full'"},
        {"a shot into no folder", "$GAME --headless --frames 3 --shot 2:$DIR/none/a.png", 2,
         "cannot write the shot"},
        {"a dump to a full disk", "$GAME --headless --frames 3 --dump 2:/dev/full", 2,
         "cannot write the dump '/dev/full'"},
        {"a short replay to a full disk", "$GAME --headless --frames 5 --record /dev/full", 2,
         "cannot write the replay '/dev/full'"},
        {"a replay to a full disk, past a check", "$GAME --headless --frames 300 --record /dev/full", 2,
         "cannot write the replay '/dev/full'"},
        {"a movement phase 2 lacks", "$GAME --headless --frames 1 --practice p2:9", 2,
         "phase 2 has no movement '9'"},
        {"a movement of a phase without any", "$GAME --headless --frames 1 --practice p1:2", 2,
         "practice 'p1' has no movements"},
        {"the help to a full disk", "{ $GAME --help >/dev/full; }", 2, "cannot write the help"},
    };
    setenv("QUORVANE_ASSETS", QV_ASSET_DIR, 1);
    const std::string game = (fs::path(QV_ASSET_DIR) / ".." / "quorvane").lexically_normal().string();
    for (const Case& c : cases) {
        // $GAME goes first because its replacement brings in another $DIR, which the next step
        // fills in. In the other order that one would reach the shell unreplaced.
        std::string command = replaced(c.command, "$GAME", "'" + game + "' --mute --save-dir $DIR");
        command = replaced(command, "$DIR", quoted(dir.path()));
        RunResult r = runCommand(command);
        // Output is cut to 500 characters in the failure messages, so a case that echoes its 10 MB
        // line does not flood the log.
        EXPECT_EQ(r.exitCode, c.code) << c.what << "\n" << r.output.substr(0, 500);
        if (!c.says) {
            EXPECT_EQ(r.output, "") << c.what;
            continue;
        }
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << c.what << "\n"
                                                                         << r.output.substr(0, 500);
        // The bound makes sure that an overlong line or argument is not repeated in full in the
        // message.
        EXPECT_LT(r.output.size(), 300u) << c.what;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.what << "\n" << r.output.substr(0, 500);
    }
}

}  // namespace

TEST(CommandLine, AStopSignalEndsTheRunAndItsReplayCleanly) {
    setenv("QUORVANE_ASSETS", QV_ASSET_DIR, 1);
    const std::string game = (fs::path(QV_ASSET_DIR) / ".." / "quorvane").lexically_normal().string();
    // A shell without job control starts background commands with SIGINT ignored, so the INT round
    // passes only if the game sets a handler of its own.
    for (const char* signal : {"TERM", "INT", "HUP"}) {
        ScratchDir dir;
        // The shell starts the game in the background and looks for a check in the replay up to
        // 400 times, 0.05 seconds apart, about 20 seconds in all. Then it sends the signal, and
        // wait returns the game's own exit code.
        const std::string replay = quoted(dir / "run.replay");
        // A run that would last a day, stopped once its replay holds a check.
        RunResult r =
            runCommand("{ '" + game + "' --headless --mute --save-dir " + quoted(dir.path()) +
                       " --frames 5000000 --record " + replay + " & pid=$!; for i in $(seq 400); do " +
                       "grep -q ' check ' " + replay + " 2>/dev/null && break; sleep 0.05; done; kill -" +
                       signal + " $pid; wait $pid; }");
        // A game killed by the signal would give 128 plus its number, such as 143 for TERM; 0
        // means it caught the signal and finished by itself.
        EXPECT_EQ(r.exitCode, 0) << signal << ": " << r.output;
        EXPECT_NE(r.output.find(std::string("quorvane: stopped by SIG") + signal + " at frame "),
                  std::string::npos)
            << r.output;
        const std::string text = readFile(dir / "run.replay");
        // The search starts at size - 2 to step over the final newline, so it finds the one before
        // the last line.
        const size_t last = text.rfind('\n', text.size() - 2);
        ASSERT_NE(last, std::string::npos) << text;
        EXPECT_TRUE(text.substr(last).find(" end\n") != std::string::npos)
            << signal << ": " << text.substr(last);
        RunResult back = runCommand("'" + game + "' --headless --mute --save-dir " + quoted(dir.path()) +
                                    " --input " + replay);
        EXPECT_EQ(back.exitCode, 0) << signal << ": " << back.output;
        // Silence here means the cut-off replay loads and plays to its end line without a
        // complaint.
        EXPECT_EQ(back.output, "") << signal;
    }
}
