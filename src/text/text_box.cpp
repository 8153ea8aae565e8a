#include "text_box.hpp"

#include <algorithm>
#include <cmath>

#include "core/catalogue.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "runtime/format.hpp"
#include "runtime/game.hpp"
#include "walker_hook.hpp"

namespace quorvane {

namespace {

constexpr double kFadeStep = 0.15;
constexpr double kBangSpace = 5;  // either side of "!"
constexpr double kStarWidth = 22;
constexpr double kVoiceGain = 0.8;

bool IsMultiple(double value, double step) {
    double r = std::fmod(value, step);
    return r < qv::kEpsilon || step - r < qv::kEpsilon;
}

// Below one frame per character a box still types one per frame, and 0 would never type at all.
double TypingSpeed(double speed) {
    return std::max(1.0, speed);
}

}  // namespace

TextCreater* CreateText(double x, double y, double depth, const Pages& pages, qv::FontId font,
                        qv::SoundId voice, double speed) {
    TextCreater* box = qv::game().create<TextCreater>(x, y, depth);
    // An empty list still gives one (empty) page, so the box ends at once instead of holding nothing.
    box->Text = pages.empty() ? Pages{""} : pages;
    box->Font = font.index;
    box->Sound = voice;
    box->Speed = TypingSpeed(speed);
    box->ParsePage();
    box->Num2 = std::min(1, box->Length());
    return box;
}

void TextCreater::ParsePage() {
    std::string& written = Text[size_t(Num1 - 1)];
    page_ = qv::utf8ToU32(written);
    // One opacity per character as written, tags included: room to spare.
    TextAlpha.assign(page_.size(), 0);
    CutTags(page_, Acts, Actsxs);
    written = qv::u32ToUtf8(page_);
    marks_.clear();
    for (const std::string& tag : Acts) marks_.push_back(ReadMarkup(tag));
}

void TextCreater::TurnPage() {
    timer = 0;
    Num1 += 1;
    Num2 = 0;
    ParsePage();
}

void TextCreater::ForgetTag(size_t k) {
    Acts.erase(Acts.begin() + long(k));
    Actsxs.erase(Actsxs.begin() + long(k));
    marks_.erase(marks_.begin() + long(k));
}

// Whether the drawing walk will take character i away in the frame it appears: a wait before it
// hides it again, a [next] before it turns the page.
bool TextCreater::GoneAtOnce(int i) const {
    for (size_t k = 0; k < marks_.size(); ++k) {
        if (Actsxs[k] != i) continue;
        if (marks_[k].kind == Markup::Wait && !Skipped) return true;
        if (marks_[k].kind == Markup::Next && !OnLastPage()) return true;
    }
    return false;
}

void TextCreater::onStep() {
    WCheck = false;
    Nexted = false;
    if (Wt == 0)
        timer += 1;
    else
        Wt = std::max(0.0, Wt - 1);  // a fractional wait still runs out
    if (Num2 == Length()) Wt = 0;
    if (IsMultiple(timer, Speed) && Wt == 0) {
        // One blip per character that really shows: none when a pause begins or a page is about
        // to turn itself; the character a wait held back blips when the wait is over.
        if (Num2 < Length() && CanMusic && !GoneAtOnce(Num2 + 1)) LoadMusic(Sound, kVoiceGain, false);
        Num2 = std::min(Length(), Num2 + 1);
    }
    const qv::Input& in = game().input();
    if (CanSkip && in.pressed(qv::Key::X)) {
        Num2 = Length();
        Wt = 0;
        timer = Speed;
        Skipped = true;
    }
    if (!OnLastPage() && Num2 == Length() && in.pressed(qv::Key::Z)) {
        CanMusic = true;
        CanSkip = true;
        Skipped = false;
        TurnPage();
    }
    if (OnLastPage() && Num2 == Length()) End = true;
}

const qv::Font* TextCreater::CurrentFont() const {
    // A font missing from the assets falls back to the default one.
    const qv::Font* f = FontByNumber(Font);
    return f ? f : FontById(Font_Text);
}

void TextCreater::ApplyTags(int i) {
    GameRecords& rec = Records(*this);
    for (size_t k = 0; k < marks_.size(); ++k) {
        if (Actsxs[k] != i) continue;
        const Markup& m = marks_[k];
        switch (m.kind) {
        case Markup::Star:
            if (const qv::Font* f = FontById(Font_Text))
                game().renderer().drawText(*f, x + Xoffset, y + Yoffset, U"*", penColor_, penAlpha_);
            Xoffset += kStarWidth;
            break;
        case Markup::NewLine: {
            const qv::Font* f = CurrentFont();
            Xoffset = 0;
            Yoffset += (f ? qv::Renderer::textHeight(*f, page_.substr(size_t(i - 1), 1)) : 0) + 2;
            break;
        }
        case Markup::Wait:
            if (Skipped) break;
            Wt = m.number;
            Num2 -= 1;
            ForgetTag(k);
            WCheck = true;
            // Nothing more is drawn this frame; the tags after it at this position act with the
            // character once it shows again.
            return;
        case Markup::Next:
            // Decision: on the last page there is nothing to turn to, so the tag does nothing there
            // and the page ends the box as usual.
            if (OnLastPage()) break;
            TurnPage();
            Nexted = true;
            return;
        case Markup::NoSkip:
            CanSkip = false;
            break;
        case Markup::NoSound:
            CanMusic = false;
            break;
        case Markup::CanSound:
            CanMusic = true;
            break;
        case Markup::Color:
            Color = m.color;
            break;
        case Markup::Speed:
            Speed = TypingSpeed(m.number);
            break;
        case Markup::Xoffset:
            Xoffset += m.number;
            break;
        case Markup::HeadNum:
            if (EnemyBase* e = BattleEnemy(); e && Wt == 0) e->HeadNum = m.number;
            break;
        case Markup::BodyNum:
            if (EnemyBase* e = BattleEnemy(); e && Wt == 0) e->BodyNum = m.number;
            break;
        case Markup::CanMercy:
            if (EnemyBase* e = BattleEnemy()) e->CanMercy = true;
            break;
        case Markup::Shake:
            Shake = !Shake;
            Float = false;
            Range = m.number;
            break;
        case Markup::Float:
            Float = !Float;
            Shake = false;
            Range = m.number;
            break;
        case Markup::Font:
            Font = int(m.number);
            break;
        case Markup::Room:
            rec.State = PlayState::NextRoom;
            rec.NextRoom = m.text;
            // Outside the overworld there is no walker to hold still.
            if (auto* walker = dynamic_cast<WalkerControl*>(game().find(rec.Player.Homo)))
                walker->CanMove = false;
            break;
        case Markup::BattleIndex:
            game().gotoRoom("Room_BattleIndex");
            rec.State = PlayState::Decision;
            break;
        case Markup::None:
            break;
        }
    }
}

void TextCreater::onDraw() {
    const qv::Color baseColor = Color;
    const bool baseShake = Shake, baseFloat = Float;
    const int baseFont = Font;
    Xoffset = Yoffset = 0;
    // Decision: every walk starts from white at full opacity, whatever was drawn before it this
    // frame, so an asterisk that opens a page is always white.
    penColor_ = Colors::White;
    penAlpha_ = 1;
    qv::Renderer& r = game().renderer();
    qv::Random& random = game().random();

    for (int i = 1; i <= Num2 && i <= Length(); ++i) {
        ApplyTags(i);
        if (Nexted) break;  // a fresh page: nothing more this frame
        const qv::Font* font = CurrentFont();
        penColor_ = Color;
        const char32_t c = page_[size_t(i - 1)];
        const std::u32string glyph(1, c);
        const double half = (font ? qv::Renderer::textWidth(*font, glyph) : 0) / 2.0;
        if (c == U'!') Xoffset += kBangSpace;
        Xoffset += half;

        double& opacity = TextAlpha[size_t(i - 1)];
        opacity = std::min(opacity + kFadeStep, Alpha);
        penAlpha_ = opacity;

        double dx = 0, dy = 0;
        if (Shake) {
            const long reach = std::lround(Range);
            dx = double(random.range(-reach, reach)) / 100;
            dy = double(random.range(-reach, reach)) / 100;
        }
        if (Float) dy += std::sin((timer - i * Speed) * 0.03) * Range;
        // The pen stands at the middle of the character's cell, so its left edge is half a width
        // back: text of mixed widths (Chinese beside Latin) never overlaps, and the text after an
        // opening asterisk starts exactly 22 pixels after it.
        if (!WCheck && font)
            r.drawText(*font, x + Xoffset - half + dx, y + Yoffset + dy, glyph, penColor_, penAlpha_);

        if (c == U'!') Xoffset += kBangSpace;
        Xoffset += half;
    }

    Color = baseColor;
    Shake = baseShake;
    Float = baseFloat;
    Font = baseFont;
}

void TextCreater::visitFields(qv::FieldVisitor& v) const {
    v.field("timer", timer);
    v.field("Text", Text);
    v.field("TextAlpha", TextAlpha);
    v.field("Num1", Num1);
    v.field("Num2", Num2);
    v.field("Speed", Speed);
    v.field("Color", Color);
    v.field("Font", Font);
    v.field("Sound", Sound);
    v.field("Alpha", Alpha);
    v.field("Acts", Acts);
    v.field("Actsxs", Actsxs);
    v.field("Xoffset", Xoffset);
    v.field("Yoffset", Yoffset);
    v.field("CanSkip", CanSkip);
    v.field("Skipped", Skipped);
    v.field("CanMusic", CanMusic);
    v.field("End", End);
    v.field("Nexted", Nexted);
    v.field("Wt", Wt);
    v.field("WCheck", WCheck);
    v.field("Shake", Shake);
    v.field("Float", Float);
    v.field("Range", Range);
    // The current page as read from Text, and the pen of the drawing walk (reset every draw).
    v.unlisted(page_);
    v.unlisted(marks_);
    v.unlisted(penColor_);
    v.unlisted(penAlpha_);
}

}  // namespace quorvane
