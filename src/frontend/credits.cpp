/*
 * Shows the credits through a visibility counter and a horizontal offset. Update raises the
 * counter and takes the mouse position; the step lowers the counter and limits both values;
 * drawing turns them into opacity and scroll. Leaving the page therefore needs no call of its own:
 * once Update stops, the page fades out.
 */
#include "credits.hpp"

#include <algorithm>

#include "assets/sprite_ids.hpp"
#include "core/catalogue.hpp"
#include "core/globals.hpp"
#include "runtime/format.hpp"
#include "runtime/game.hpp"

namespace quorvane {

namespace {
// Every name here is made up for this game.
constexpr const char* kLines[] = {
    "Quorvane by Brindlewick Hollow",
    "Ninefold Lantern by Oswin Tarrow",
    "Ninefold Lantern: Ashvow Remnant by Pell Marrick & Ivetta Rusk",
    "Ninefold Lantern: Second Wick by Esker Vallum",
    "Ninefold Lantern: The Quiet Orrery by Maelis Dunfrey",
    "Ninefold Lantern: Duskchoir by Tobren Ferrault",
    "---------------------------------------------",
    "Game by Mirel Ostrand",
    "Sprites by Tavi Quenn (quennpix)",
    "Musics:",
    "Wickmoth Waltz & Emberstep by Idrun Varnhel",
    "Cinderhush & Bellwick Rain & Ninth Door by Idrun Varnhel",
};
constexpr const char* kDogCaption = "The Greatest Dog Will Eat You !!!";
constexpr int kShowFrom = 60, kFull = 90;
constexpr double kFadeLength = 30, kMaskFadeLength = 10;
constexpr double kTrackY = 440;
}  // namespace

void Obj_CreditsDrawer::Update() {
    // Less the step's 2 this gains 1 per frame, so the page starts to appear after about 60
    // frames. Without Update, 90 falls back to 60 in 15 steps.
    timer += 3;
    qv::Game& g = game();
    if (g.input().mouseHeld() && g.mouseY() >= kBandTop && g.mouseY() <= kBandBottom) _x = g.mouseX();
}

void Obj_CreditsDrawer::onStep() {
    spin += 1;
    timer = std::min(kFull, std::max(0, timer - 2));
    // Also lifts the initial 0 to 60, so the text starts at x 118 - 60 = 58.
    _x = std::max(kSliderLeft, std::min(kSliderRight, _x));
}

void Obj_CreditsDrawer::onDraw() {
    if (timer < kShowFrom) return;
    qv::Renderer& r = game().renderer();
    // Counter 60 gives 0, 75 gives 0.5, 90 gives 1.
    double a = (timer - kShowFrom) / kFadeLength;
    const qv::Font* font = FontById(Font_Text);
    if (font)
        for (size_t i = 0; i < std::size(kLines); ++i)
            r.drawText(*font, 118 - _x, 80 + 25 * double(i), kLines[i], Colors::White, a);
    r.drawSprite(Spr_Doge, 0, 860 - _x, 200, 2, 2, spin, Colors::White, a);
    if (font) {
        // The width is needed to centre the caption on the dog's x.
        double width = qv::Renderer::textWidth(*font, qv::utf8ToU32(kDogCaption));
        r.drawText(*font, 860 - _x - width / 2, 250, kDogCaption, Colors::White, a);
    }
    // Reaches full opacity at counter 70, ahead of the text. Drawn after the lines and the dog, it
    // lies over them; the track and the heart follow and stay on top.
    double maskAlpha = std::min(1.0, (timer - kShowFrom) / kMaskFadeLength);
    r.drawSprite(Spr_Masker, 0, 320, 240, 1, 1, 0, Colors::White, maskAlpha);
    r.drawSprite(Spr_Pixel, 0, 320, kTrackY, 260, 1.5, 0, Colors::White, a);
    r.drawSprite(Spr_Soul, 0, _x, kTrackY, 1.5, 1.5, 0, Colors::Red, a);
}

void Obj_CreditsDrawer::visitFields(qv::FieldVisitor& v) const {
    v.field("timer", timer);
    v.field("spin", spin);
    v.field("_x", _x);
}

}  // namespace quorvane
