#include "zenk_idx.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/font_ids.hpp"
#include "assets/sprite_ids.hpp"
#include "core/angles.hpp"
#include "core/catalogue.hpp"
#include "core/helpers.hpp"
#include "runtime/game.hpp"

namespace quorvane {

namespace {

constexpr int kZeros[] = {3, 10, 13, 14, 15, 16, 17, 18, 20, 24, 25, 26, 27, 28, 29, 30, 33};
constexpr double kSettled = 200;
constexpr double kEase = 10;
constexpr Color kDigitColour = qv::makeColor(146, 0, 228);

}  // namespace

char32_t Obj_ZenkIdx::Digit(int i) {
    return std::find(std::begin(kZeros), std::end(kZeros), i) != std::end(kZeros) ? U'0' : U'1';
}

double Obj_ZenkIdx::Direction(int i) const {
    return 10 * i + timer;
}

Point Obj_ZenkIdx::At(int i) const {
    const double a = Direction(i) * kDegToRad, r = radius[size_t(i - 1)];
    return {kCentre.x + r * std::cos(a), kCentre.y - r * std::sin(a)};
}

void Obj_ZenkIdx::onStep() {
    timer += 1;
    // Digit i waits far out (200 further per frame it is early) until the clock reaches i.
    for (int i = 1; i <= kDigits; ++i) {
        const double target = kSettled + 2 * std::sin(0.03 * timer) + kSettled * std::max(0.0, i - timer);
        double& r = radius[size_t(i - 1)];
        r = Lerp(r, target, kEase);
    }
}

void Obj_ZenkIdx::onDraw() {
    qv::Renderer& r = game().renderer();
    r.drawSprite(Spr_P15, 0, kCentre.x, kCentre.y, 2, 2);
    const qv::Font* font = FontById(Font_Dialogue);
    if (!font) return;
    for (int i = 1; i <= kDigits; ++i) {
        const std::u32string digit(1, Digit(i));
        const double turn = Direction(i) - 90;  // the digit's top points away from the centre
        // Decision: each digit is centred on its point, so the ring stays round as it turns.
        const double hw = qv::Renderer::textWidth(*font, digit) / 2.0;
        const double hh = qv::Renderer::textHeight(*font, digit) / 2.0;
        const double c = std::cos(turn * kDegToRad), s = std::sin(turn * kDegToRad);
        const Point p = At(i);
        r.drawText(*font, p.x - (c * hw + s * hh), p.y - (-s * hw + c * hh), digit, kDigitColour, 1, 1, 1,
                   turn);
    }
}

void Obj_ZenkIdx::visitFields(qv::FieldVisitor& v) const {
    v.field("timer", timer);
    v.field("radius", radius);
}

}  // namespace quorvane
