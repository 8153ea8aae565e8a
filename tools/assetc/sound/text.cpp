/*
 * Turns the text of the sound sources into Layer and Effect values. splitLines breaks the text
 * into words, and parseLayer and parseEffect each read one setting from a word index onwards, with
 * parseNumber as the strict reader beneath both. They report failure by returning false and
 * filling an error string. runEffects then applies parsed effects to a rendered buffer, in list
 * order, after lengthening it.
 */
#include "sound/text.hpp"

#include <charconv>
#include <sstream>

namespace assetc::sound {

// Lines without words are dropped but still counted, so Line::number stays the position in the
// source and can be quoted in messages.
std::vector<Line> splitLines(const std::string& text) {
    std::vector<Line> lines;
    std::istringstream in(text);
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        std::istringstream words(raw);
        Line line{number, {}};
        for (std::string w; words >> w && w[0] != '#';) line.words.push_back(w);
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

// The whole word has to be a number: "12x", "+5" and an empty word all fail. With "12x" value has
// already been overwritten by 12 when false comes back, so use it only after true.
bool parseNumber(const std::string& word, double& value) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end;
}

namespace {

// An empty item fails, so "1,,2" is refused, while a single trailing comma as in "1,2," passes
// because getline yields nothing after it. Success guarantees at least one value, which lets
// applyKey read v[0].
bool parseList(const std::string& text, std::vector<double>& values) {
    values.clear();
    std::istringstream in(text);
    for (std::string item; std::getline(in, item, ',');) {
        double v;
        if (!parseNumber(item, v)) return false;
        values.push_back(v);
    }
    return !values.empty();
}

bool parseWave(const std::string& word, Wave& wave) {
    static const std::pair<const char*, Wave> names[] = {{"sine", Wave::Sine},
                                                         {"square", Wave::Square},
                                                         {"saw", Wave::Saw},
                                                         {"triangle", Wave::Triangle},
                                                         {"noise", Wave::Noise}};
    for (auto& [name, w] : names)
        if (word == name) {
            wave = w;
            return true;
        }
    return false;
}

// Applies one key=value pair; false when the key is unknown or the value malformed.
bool applyKey(const std::string& key, const std::string& value, Layer& l) {
    std::vector<double> v;
    // Only the part before '>' is parsed here, so "800>200" gives v = {800}; the keys that accept
    // a target read the rest themselves.
    if (!parseList(value.substr(0, value.find('>')), v)) return false;
    double x = v[0];
    if (key == "freq") {
        l.freq = x;
        l.fixedPitch = true;
        size_t arrow = value.find('>');
        return arrow == std::string::npos || parseNumber(value.substr(arrow + 1), l.freqTo);
    }
    if (key == "lp") {
        // Both ends take the first value, so "lp=800" holds a constant cutoff, while "lp=800>200"
        // then replaces lowTo and sweeps.
        l.lowFrom = l.lowTo = x;
        size_t arrow = value.find('>');
        return arrow == std::string::npos || parseNumber(value.substr(arrow + 1), l.lowTo);
    }
    if (key == "env") {
        if (v.size() != 4) return false;
        l.attack = v[0], l.decay = v[1], l.sustain = v[2], l.release = v[3];
        return true;
    }
    if (key == "vib") {
        if (v.size() != 2) return false;
        l.vibRate = v[0], l.vibDepth = v[1];
        return true;
    }
    if (key == "arp") {
        l.arp = v;
        return true;
    }
    // Every key from here on takes exactly one number, so lists and '>' targets are turned away
    // once for all of them.
    if (v.size() != 1 || value.find('>') != std::string::npos) return false;
    struct Field {
        const char* name;
        // A pointer to member lets one table row name the double that its key sets in whichever
        // layer is passed in.
        double Layer::*field;
    };
    static const Field fields[] = {
        {"duty", &Layer::duty},   {"bend", &Layer::bend},       {"slide", &Layer::slide},
        {"semis", &Layer::semis}, {"gain", &Layer::gain},       {"start", &Layer::start},
        {"len", &Layer::len},     {"gate", &Layer::gate},       {"hp", &Layer::high},
        {"q", &Layer::q},         {"arprate", &Layer::arpRate}, {"drive", &Layer::drive}};
    for (const Field& f : fields)
        if (key == f.name) {
            l.*f.field = x;
            return true;
        }
    if (key == "seed") return (l.seed = uint32_t(x)), true;
    if (key == "crush") return (l.crush = int(x)), true;
    return false;
}

}  // namespace

// Settings are written straight into layer, so keys not given keep the values it came with, a
// repeated key replaces the earlier one, and a false return can leave it partly changed.
bool parseLayer(const std::vector<std::string>& words, size_t from, Layer& layer, std::string& error) {
    if (from >= words.size() || !parseWave(words[from], layer.wave)) {
        error = "expected a wave (sine, square, saw, triangle, noise)";
        return false;
    }
    for (size_t i = from + 1; i < words.size(); ++i) {
        size_t eq = words[i].find('=');
        if (eq == std::string::npos || !applyKey(words[i].substr(0, eq), words[i].substr(eq + 1), layer)) {
            error = "bad setting '" + words[i] + "'";
            return false;
        }
    }
    // Checked after all words are read, so the result doesn't depend on the order of the settings.
    if (layer.attack < 0 || layer.decay < 0 || layer.release < 0 || layer.freq <= 0 || layer.len < 0 ||
        layer.q <= 0) {
        error = "negative time, or a frequency or q that is not positive";
        return false;
    }
    return true;
}

bool parseEffect(const std::vector<std::string>& words, size_t from, Effect& effect, std::string& error) {
    static const std::pair<const char*, EffectKind> kinds[] = {{"lowpass", EffectKind::LowPass},
                                                               {"highpass", EffectKind::HighPass},
                                                               {"echo", EffectKind::Echo},
                                                               {"drive", EffectKind::Drive},
                                                               {"crush", EffectKind::Crush}};
    // Runs parallel to kinds: needed[k] is the argument count of kinds[k], so a new effect needs
    // an entry in both at the same position.
    static const size_t needed[] = {1, 1, 3, 1, 1};
    // Set up front so that each false return below carries it. It is also left there on success,
    // so only the return value tells the outcome.
    error = "expected: lowpass HZ [Q] | highpass HZ [Q] | echo DELAY FEEDBACK WET | drive K | crush BITS";
    if (from >= words.size()) return false;
    for (size_t k = 0; k < std::size(kinds); ++k) {
        if (words[from] != kinds[k].first) continue;
        // Starts from zeroed slots, so an omitted Q arrives as b = 0.
        effect = Effect{kinds[k].second};
        double* slots[] = {&effect.a, &effect.b, &effect.c};
        size_t count = words.size() - from - 1;
        bool optionalQ = effect.kind == EffectKind::LowPass || effect.kind == EffectKind::HighPass;
        if (count != needed[k] && !(optionalQ && count == 2)) return false;
        for (size_t i = 0; i < count; ++i)
            if (!parseNumber(words[from + 1 + i], *slots[i])) return false;
        return effect.a > 0;
    }
    return false;
}

// Tails are summed because each effect runs on the output of the one before: tails of 0.5 s and
// 0.25 s add 0.75 * 44100 = 33075 zero samples. The resize must precede applyEffect, which expects
// the room to be there.
void runEffects(const std::vector<Effect>& effects, std::vector<float>& buf) {
    double tail = 0;
    for (const Effect& e : effects) tail += effectTail(e);
    buf.resize(buf.size() + size_t(tail * kRate), 0.0f);
    for (const Effect& e : effects) applyEffect(e, buf);
}

}  // namespace assetc::sound
