#include "text_box.hpp"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/enemy_base.hpp"
#include "core/catalogue.hpp"
#include "core/helpers.hpp"
#include "markup.hpp"
#include "runtime/format.hpp"
#include "runtime/game.hpp"
#include "walker_hook.hpp"

namespace quorvane {

namespace {

constexpr int kStarFont = 3;  // Font_Text
constexpr double kFadeStep = 0.15;
constexpr double kBangSpace = 5;   // either side of "!"
constexpr double kStarWidth = 22;

bool IsMultiple(double value, double step) {
    double r = std::fmod(value, step);
    return r < qv::kEpsilon || step - r < qv::kEpsilon;
}

EnemyBase* CurrentEnemy() { return qv::game().find<EnemyBase>(Enemy); }

}  // namespace

TextCreater* CreateText(double x, double y, double depth, const Pages& pages, int font, int voice, double speed) {
    TextCreater* box = qv::game().create<TextCreater>(x, y, depth);
    // An empty list still gives one (empty) page, so the box ends at once instead of holding nothing.
    box->Text = pages.empty() ? Pages{""} : pages;
    box->Font = font;
    box->Sound = voice;
    box->Speed = std::max(1.0, speed);  // a clock step of 0 would never type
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
}

void TextCreater::TurnPage() {
    timer = 0;
    Num1 += 1;
    Num2 = 0;
    ParsePage();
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
        if (Num2 < Length() && CanMusic) LoadMusic(Sound, 0.8, false);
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
    return f ? f : FontByNumber(kStarFont);
}

void TextCreater::ApplyTags(int i) {
    for (size_t k = 0; k < Acts.size(); ++k) {
        if (Actsxs[k] != i) continue;
        const Markup m = ReadMarkup(Acts[k]);
        switch (m.kind) {
        case Markup::Star:
            if (const qv::Font* f = FontByNumber(kStarFont))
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
            Acts.erase(Acts.begin() + long(k));
            Actsxs.erase(Actsxs.begin() + long(k));
            WCheck = true;
            // The tags after it at this position act with the character, when the wait is over.
            return;
        case Markup::Next:
            // On the last page there is nothing to turn to; the tag does nothing there.
            if (OnLastPage()) break;
            TurnPage();
            Nexted = true;
            return;
        case Markup::NoSkip: CanSkip = false; break;
        case Markup::NoSound: CanMusic = false; break;
        case Markup::CanSound: CanMusic = true; break;
        case Markup::Color: Color = m.color; break;
        case Markup::Speed: Speed = m.number; break;
        case Markup::Xoffset: Xoffset += m.number; break;
        case Markup::HeadNum:
            if (EnemyBase* e = CurrentEnemy(); e && Wt == 0) e->HeadNum = m.number;
            break;
        case Markup::BodyNum:
            if (EnemyBase* e = CurrentEnemy(); e && Wt == 0) e->BodyNum = m.number;
            break;
        case Markup::CanMercy:
            if (EnemyBase* e = CurrentEnemy()) e->CanMercy = true;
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
        case Markup::Font: Font = int(m.number); break;
        case Markup::Room:
            State = States.NextRoom;
            NextRoom = m.text;
            // Outside the overworld there is no walker to hold still.
            if (auto* walker = dynamic_cast<WalkerControl*>(game().find(Player.Homo))) walker->CanMove = false;
            break;
        case Markup::BattleIndex:
            game().gotoRoom("Room_BattleIndex");
            State = States.Decision;
            break;
        case Markup::None: break;
        }
    }
}

void TextCreater::onDraw() {
    const qv::Color baseColor = Color;
    const bool baseShake = Shake, baseFloat = Float;
    const int baseFont = Font;
    Xoffset = Yoffset = 0;
    // Each walk starts from white at full opacity, whatever was drawn before it this frame, so an
    // opening "[s]" is always white.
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
        const double width = font ? qv::Renderer::textWidth(*font, glyph) : 0;
        if (c == U'!') Xoffset += kBangSpace;
        Xoffset += width / 2;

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
        // A wait that started here hid the character again: it keeps its place but is not drawn.
        if (!WCheck && font) r.drawText(*font, x + Xoffset + dx, y + Yoffset + dy, glyph, penColor_, penAlpha_);

        if (c == U'!') Xoffset += kBangSpace;
        Xoffset += width / 2;
    }

    Color = baseColor;
    Shake = baseShake;
    Float = baseFloat;
    Font = baseFont;
}

void TextCreater::dumpFields(nlohmann::json& out) const {
    out["timer"] = timer;
    out["Num1"] = Num1;
    out["Num2"] = Num2;
    out["Speed"] = Speed;
    out["Wt"] = Wt;
    out["End"] = End;
    out["CanSkip"] = CanSkip;
    out["CanMusic"] = CanMusic;
    out["Skipped"] = Skipped;
    out["Page"] = Text[size_t(Num1 - 1)];
}

}  // namespace quorvane
