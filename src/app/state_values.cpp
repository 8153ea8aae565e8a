/*
 * Flattens the game state into text tokens, hashes them, and finds where two such states part.
 * stateValues() sends the globals and each live instance through a TokenWriter, which appends a
 * token and its path side by side, so values and paths keep equal lengths. stateChecksum() and
 * firstDifference() then work on the tokens alone, without the game. Any change to how a token is
 * written alters the checksum of the same state.
 */
#include "app/state_values.hpp"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/dump.hpp"
#include "runtime/game.hpp"

namespace quorvane::app {

namespace {

// Shortest exact form; plain digits where they are short enough (100000, not 1e+05).
std::string numberToken(double v) {
    char buf[64];  // fixed form is used only below 1e16, where shortest needs at most 24 characters
    double size = std::fabs(v);
    // Zero is named separately because it fails the lower bound. So 100000 and 0.25 are written
    // plainly, while 1e-7 and 1e20 take the general form; a NaN fails every comparison and goes
    // there too.
    auto r = size == 0 || (size >= 1e-6 && size < 1e16)
                 ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed)
                 : std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The JSON quotes keep a text "null" or "3" apart from the bare tokens. Bytes that are not valid
// UTF-8 are replaced, where the default handler would throw.
std::string textToken(std::string_view v) {
    return nlohmann::json(std::string(v)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Writes the tokens of one entry, with the path of the field each belongs to.
class TokenWriter : public qv::FieldVisitor {
public:
    explicit TokenWriter(StateEntry& out) : out_(out) {}

    // Whole numbers go through the same form as the others: 3 and 3.0 give one token.
    void number(const char* name, double v) override { put(name, numberToken(v)); }
    void integer(const char* name, long long v) override { put(name, numberToken(double(v))); }
    void flag(const char* name, bool v) override { put(name, v ? "true" : "false"); }
    void text(const char* name, std::string_view v) override { put(name, textToken(v)); }
    void choice(const char* name, long long v, std::string_view label) override {
        put(name, label.empty() ? numberToken(double(v)) : textToken(label));
    }
    void none(const char* name) override { put(name, "null"); }
    void beginList(const char* name, size_t) override {
        put(name, "[");
        // The bracket is put first, while the enclosing level is still on top, so the list's path
        // is formed there. That path is then copied as the prefix for its elements.
        open_.push_back({out_.paths.back(), true});
    }
    // No token is written, but inside a list pathOf() still takes an index, so the record counts
    // as one element.
    void beginRecord(const char* name) override { open_.push_back({pathOf(name), false}); }
    void end() override {
        // The end of a list stands where its next element would.
        if (Open& o = open_.back(); o.list) {
            out_.values.push_back("]");
            // For a list "bones" of two elements, "[" has the path "bones", the elements
            // "bones[0]" and "bones[1]", and "]" has "bones[2]".
            out_.paths.push_back(o.path + "[" + std::to_string(o.next) + "]");
        }
        open_.pop_back();
    }

private:
    struct Open {
        std::string path;
        bool list;
        size_t next = 0;  // the index the next element of a list takes
    };
    std::string pathOf(const char* name) {
        if (open_.empty()) return name;
        Open& o = open_.back();
        // Calling this inside a list uses up an index, so it must run exactly once for each
        // element. The name is ignored there; in a record it follows a dot, as in "bones[1].x".
        return o.list ? o.path + "[" + std::to_string(o.next++) + "]" : o.path + "." + name;
    }
    void put(const char* name, std::string token) {
        out_.paths.push_back(pathOf(name));
        out_.values.push_back(std::move(token));
    }
    StateEntry& out_;
    std::vector<Open> open_;
};

// A token as a message shows it.
std::string shown(const StateEntry& e, size_t i) {
    if (i >= e.values.size()) return "nothing";
    return e.values[i] == "]" ? "the end of the list" : e.values[i];
}

constexpr const char* kSoundsLabel = "sounds";

std::string where(const StateEntry& e) {
    if (e.label == "globals") return "the global records";
    if (e.label == kSoundsLabel) return "the sounds started since the last check";
    // An instance's first token is its id, which is what shown(e, 0) prints.
    return "instance " + shown(e, 0) + " (" + e.label + ")";
}

}  // namespace

StateValues stateValues(const qv::Game& game) {
    StateValues state;
    // This reference and the writer g must be done with before the loop: a later emplace_back may
    // move the entries and leave both dangling. Each instance's writer likewise ends before the
    // next entry is added.
    StateEntry& globals = state.emplace_back();
    globals.label = "globals";
    TokenWriter g(globals);
    g.field("frame", game.frameNumber());
    g.field("room", game.currentRoomName());
    visitGlobals(g, game.records<GameRecords>());
    for (const auto& in : game.instances()) {
        if (!in->alive()) continue;
        StateEntry& e = state.emplace_back();
        e.label = in->objectName();
        TokenWriter w(e);
        in->visitAll(w);
    }
    return state;
}

StateEntry soundsEntry(const std::vector<qv::SoundLogEntry>& started) {
    StateEntry e;
    e.label = kSoundsLabel;
    for (size_t i = 0; i < started.size(); ++i) {
        // Numbered from 1 for the message, so the first sound's paths are "sound 1 name" and
        // "sound 1 frame".
        const std::string n = "sound " + std::to_string(i + 1);
        e.values.push_back(textToken(started[i].name));
        e.paths.push_back(n + " name");
        e.values.push_back(numberToken(double(started[i].frame)));
        e.paths.push_back(n + " frame");
    }
    return e;
}

uint64_t stateChecksum(const StateValues& state) {
    uint64_t h = 14695981039346656037ull;
    auto add = [&h](unsigned char c) {
        h ^= c;
        h *= 1099511628211ull;
    };
    for (const StateEntry& e : state) {
        for (const std::string& t : e.values) {
            for (unsigned char c : t) add(c);
            // The separator keeps token borders in the hash: "1", "23" and "12", "3" would
            // otherwise feed the same bytes. The newline below does the same for entries.
            add(' ');
        }
        add('\n');
    }
    return h;
}

std::string firstDifference(const StateValues& now, const StateValues& recorded) {
    for (size_t i = 0; i < now.size() || i < recorded.size(); ++i) {
        if (i >= recorded.size()) return where(now[i]) + " is not in the recording";
        if (i >= now.size()) return "the recording has " + where(recorded[i]) + " more";
        const StateEntry &a = now[i], &b = recorded[i];
        for (size_t j = 0; j < a.values.size() || j < b.values.size(); ++j) {
            if (j < a.values.size() && j < b.values.size() && a.values[j] == b.values[j]) continue;
            // The path comes from this run's side, as entries read back have none. If this side
            // has run out of tokens, there is no path to name and shown() gives "nothing".
            std::string field = j < a.paths.size() ? a.paths[j] : "after its last field";
            std::string line = where(a) + ", field " + field + ": " + shown(a, j) + " here, " + shown(b, j) +
                               " in the recording";
            // Differing labels alone are not reported; they are only added once a token differs,
            // so a renamed object still matches its recording.
            if (a.label != b.label) line += " (recorded as " + b.label + ")";
            return line;
        }
    }
    return "";
}

}  // namespace quorvane::app
