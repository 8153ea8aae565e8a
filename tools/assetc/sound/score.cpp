/*
 * Renders music from a text score. The text is read into a Score, each track's pattern is expanded
 * into a flat row of step cells, and each hit becomes samples mixed into one buffer, which then
 * goes through the effects, the loop fold or the trim, and mastering. A note's time is the start
 * of its track's section plus step index times step length. Names and timing are checked before
 * any sample is made, so a failed score leaves out untouched.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "sound/master.hpp"
#include "sound/render.hpp"
#include "sound/text.hpp"

namespace assetc::sound {

namespace {

// One step of a track after expansion.
struct Cell {
    // A Tie lengthens the Hit it follows; after a Rest or at the start of a track it is silent.
    enum Kind { Rest, Tie, Hit } kind = Rest;
    std::vector<double> notes;  // MIDI numbers; empty for a drum hit at the instrument's own pitch
    double velocity = 1;
};

struct Track {
    std::string instrument;
    double gain = 1;
    size_t section = 0;
};

// A stretch of the song with its own start and tempo; 0 is the whole song from the start.
struct Section {
    std::string name;
    double at = 0;     // seconds
    double tempo = 0;  // 0: the score's tempo
    double steps = 0;  // 0: the score's steps per beat
};

struct Score {
    double tempo = 120;
    double steps = 4;   // per beat
    double length = 0;  // seconds; 0: where it falls silent
    bool loop = false;
    std::map<std::string, std::vector<Layer>> instruments;
    std::map<std::string, std::vector<std::string>> sequences;
    std::vector<std::pair<std::string, Track>> tracks;
    // Section 0 is there from the start, so a track written before the first section line has one
    // to belong to, and readScore can compare a new section with the one before it.
    std::vector<Section> sections{Section{"start"}};
    std::vector<Effect> effects;

    // Worked out on demand, so a tempo line below the tracks still counts. 120 BPM at 4 steps per
    // beat gives 60 / 480 = 0.125 s.
    double stepSeconds(const Section& s) const {
        return 60 / ((s.tempo > 0 ? s.tempo : tempo) * (s.steps > 0 ? s.steps : steps));
    }
};

// "12.5" seconds, or "750f": frames of the game's 60 Hz clock, so a section can start on a seam.
bool parseTime(std::string word, double& seconds) {
    bool frames = !word.empty() && word.back() == 'f';
    if (frames) word.pop_back();
    if (!parseNumber(word, seconds) || seconds < 0) return false;
    if (frames) seconds /= 60;
    return true;
}

// section NAME at=TIME [tempo=BPM] [steps=N]
bool parseSection(const std::vector<std::string>& w, Section& s, std::string& why) {
    why = "expected: section NAME at=TIME [tempo=BPM] [steps=N]";
    if (w.size() < 3) return false;
    s = Section{w[1]};
    bool haveAt = false;
    for (size_t i = 2; i < w.size(); ++i) {
        size_t eq = w[i].find('=');
        std::string key = w[i].substr(0, eq == std::string::npos ? 0 : eq);
        std::string value = eq == std::string::npos ? "" : w[i].substr(eq + 1);
        bool ok = key == "at"      ? (haveAt = parseTime(value, s.at))
                  : key == "tempo" ? parseNumber(value, s.tempo) && s.tempo > 0
                  : key == "steps" ? parseNumber(value, s.steps) && s.steps > 0
                                   : false;
        if (!ok) return false;
    }
    return haveAt;
}

// "c4", "f#3", "bb2" -> MIDI number.
bool parseNote(const std::string& s, double& midi) {
    // Octaves change at c, not at a, so a and b hold the highest offsets. a4 gives 12 * 5 + 9 =
    // 69, and bb2 gives 12 * 3 + 10 = 46.
    static const int offsets[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (s.size() < 2 || s[0] < 'a' || s[0] > 'g') return false;
    int semitone = offsets[s[0] - 'a'];
    size_t i = 1;
    if (s[i] == '#')
        ++semitone, ++i;
    else if (s[i] == 'b' && i + 1 < s.size())
        --semitone, ++i;
    double octave;
    if (!parseNumber(s.substr(i), octave)) return false;
    midi = 12 * (octave + 1) + semitone;
    return true;
}

// Reads one hit. x is a full strike and o a half one, both without notes, so transposition does
// not touch them. Anything else is a note or a chord joined by '+', and a closing ' softens it:
// c4+e4' gives the notes 60 and 64 at velocity 0.6.
bool parseHit(std::string token, double transpose, Cell& cell) {
    cell = Cell{Cell::Hit};
    if (token == "x" || token == "o") {
        cell.velocity = token == "x" ? 1 : 0.5;
        return true;
    }
    if (!token.empty() && token.back() == '\'') {
        cell.velocity = 0.6;
        token.pop_back();
    }
    size_t from = 0;
    // Going on while from equals the size lets a trailing '+' yield an empty piece, which
    // parseNote refuses.
    while (from <= token.size()) {
        size_t plus = token.find('+', from);
        if (plus == std::string::npos) plus = token.size();
        double midi;
        if (!parseNote(token.substr(from, plus - from), midi)) return false;
        cell.notes.push_back(midi + transpose);
        from = plus + 1;
    }
    return true;
}

// Appends the cells of one pattern, calling itself for @ references. Semitones add up on the way
// down: @b^2 inside a pattern used as @a^3 sounds 5 higher. On failure cells may already hold part
// of the pattern, so the caller has to stop.
bool expand(const Score& score, const std::string& name, double transpose, int depth,
            std::vector<Cell>& cells, std::string& error) {
    auto it = score.sequences.find(name);
    if (it == score.sequences.end()) {
        error = "no pattern named '" + name + "'";
        return false;
    }
    if (depth > 16) {
        error = "patterns nest too deep (a pattern that uses itself?): '" + name + "'";
        return false;
    }
    for (const std::string& token : it->second) {
        if (token == "|") continue;
        if (token == "-" || token == ".") {
            cells.push_back(Cell{token == "-" ? Cell::Rest : Cell::Tie});
        } else if (token[0] == '@') {
            // @name, @name^semitones, @name*times, @name^semitones*times
            size_t mark = token.find_first_of("^*");
            std::string ref = token.substr(1, mark - 1);
            double shift = 0, times = 1;
            size_t star = token.find('*');
            if (mark != std::string::npos && token[mark] == '^' &&
                !parseNumber(token.substr(mark + 1, star == std::string::npos ? star : star - mark - 1),
                             shift)) {
                error = "bad transposition in '" + token + "'";
                return false;
            }
            if (star != std::string::npos && (!parseNumber(token.substr(star + 1), times) || times < 1)) {
                error = "bad repeat count in '" + token + "'";
                return false;
            }
            // The fraction of a repeat count is dropped: *2.5 plays twice.
            for (int k = 0; k < int(times); ++k)
                if (!expand(score, ref, transpose + shift, depth + 1, cells, error)) return false;
        } else {
            Cell cell;
            if (!parseHit(token, transpose, cell)) {
                error = "bad note '" + token + "' in '" + name + "'";
                return false;
            }
            cells.push_back(cell);
        }
    }
    return true;
}

// Fills score line by line. Instruments may be defined below the tracks that use them, as those
// names are checked after the last line. The place of a section line does matter: it claims the
// track lines below it until the next section.
bool readScore(const std::string& text, Score& score, std::string& error) {
    for (const Line& line : splitLines(text)) {
        const auto& w = line.words;
        std::string why;
        bool ok = true;
        // Tested before the keywords, so a pattern may share its name with one. Lines with the
        // same name are joined, which lets a long pattern span several.
        if (w[0].back() == ':' && w[0].size() > 1) {
            auto& seq = score.sequences[w[0].substr(0, w[0].size() - 1)];
            seq.insert(seq.end(), w.begin() + 1, w.end());
        } else if (w[0] == "tempo" || w[0] == "steps" || w[0] == "length") {
            double& slot = w[0] == "tempo" ? score.tempo : w[0] == "steps" ? score.steps : score.length;
            ok = w.size() == 2 && parseNumber(w[1], slot) && slot > 0;
            why = "expected one positive number";
        } else if (w[0] == "loop") {
            score.loop = ok = w.size() == 1;
            why = "'loop' takes nothing";
        } else if (w[0] == "instrument" && w.size() >= 3) {
            // Each further instrument line with the same name adds a layer, and a note plays them
            // all.
            score.instruments[w[1]].emplace_back();
            ok = parseLayer(w, 2, score.instruments[w[1]].back(), why);
        } else if (w[0] == "track" && (w.size() == 3 || w.size() == 4)) {
            Track track{w[2], 1, score.sections.size() - 1};
            ok = w.size() == 3 || (w[3].rfind("gain=", 0) == 0 && parseNumber(w[3].substr(5), track.gain));
            why = "expected: track NAME INSTRUMENT [gain=G]";
            score.tracks.emplace_back(w[1], track);
        } else if (w[0] == "section") {
            score.sections.emplace_back();
            ok = parseSection(w, score.sections.back(), why);
            if (ok && score.sections.back().at < score.sections[score.sections.size() - 2].at) {
                ok = false;
                why = "sections must come in time order";
            }
        } else if (w[0] == "fx") {
            score.effects.emplace_back();
            ok = parseEffect(w, 1, score.effects.back(), why);
        } else {
            ok = false;
            why = "unknown line (tempo, steps, length, loop, instrument, section, track, fx, NAME: notes)";
        }
        if (!ok) {
            error = "line " + std::to_string(line.number) + ": " + why;
            return false;
        }
    }
    for (auto& [name, track] : score.tracks)
        if (!score.instruments.count(track.instrument)) {
            error = "track '" + name + "' plays unknown instrument '" + track.instrument + "'";
            return false;
        }
    if (score.tracks.empty()) {
        error = "no track";
        return false;
    }
    if (score.loop && score.length > 0) {
        error = "a loop lasts as long as its tracks: no 'length'";
        return false;
    }
    return true;
}

}  // namespace

bool renderScore(const std::string& text, Rendered& out, std::string& error) {
    Score score;
    if (!readScore(text, score, error)) return false;
    std::vector<std::vector<Cell>> cells(score.tracks.size());
    std::vector<double> ends(cells.size());
    double songSeconds = 0;
    for (size_t t = 0; t < cells.size(); ++t) {
        if (!expand(score, score.tracks[t].first, 0, 0, cells[t], error)) return false;
        const Section& section = score.sections[score.tracks[t].second.section];
        ends[t] = section.at + double(cells[t].size()) * score.stepSeconds(section);
        songSeconds = std::max(songSeconds, ends[t]);
        // A section's notes stop where the next one begins, so the seams stay where they are written.
        size_t next = score.tracks[t].second.section + 1;
        if (next < score.sections.size() && ends[t] > score.sections[next].at + 1e-6) {
            error = "track '" + score.tracks[t].first + "' of section '" + section.name + "' runs " +
                    std::to_string(ends[t] - score.sections[next].at) + " s into section '" +
                    score.sections[next].name + "'";
            return false;
        }
    }
    // The fold uses one length for the whole buffer, so each track has to end within half a sample
    // of the longest.
    if (score.loop)
        for (size_t t = 0; t < cells.size(); ++t)
            if (std::abs(ends[t] - songSeconds) > 0.5 / kRate) {
                error = "loop: track '" + score.tracks[t].first + "' ends at " + std::to_string(ends[t]) +
                        " s, the longest at " + std::to_string(songSeconds) + " s";
                return false;
            }

    out = Rendered{{}, score.loop};
    for (size_t t = 0; t < cells.size(); ++t) {
        const Track& track = score.tracks[t].second;
        const Section& section = score.sections[track.section];
        const double stepSeconds = score.stepSeconds(section);
        const auto& layers = score.instruments[track.instrument];
        const auto& seq = cells[t];
        for (size_t i = 0; i < seq.size(); ++i) {
            if (seq[i].kind != Cell::Hit) continue;
            // Counts the hit and the ties after it: with steps of 0.125 s, "c4 . ." is held for 3
            // * 0.125 = 0.375 s.
            size_t held = 1;
            while (i + held < seq.size() && seq[i + held].kind == Cell::Tie) ++held;
            // Rounded from the absolute time, so errors do not add up: at 44.1 kHz, steps of 0.125
            // s start at samples 0, 5513 and 11025, though one step is 5512.5 samples.
            size_t at = size_t(std::llround((section.at + double(i) * stepSeconds) * kRate));
            std::vector<double> freqs;
            // MIDI 69 is 440 Hz and 12 numbers make an octave, so 57 gives 220 Hz.
            for (double midi : seq[i].notes) freqs.push_back(440 * std::exp2((midi - 69) / 12));
            if (freqs.empty()) freqs.push_back(440);
            // The step index salts the noise, so the same drum hit on another step draws different
            // noise.
            for (double f : freqs)
                for (const Layer& layer : layers)
                    renderLayer(layer, f, double(held) * stepSeconds, seq[i].velocity * track.gain,
                                uint32_t(i), out.samples, at);
        }
    }
    size_t songLength = size_t(std::llround(songSeconds * kRate));
    out.samples.resize(std::max(out.samples.size(), songLength), 0.0f);
    runEffects(score.effects, out.samples);
    if (score.loop) {
        // Notes still ringing past the end are added to the start, where they are due on the next
        // pass. There is no trim or fade on this path: a trim could shorten the loop, and a fade
        // would leave a dip at the seam.
        foldLoop(out.samples, songLength);
    } else {
        trimSilence(out.samples);
        if (score.length > 0) out.samples.resize(size_t(std::llround(score.length * kRate)), 0.0f);
        fadeEdges(out.samples);
    }
    // Mastering comes last, since the effects and the fold change the level it has to measure.
    masterMusic(out.samples);
    return true;
}

}  // namespace assetc::sound
