/*
 * Turns the program's arguments into an Options value and supplies the usage text. parseOptions
 * looks each name up in three tables in turn: plain flags, drawing aids, then options with a
 * value, whose entry pairs a setter with the phrase that completes the error "NAME needs ...".
 * Checks that involve more than one option wait until the arguments have been read, so they do not
 * depend on the order given. A failure returns at the first problem, with the options read so far
 * left in the result.
 */
#include "app/options.hpp"

#include <charconv>
#include <functional>
#include <map>

#include "app/practice_start.hpp"

namespace quorvane::app {

namespace {

// 60 frames a second for 60 * 60 * 24 seconds make 5184000. The phrases of --frames, --shot,
// --dump and --pause spell the number out, so a new kMaxFrame stops the build here as a reminder.
static_assert(kMaxFrame == 5184000, "the option texts below name it");

// from_chars stops at the first character that cannot belong to the number, so p == end is what
// turns "12x" away. It skips no leading space and takes no plus sign, and a number too large for T
// is an error instead of wrapping round.
template <class T>
bool parseNumber(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && !s.empty();
}

// Splits at the first colon only, so the path may hold more: "120:C:/a.png" gives frame 120 and
// "C:/a.png". The path is written before the checks, so out is of use only on true; the setters
// fill a local one first.
bool parseFrameOutput(const std::string& value, FrameOutput& out) {
    size_t colon = value.find(':');
    if (colon == std::string::npos) return false;
    out.path = value.substr(colon + 1);
    return parseNumber(value.substr(0, colon), out.frame) && out.frame >= 1 && out.frame <= kMaxFrame &&
           !out.path.empty();
}

bool parsePause(const std::string& value, PauseAt& out) {
    size_t colon = value.find(':');
    if (colon == std::string::npos) return false;
    size_t second = value.find(':', colon + 1);
    // With "300:60:A,B" the colons are at 3 and 6, so the ticks are the 6 - 3 - 1 = 2 characters
    // from position 4, "60". Without a second colon the rest of the text is the tick count.
    std::string ticks =
        value.substr(colon + 1, second == std::string::npos ? std::string::npos : second - colon - 1);
    if (!parseNumber(value.substr(0, colon), out.frame) || !parseNumber(ticks, out.ticks)) return false;
    if (out.frame < 1 || out.frame > kMaxFrame || out.ticks < 1 || out.ticks > kMaxFrame) return false;
    // A repeated --pause writes into the same PauseAt, so the keys of the earlier one would
    // otherwise stay.
    out.keys.clear();
    if (second == std::string::npos) return true;
    // The added comma ends the last name like the others, so the loop needs no case for it: "A,B"
    // becomes "A,B," and yields two names. One name refused by keyFromName fails the whole option.
    std::string keys = value.substr(second + 1) + ",";
    for (size_t at = 0, comma; (comma = keys.find(',', at)) != std::string::npos; at = comma + 1) {
        qv::Key k;
        if (!qv::keyFromName(keys.substr(at, comma - at), k)) return false;
        out.keys.push_back(k);
    }
    return true;
}

using Setter = std::function<bool(Options&, const std::string&)>;

// Options that take a value; the setter returns false when the value is malformed.
const std::map<std::string, std::pair<Setter, const char*>>& valueOptions() {
    // Built on the first call and shared afterwards: parseOptions compares find() from one call
    // with end() from another, which works only because both refer to this one map. The path and
    // name setters store first and then test, so "--input=" is refused for its empty value. Given
    // twice, --shot and --dump add to their lists; the other options keep the last value.
    static const std::map<std::string, std::pair<Setter, const char*>> table = {
        {"--frames",
         {[](Options& o, const std::string& v) {
              return parseNumber(v, o.frames) && o.frames >= 1 && o.frames <= kMaxFrame;
          },
          "a frame count from 1 to 5184000 (a day)"}},
        {"--seed",
         {[](Options& o, const std::string& v) {
              // Parsed into a plain integer first, because o.seed is optional and has to stay
              // empty unless a seed was given: 0 is a seed like any other.
              uint64_t s;
              if (!parseNumber(v, s)) return false;
              o.seed = s;
              return true;
          },
          "a whole number from 0 to 18446744073709551615"}},
        {"--input", {[](Options& o, const std::string& v) { return !(o.inputPath = v).empty(); }, "a file"}},
        {"--replay",
         {[](Options& o, const std::string& v) { return !(o.replayPath = v).empty(); }, "a replay file"}},
        {"--record",
         {[](Options& o, const std::string& v) { return !(o.recordPath = v).empty(); }, "a file"}},
        {"--shot",
         {[](Options& o, const std::string& v) {
              FrameOutput f;
              if (!parseFrameOutput(v, f)) return false;
              o.shots.push_back(f);
              return true;
          },
          "FRAME:PATH with FRAME from 1 to 5184000"}},
        {"--dump",
         {[](Options& o, const std::string& v) {
              FrameOutput f;
              if (!parseFrameOutput(v, f)) return false;
              o.dumps.push_back(f);
              return true;
          },
          "FRAME:PATH with FRAME from 1 to 5184000"}},
        {"--wave",
         {[](Options& o, const std::string& v) {
              return parseNumber(v, o.launch.wave) && o.launch.wave >= 0;
          },
          "a wave counter of at least 0"}},
        {"--practice",
         {[](Options& o, const std::string& v) { return !(o.launch.practice = v).empty(); },
          "a practice name"}},
        {"--room",
         {[](Options& o, const std::string& v) { return !(o.launch.room = v).empty(); }, "a room name"}},
        {"--scale",
         {[](Options& o, const std::string& v) {
              return parseNumber(v, o.scale) && o.scale >= 1 && o.scale <= 8;
          },
          "a window scale from 1 to 8"}},
        {"--pause",
         {[](Options& o, const std::string& v) { return parsePause(v, o.pause); },
          "FRAME:TICKS[:KEY,KEY...] with FRAME and TICKS from 1 to 5184000"}},
        {"--save-dir",
         {[](Options& o, const std::string& v) { return !(o.launch.saveDir = v).empty(); }, "a directory"}},
    };
    return table;
}

const std::map<std::string, bool Options::*>& flagOptions() {
    static const std::map<std::string, bool Options::*> table = {
        {"--help", &Options::help},
        {"-h", &Options::help},
        {"--headless", &Options::headless},
        {"--mute", &Options::mute},
        {"--fullscreen", &Options::fullscreen},
        {"--render", &Options::render},
    };
    return table;
}

const std::map<std::string, bool qv::DrawingAids::*>& aidOptions() {
    static const std::map<std::string, bool qv::DrawingAids::*> table = {
        {"--reduced-flashes", &qv::DrawingAids::reducedFlashes},
        {"--reduced-shake", &qv::DrawingAids::reducedShake},
        {"--colour-aid", &qv::DrawingAids::colourAid},
        {"--smooth-view", &qv::DrawingAids::smoothView},
    };
    return table;
}

}  // namespace

bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error) {
    out = Options{};
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        // Only names with two dashes are split, at the first '=': "--input=a=b" gives the value
        // "a=b".
        if (size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        // A flag written with a value, as in "--mute=1", is passed over here and below and ends as
        // an unknown option.
        if (auto flag = flagOptions().find(name); flag != flagOptions().end() && !inlineValue) {
            out.*(flag->second) = true;
            continue;
        }
        if (auto aid = aidOptions().find(name); aid != aidOptions().end() && !inlineValue) {
            out.aids.*(aid->second) = true;
            continue;
        }
        auto opt = valueOptions().find(name);
        if (opt == valueOptions().end()) {
            error = "unknown option '" + args[i] + "' (see --help)";
            return false;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                error = name + " needs " + opt->second.second;
                return false;
            }
            // The next argument is taken whatever it looks like: "--input --mute" names a file
            // called --mute. The ++i keeps the loop from reading it again as an option.
            value = args[++i];
        }
        if (!opt->second.first(out, value)) {
            error = name + " needs " + opt->second.second + ", not '" + value + "'";
            return false;
        }
    }
    if (!out.replayPath.empty()) {
        if (!out.inputPath.empty()) {
            error = "--replay and --input both name what to play; give one of them";
            return false;
        }
        // A replay is played through inputPath just as a script is, and watch tells the two apart.
        // With one slot for both, giving both is refused above.
        out.inputPath = out.replayPath;
        out.watch = true;
    }
    // With --frames 100 a shot at 101 is refused and one at 100 passes. This waits for the end of
    // the loop because --frames may come after --shot; frames at 0 sets no limit.
    if (out.frames > 0)
        for (const auto* list : {&out.shots, &out.dumps})
            for (const FrameOutput& f : *list)
                if (f.frame > out.frames) {
                    error = "frame " + std::to_string(f.frame) + " of '" + f.path +
                            "' comes after the last frame " + std::to_string(out.frames);
                    return false;
                }
    return true;
}

// The practice names come from PracticeNames(), but the option names and ranges are typed by hand
// here and have to be kept in step with the tables above.
std::string usage() {
    return std::string(
               "usage: quorvane [options]\n"
               "Starts the game in a window. Options:\n"
               "  --headless          no window, no audio device; run as fast as possible. Without --frames\n"
               "                      it stops after the last frame a shot, dump or input script names;\n"
               "                      with none of them it refuses to run for ever\n"
               "  --render            headless: draw every frame, as a window would (to time it)\n"
               "  --frames N          stop after N frames (frames count from 1)\n"
               "  --seed N            fix the random generator (default: from the clock)\n"
               "  --input FILE        play a script of inputs or a replay (checksums are verified)\n"
               "  --record FILE       write this run's inputs as a replay\n"
               "  --replay FILE       watch a replay (kept ones are in the save folder's replays/):\n"
               "                      hold Tab or X to fast-forward, Space or Z pauses, Esc stops\n"
               "  --shot N:PATH       PNG of the finished frame N (repeatable)\n"
               "  --dump N:PATH       JSON state of frame N (repeatable)\n"
               "  --wave N            the wave counter before the first battle\n"
               "  --practice NAME     start a practice battle; p2:N starts phase 2 at movement N:\n"
               "                      ") +
           PracticeNames() +
           "\n"
           "  --room NAME         start in another room (Room_Battle, Room_OverWorld, ...)\n"
           "  --mute              no sound\n"
           "  --scale N           window scale 1..8 (default 2 when it fits the desktop, else 1)\n"
           "  --fullscreen        start in full screen\n"
           "  --save-dir DIR      where the save files and settings.ini live (default: the per-user folder)\n"
           "  --pause N:TICKS[:KEYS]  open the pause menu after frame N for at most TICKS ticks, pressing "
           "the\n"
           "                      comma-separated keys one a tick, then resume (for tests)\n"
           "  --reduced-flashes   soften and cap the white flashes (at most three a second)\n"
           "  --reduced-shake     draw the camera's shake and sway at a quarter\n"
           "  --colour-aid        mark cyan attacks with bands and orange ones with a dark line\n"
           "  --smooth-view       headless: draw a turned or zoomed view smoothly, as a window does\n"
           "  --help              this text\n"
           "Exit codes: 0 ok, 1 no display or broken assets, 2 bad option or file, 3 replay mismatch.\n";
}

}  // namespace quorvane::app
