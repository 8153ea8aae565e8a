/*
 * Reads and writes the line-based script format. loadInputScript reads the file under a size
 * limit, parseInputScript splits it into lines and words, and parseEntry fills the InputScript by
 * each line's second word; ScriptPlayer then hands the events out frame by frame. ReplayWriter
 * goes the other way, in words parseEntry takes back. The packed values pass through a single
 * packer or unpacker per replay, so they must be handled in file order.
 */
#include "app/input_script.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/options.hpp"
#include "app/practice_start.hpp"

namespace quorvane::app {

namespace {

using qv::InputEvent;

// Far above any real replay (an hour of play writes about 5 MB), far below the memory it may take.
constexpr size_t kMaxScriptBytes = size_t(64) << 20;
constexpr size_t kMaxLineBytes = size_t(1) << 20;
constexpr size_t kQuotedBytes = 60;

// Text from the file as a message shows it: quoted, shortened, and every byte that is not plain
// printable ASCII written as \xNN, so a control byte or a broken character never reaches the terminal.
std::string quote(std::string_view text) {
    std::string q = "'";
    for (size_t i = 0; i < text.size() && i < kQuotedBytes; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The backslash is escaped too, as \x5c, so an escape in a message cannot be mistaken for
        // text the file really held.
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            q += char(c);
        } else {
            // Room for four characters, such as \x1b, and the closing null.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            q += hex;
        }
    }
    if (text.size() > kQuotedBytes) q += "...";
    return q + "'";
}

// The whole word must be the number: "12x" stops short of the end and is refused, as are an empty
// word and "+5", since from_chars takes no leading plus. Its floating-point form has no base
// argument, hence the two calls.
template <class T>
bool number(const std::string& s, T& out, int base = 10) {
    const char* end = s.data() + s.size();
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>)
        r = std::from_chars(s.data(), end, out);
    else
        r = std::from_chars(s.data(), end, out, base);
    return r.ec == std::errc() && r.ptr == end && !s.empty();
}

bool upDown(const std::string& s, bool& down) {
    if (s != "down" && s != "up") return false;
    down = s == "down";
    return true;
}

// Without a precision, to_chars writes the shortest text that reads back as the same double, so a
// replayed pointer stands exactly where the recorded one did. It adds no closing null, so the
// string is built from the end it returns.
std::string shortest(double v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Parses the words of one line after its frame number.
bool parseEntry(long frame, const std::vector<std::string>& w, InputScript& out, ValueUnpacker& unpacker,
                std::string& why) {
    const std::string& what = w[1];
    // Tested before the kind of line is looked at, so it bounds the frame of every entry stored
    // below.
    if (frame > kMaxFrame) {
        why =
            "frame " + std::to_string(frame) + " is past a day of frames (" + std::to_string(kMaxFrame) + ")";
        return false;
    }
    if (what == "end") {
        if (w.size() == 2) {
            out.end = frame;
            return true;
        }
        why = "the end line holds only its frame";
        return false;
    }
    if (frame == 0) {
        // A wrong word count makes ok false, which skips every branch and ends in the shared
        // message below.
        bool ok = w.size() == 3;
        if (ok && what == "seed") {
            uint64_t s;
            ok = number(w[2], s);
            if (ok) out.seed = s;
        } else if (ok && what == "stamp") {
            uint64_t s;
            // Exactly 16 digits, as hex16 pads them: "1f" is a valid number but is refused here.
            ok = w[2].size() == 16 && number(w[2], s, 16);
            if (ok) out.stamp = s;
        } else if (ok && what == "watch") {
            ok = number(w[2], out.watch) && out.watch >= 0 && out.watch <= kMaxFrame;
        } else if (ok && what == "wave") {
            ok = number(w[2], out.launch.wave) && out.launch.wave >= 0;
        } else if (ok && what == "practice") {
            out.launch.practice = w[2];
            // KnownPractice is handed why for its own reason, so this returns before the general
            // frame-0 message can replace it.
            if (!KnownPractice(w[2], why)) return false;
        } else if (ok && what == "room") {
            out.launch.room = w[2];
        } else if (ok && what == "debug") {
            // The inner = assigns: debug and ok both become whether the word is "on", so "debug
            // off" is refused.
            ok = out.launch.debug = w[2] == "on";
        } else {
            ok = false;
        }
        if (!ok)
            why =
                "frame 0 takes 'stamp HEX', 'seed N', 'wave N', 'practice NAME', 'room NAME', 'debug on' or "
                "'watch N'";
        return ok;
    }
    if (what == "check") {
        uint64_t sum;
        if (w.size() == 3 && w[2].size() == 16 && number(w[2], sum, 16)) {
            // A second check line for the same frame replaces the first.
            out.checks[frame] = sum;
            return true;
        }
        why = "a check needs 16 hex digits";
        return false;
    }
    if (what == "values") {
        StateValues& into = out.values[frame];
        if (w.size() == 3 && unpacker.unpack(w[2], into, why)) return true;
        if (w.size() != 3) why = "values need their packed text";
        return false;
    }
    if (what == "mouse") {
        double x, y;
        if (w.size() == 4 && number(w[2], x) && number(w[3], y)) {
            out.events.push_back({frame, InputEvent::mouseMove(x, y)});
            return true;
        }
        why = "mouse needs X and Y";
        return false;
    }
    // What is left is a key or the mouse button. Both need "down" or "up", so that is tested
    // before the name is looked up.
    bool down;
    if (w.size() != 3 || !upDown(w[2], down)) {
        why = "expected " + quote(what + " down") + " or " + quote(what + " up");
        return false;
    }
    if (what == "mouse_left") {
        out.events.push_back({frame, InputEvent::mouseButton(down)});
        return true;
    }
    qv::Key key;
    if (!qv::keyFromName(what, key)) {
        why = "unknown key " + quote(what);
        return false;
    }
    out.events.push_back({frame, InputEvent::keyEvent(key, down)});
    return true;
}

}  // namespace

std::string hex16(uint64_t v) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(v));
    return hex;
}

// Takes the last event for the latest, which holds once parseInputScript has sorted them; the map
// of checks is in frame order by itself. An end at 600 with the last event at 590 and the last
// check at 540 gives 600.
long InputScript::lastFrame() const {
    long last = std::max(end, events.empty() ? 0 : events.back().frame);
    return checks.empty() ? last : std::max(last, checks.rbegin()->first);
}

bool parseInputScript(std::istream& in, InputScript& out, std::string& error) {
    // Nothing of an earlier parse survives. After a failure, out may hold the entries read before
    // the bad line.
    out = InputScript{};
    ValueUnpacker unpacker;  // the packed values form one stream, in file order
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        if (line.size() > kMaxLineBytes) {
            error = "line " + std::to_string(lineNo) + " is longer than 1 MB: " + quote(line);
            return false;
        }
        // Some editors start a UTF-8 file with a byte-order mark.
        if (lineNo == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        if (w[0][0] == '#') {
            if (lineNo == 1 && w.size() == 4 && w[1] == "quorvane" && w[2] == "replay") {
                if (!number(w[3], out.version) || out.version != kReplayVersion) {
                    error = "line 1: replay version " + quote(w[3]) +
                            " is not supported (this build reads version " + std::to_string(kReplayVersion) +
                            "; record the replay again)";
                    return false;
                }
            }
            continue;
        }
        long frame;
        // This reason stands when the line fails before parseEntry is called.
        std::string why = "expected FRAME followed by an event";
        // The order matters: parseEntry reads w[1], so the word count comes first, and frame has
        // no value until number succeeds.
        if (w.size() < 2 || !number(w[0], frame) || frame < 0 || !parseEntry(frame, w, out, unpacker, why)) {
            error = "line " + std::to_string(lineNo) + ": " + why + ": " + quote(line);
            return false;
        }
    }
    // Stable, so a down and an up of the same key within one frame keep their file order.
    // ScriptPlayer and lastFrame both rely on the events being ordered by frame.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const TimedEvent& a, const TimedEvent& b) { return a.frame < b.frame; });
    return true;
}

bool loadInputScript(const std::string& path, InputScript& out, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    std::ifstream file;
    // A folder or a device is turned away here, while a named pipe passes. A path that does not
    // exist falls through to the read error below.
    if (fs::exists(st) && !fs::is_regular_file(st) && !fs::is_fifo(st)) {
        error = "input script '" + path + "' is not a file";
        return false;
    }
    if (!ec) file.open(path, std::ios::binary);
    if (!file) {
        error = "cannot read input script '" + path + "'";
        return false;
    }
    // Read with a limit: a pipe may never end.
    std::string text;
    char chunk[1 << 16];
    // The last, short read fails, but gcount still tells what it got: 70000 bytes come as 65536
    // and then 4464. The loop ends when a read yields nothing.
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
        text.append(chunk, size_t(file.gcount()));
        // Tested after each chunk, so text never grows more than one chunk past the limit.
        if (text.size() > kMaxScriptBytes) {
            error = "input script '" + path + "' is larger than 64 MB";
            return false;
        }
    }
    // A real read error sets bad; reaching the end of the file sets only eof and fail.
    if (file.bad()) {
        error = "cannot read input script '" + path + "'";
        return false;
    }
    std::istringstream in(std::move(text));
    if (!parseInputScript(in, out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

// next_ only moves forward, so each event is handed out once, and events of skipped frames come
// with the next frame asked for. With events at 3, 3 and 5, play(4) gives the first two and
// play(5) the third. The script is held by reference and must outlive the player.
void ScriptPlayer::play(long frame, const std::function<void(const InputEvent&)>& sink) {
    const auto& ev = script_.events;
    while (next_ < ev.size() && ev[next_].frame <= frame) sink(ev[next_++].event);
}

// The header is written at once, so out must be ready before the writer is built. An option left
// at its default gets no line, and the parser's own default fills it in on reading.
ReplayWriter::ReplayWriter(std::ostream& out, uint64_t stamp, uint64_t seed, const LaunchOptions& launch)
    : out_(out) {
    out_ << "# quorvane replay " << kReplayVersion << "\n0 stamp " << hex16(stamp) << "\n0 seed " << seed
         << "\n";
    if (launch.wave >= 0) out_ << "0 wave " << launch.wave << "\n";
    if (!launch.practice.empty()) out_ << "0 practice " << launch.practice << "\n";
    if (!launch.room.empty()) out_ << "0 room " << launch.room << "\n";
    if (launch.debug) out_ << "0 debug on\n";
}

// One line for each event, such as "120 mouse_left down".
void ReplayWriter::event(long frame, const InputEvent& e) {
    out_ << frame << ' ';
    switch (e.kind) {
    case InputEvent::Kind::Key:
        out_ << qv::keyName(e.key) << (e.down ? " down" : " up");
        break;
    case InputEvent::Kind::MouseMove:
        out_ << "mouse " << shortest(e.x) << ' ' << shortest(e.y);
        break;
    case InputEvent::Kind::MouseButton:
        out_ << "mouse_left" << (e.down ? " down" : " up");
        break;
    }
    out_ << '\n';
}

void ReplayWriter::checkpoint(long frame, uint64_t checksum, const StateValues& state) {
    // Both lines carry the same frame, so the parser files the checksum and its values under one
    // key.
    out_ << frame << " check " << hex16(checksum) << '\n'
         << frame << " values " << packer_.pack(state) << '\n';
    // On disk at every checkpoint: a game that dies keeps its replay up to here.
    out_.flush();
}

void ReplayWriter::end(long frame) {
    out_ << frame << " end\n";
    out_.flush();
}

// A stream's error state stays set until it is cleared, so asking once at the end also finds a
// write that failed earlier.
bool ReplayWriter::good() const {
    return bool(out_);
}

}  // namespace quorvane::app
