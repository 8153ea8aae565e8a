/*
 * Separates tags from page text, then translates each tag into a Markup value. CutTags records
 * where the tags stood, and ReadMarkup tries whole-tag matches before splitting at the colon into
 * a word and a parameter. Whatever fits no table or rule comes back as a default Markup, whose
 * kind is None. Matching is case-sensitive throughout.
 */
#include "markup.hpp"

#include <charconv>
#include <cmath>
#include <optional>

#include "assets/font_ids.hpp"
#include "core/globals.hpp"
#include "runtime/format.hpp"

namespace quorvane {

// For "a[s]b" the page becomes "ab" and "[s]" gets position 2, that of b. Adjacent tags share a
// position and keep their order. A tag ending the page gets the length plus one, where no
// character stands.
void CutTags(std::u32string& page, std::vector<std::string>& tags, std::vector<int>& positions) {
    tags.clear();
    positions.clear();
    size_t p = 0;
    while (p < page.size()) {
        if (page[p] != U'[') {
            ++p;
            continue;
        }
        // Stay at p afterwards: the next tag may now stand there.
        size_t close = page.find(U']', p + 1);
        size_t end = close == std::u32string::npos ? page.size() : close + 1;
        tags.push_back(qv::u32ToUtf8(page.substr(p, end - p)));
        positions.push_back(int(p) + 1);
        page.erase(p, end - p);
    }
}

namespace {

struct NamedColor {
    const char* tag;
    qv::Color color;
};
// These entries include the "color:" prefix because they are compared with the whole inner text,
// before any split at the colon.
constexpr NamedColor kColors[] = {
    {"color:white", Colors::White},   {"color:black", Colors::Black},   {"color:red", Colors::Red},
    {"color:blue", Colors::Blue},     {"color:green", Colors::Green},   {"color:aqua", Colors::Aqua},
    {"color:orange", Colors::Orange}, {"color:purple", Colors::Purple}, {"color:yellow", Colors::Yellow},
};

// The fonts a page may name (the tag's text is the font's name); a font's number is its id.
struct NamedFont {
    const char* name;
    qv::FontId font;
};
constexpr NamedFont kFonts[] = {
    {"Font_Dialogue", Font_Dialogue}, {"Font_Miss", Font_Miss},
    {"Font_Text", Font_Text},         {"Font_OWMenu2", Font_OWMenu2},
    {"Font_Drune", Font_Drune},       {"Font_UI", Font_UI},
    {"Font_Enemy", Font_Enemy},       {"Font_EnemyDialogue", Font_EnemyDialogue},
};

struct FixedTag {
    const char* text;
    Markup::Kind kind;
};
constexpr FixedTag kFixed[] = {
    {"s", Markup::Star},
    {"n", Markup::NewLine},
    {"next", Markup::Next},
    {"noskip", Markup::NoSkip},
    {"nosound", Markup::NoSound},
    {"cansound", Markup::CanSound},
    {"CanMercy", Markup::CanMercy},
    {"BattleIndex", Markup::BattleIndex},
};

// A tag whose word before the colon selects the kind and whose remainder must be a number.
struct NumberTag {
    const char* word;
    Markup::Kind kind;
};
constexpr NumberTag kNumbered[] = {
    {"speed", Markup::Speed},     {"Xoffset", Markup::Xoffset}, {"HeadNum", Markup::HeadNum},
    {"BodyNum", Markup::BodyNum}, {"Shake", Markup::Shake},     {"Float", Markup::Float},
};

// The whole string has to be consumed, so "12" and "-1.5" pass while "12px", " 12" and "+12" fail.
// The finite check also drops "inf" and "nan", which from_chars accepts.
std::optional<double> ReadNumber(const std::string& s) {
    double v = 0;
    auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || err != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

Markup Numbered(Markup::Kind kind, const std::string& param) {
    std::optional<double> n = ReadNumber(param);
    if (!n) return {};
    Markup m;
    m.kind = kind;
    m.number = *n;
    return m;
}

}  // namespace

Markup ReadMarkup(const std::string& tag) {
    // Only a closed tag can mean anything; an unclosed one swallowed the rest of its page.
    if (tag.size() < 2 || tag.front() != '[' || tag.back() != ']') return {};
    const std::string inner = tag.substr(1, tag.size() - 2);
    for (const FixedTag& f : kFixed)
        if (inner == f.text) return {f.kind};
    for (const NamedColor& c : kColors)
        if (inner == c.tag) return {Markup::Color, 0, c.color};

    // A colon guarantees that inner isn't empty, which the front() call below depends on. Only the
    // first one splits, so a parameter may contain more.
    const size_t colon = inner.find(':');
    if (colon == std::string::npos) return {};
    const std::string word = inner.substr(0, colon);
    const std::string param = inner.substr(colon + 1);

    // The first letter alone decides, so "[w:30]" and "[wait:30]" both wait 30. This runs before
    // the numbered words, so a new one starting with w would be taken for a wait.
    if (inner.front() == 'w') {
        Markup wait = Numbered(Markup::Wait, param);
        return wait.number < 0 ? Markup{} : wait;  // a negative wait cannot be waited
    }
    for (const NumberTag& t : kNumbered)
        if (word == t.word) return Numbered(t.kind, param);
    // An unlisted font name yields None, so the text box keeps the font it has.
    if (word == "Font") {
        for (const NamedFont& f : kFonts)
            if (param == f.name) return {Markup::Font, double(f.font.index)};
        return {};
    }
    if (word == "Room") return {Markup::Room, 0, 0, param};
    return {};
}

}  // namespace quorvane
