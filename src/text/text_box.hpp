#pragma once
// The typewriter text box: types pages character by character with a voice blip each, X completes
// a page, Z turns it, and inline markup changes colour, font, speed and effects, pauses, breaks
// lines, turns pages and reaches into the game. The box draws only the text; its owner draws any
// frame behind it and removes the box (on End and a fresh Z press). Boxes never remove themselves.
#include <string>
#include <vector>

#include "assets/font_ids.hpp"
#include "assets/sound_ids.hpp"
#include "core/common.hpp"
#include "markup.hpp"
#include "runtime/instance.hpp"

namespace qv {
struct Font;
}

namespace quorvane {

class TextCreater : public qv::Object<TextCreater> {
public:
    static constexpr const char* kName = "TextCreater";

    double timer = 0;                      // typing clock in frames; frozen while a wait runs
    Pages Text{"Hello World"};             // the box's own copy; the current page has its tags cut out
    std::vector<double> TextAlpha;         // opacity per character of the current page
    int Num1 = 1;                          // current page, from 1
    int Num2 = 1;                          // characters shown of the current page
    double Speed = 5;                      // frames per character
    qv::Color Color = Colors::White;       // base colour
    int Font = Font_Text.index;            // base font number
    qv::SoundId Sound = Snd_VoiceDefault;  // voice
    double Alpha = 1;                      // the opacity characters fade up to
    std::vector<std::string> Acts;         // tags of the current page, in order
    std::vector<int> Actsxs;               // their positions: the character that followed each
    double Xoffset = 0, Yoffset = 0;       // pen, relative to (x, y), during the drawing walk
    bool CanSkip = true;
    bool Skipped = false;
    bool CanMusic = true;
    bool End = false;
    bool Nexted = false;
    double Wt = 0;  // frames left of the running wait
    bool WCheck = false;
    bool Shake = false, Float = false;
    double Range = 100;

    void Remove() { destroy(); }

    void onStep() override;
    void onDraw() override;
    void visitFields(qv::FieldVisitor& v) const override;

private:
    friend TextCreater* CreateText(double, double, double, const Pages&, qv::FontId, qv::SoundId, double);

    int Length() const { return int(page_.size()); }
    bool OnLastPage() const { return Num1 >= int(Text.size()); }
    void ParsePage();
    void TurnPage();
    void ForgetTag(size_t k);
    bool GoneAtOnce(int i) const;
    void ApplyTags(int i);
    const qv::Font* CurrentFont() const;

    std::u32string page_;        // the current page without its tags
    std::vector<Markup> marks_;  // Acts read once per page, in the same order
    // Drawing colour and opacity in effect during the walk ("[s]" draws with them).
    qv::Color penColor_ = Colors::White;
    double penAlpha_ = 1;
};

// A text box at (x, y) (top-left of its first line) typing a copy of pages; the caller's list is
// never altered. The first character is visible at once.
TextCreater* CreateText(double x, double y, double depth, const Pages& pages, qv::FontId font,
                        qv::SoundId voice, double speed);

}  // namespace quorvane
