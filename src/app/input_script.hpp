#pragma once
// Input scripts (--input) and the replays a run writes (--record). One format serves both.
//
// One entry a line; blank lines and lines starting with '#' are ignored. FRAME counts from 1 (after
// a practice that runs the fight ahead, from its hand-over; app/practice_start.hpp) and names the
// frame in which the change is read (a key down at frame N is pressed in frame N):
//   FRAME KEY down | FRAME KEY up      KEY: left right up down z x c h q e w a s d enter backspace
//                                      f2 f4 escape tab space, or any other letter
//   FRAME mouse X Y                    pointer in port pixels (0..640, 0..480)
//   FRAME mouse_left down | up
// A UTF-8 byte-order mark before line 1 is skipped. A script is at most 64 MB, a line at most 1 MB,
// and no frame number passes a day of frames (kMaxFrame).
// Replay file, version 4, as --record writes it: the same lines, plus
//   # quorvane replay 4                the first line: the format and its version
//   0 stamp HEX                        the behaviour stamp of the build that recorded it
//                                      (behaviour_stamp.hpp); another build's is refused
//   0 seed N                           frame-0 lines: how the run was launched (seed, and
//   0 wave N / 0 practice NAME / 0 room NAME     the launch options that were given; a
//                                      practice this build lacks is refused)
//   0 debug on                         debug mode on from the first frame: a practice started
//                                      from the pause menu with it on (optional: a replay
//                                      without the line starts with it off)
//   0 watch N                          a battle kept for the player (battle_replays.hpp):
//                                      --replay shows it from frame N, running the frames
//                                      before it without drawing
//   FRAME check HEX                    checksum of the game state at the end of frame FRAME's
//                                      draw (16 hex digits, every kCheckInterval frames): its
//                                      values only, in a fixed order (state_values.hpp), and
//                                      the sounds started since the last check (name, frame)
//   FRAME values PACKED                those values themselves, packed (value_pack.hpp), after
//                                      each check; a check that differs is explained by them:
//                                      the first field that differs, with both values
//   FRAME end                          the last line: the run ended after frame FRAME. A replay
//                                      without it was cut (the game died); it plays up to its
//                                      last line and says so.
// The file is flushed at every check, so a game that dies keeps its replay up to the last one.
// Version 1 held checksums of the state's text with its field names, version 2 left the sounds
// out of them and had no end line, version 3 had no stamp; this build cannot verify them, so it
// refuses such a file: record it again.
// A plain script may carry check lines too; playing a file verifies every check it has.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/content.hpp"
#include "app/state_values.hpp"
#include "app/value_pack.hpp"
#include "platform/input_event.hpp"

namespace quorvane::app {

constexpr int kReplayVersion = 4;
constexpr long kCheckInterval = 60;

struct TimedEvent {
    long frame = 0;
    qv::InputEvent event;
};

struct InputScript {
    int version = 0;                 // 0: a hand-written script without header
    std::vector<TimedEvent> events;  // by frame; in file order within a frame
    std::map<long, uint64_t> checks;
    std::map<long, StateValues> values;  // entries without paths
    std::optional<uint64_t> seed, stamp;
    LaunchOptions launch;
    long watch = 0;          // the first frame worth watching; 0: the whole run
    long end = 0;            // the frame of the end line; 0: none
    long lastFrame() const;  // the last frame any line names, 0 for an empty script
    bool cut() const { return version > 0 && end == 0; }  // a replay that lost its end
};

// A checksum or stamp as the replay writes it: 16 hex digits.
std::string hex16(uint64_t v);

// On failure returns false with the line number and reason in error.
bool parseInputScript(std::istream& in, InputScript& out, std::string& error);
bool loadInputScript(const std::string& path, InputScript& out, std::string& error);

// Hands out the events of each frame in turn; frames must be asked in increasing order.
class ScriptPlayer {
public:
    explicit ScriptPlayer(const InputScript& script) : script_(script) {}
    void play(long frame, const std::function<void(const qv::InputEvent&)>& sink);

private:
    const InputScript& script_;
    size_t next_ = 0;
};

// Writes a replay as it goes.
class ReplayWriter {
public:
    ReplayWriter(std::ostream& out, uint64_t stamp, uint64_t seed, const LaunchOptions& launch);
    void event(long frame, const qv::InputEvent& e);
    // The check line and the values after it; flushes.
    void checkpoint(long frame, uint64_t checksum, const StateValues& state);
    // The end line, after the last frame the run played; flushes.
    void end(long frame);
    bool good() const;

private:
    std::ostream& out_;
    ValuePacker packer_;
};

}  // namespace quorvane::app
