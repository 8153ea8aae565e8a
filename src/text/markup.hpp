#pragma once
// Markup in text pages: cutting the tags out of a page, and reading one tag.
#include <string>
#include <vector>

#include "runtime/image.hpp"

namespace quorvane {

// Cuts every tag out of page. Each tag is recorded with the 1-based position of the character that
// followed it; an unclosed "[" takes the rest of the page.
void CutTags(std::u32string& page, std::vector<std::string>& tags, std::vector<int>& positions);

struct Markup {
    enum Kind {
        None,
        Star,
        NewLine,
        Wait,
        Next,
        NoSkip,
        NoSound,
        CanSound,
        Color,
        Speed,
        Xoffset,
        HeadNum,
        BodyNum,
        CanMercy,
        Shake,
        Float,
        Font,
        Room,
        BattleIndex
    };
    Kind kind = None;
    double number = 0;  // Wait, Speed, Xoffset, HeadNum, BodyNum, Shake, Float; Font: the font number
    qv::Color color = 0;
    std::string text;  // Room: the map name
};

// What a tag (with its brackets) means. Unknown tags come back as None and do nothing. A number
// parameter that does not read as a number (or a negative wait) is a content error; such a tag is
// dropped the same way, so a typo never stalls or breaks a box.
Markup ReadMarkup(const std::string& tag);

}  // namespace quorvane
