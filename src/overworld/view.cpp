/*
 * Places overworld texts, panels and the dialogue frame by adding the camera's corner to
 * view-relative positions, so they stay put on the screen while the map scrolls.
 */
#include "view.hpp"

#include "assets/sprite_ids.hpp"
#include "core/camera.hpp"
#include "runtime/renderer.hpp"
#include "text/text_box.hpp"

namespace quorvane {

namespace {
constexpr double kOverWorldTypeSpeed = 2;
}

double ViewX() {
    return Camera_X();
}
double ViewY() {
    return Camera_Y();
}

TextCreater* OverWorldText(double vx, double vy, double depth, const Pages& pages, qv::FontId font,
                           qv::SoundId voice) {
    return CreateText(ViewX() + vx, ViewY() + vy, depth, pages, font, voice, kOverWorldTypeSpeed);
}

void DrawPanel(qv::Renderer& r, const PanelRects& p) {
    // The corner is read once, so the three rectangles share it; each later one covers the middle
    // of the one before.
    const double vx = ViewX(), vy = ViewY();
    r.drawRect(vx + p.x1, vy + p.y1, vx + p.x2, vy + p.y2, Colors::Black);
    r.drawRect(vx + p.wx1, vy + p.wy1, vx + p.wx2, vy + p.wy2, Colors::White);
    r.drawRect(vx + p.ix1, vy + p.iy1, vx + p.ix2, vy + p.iy2, Colors::Black);
}

void DrawTextBackground(qv::Renderer& r, bool flipped) {
    r.drawSprite(Spr_TextBackGround, 0, ViewX() + 320, ViewY() + 240, 1, flipped ? -1 : 1);
}

}  // namespace quorvane
