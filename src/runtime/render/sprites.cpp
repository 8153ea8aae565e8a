// Sprites, stretched quads, rectangles and lines.
#include <algorithm>
#include <cmath>

#include "impl.hpp"

namespace qv {

using render::Affine;

namespace {

const Image* frameImage(const Sprite& s, int frame) {
    if (s.frames.empty()) return nullptr;
    int n = int(s.frames.size());
    return &s.frames[size_t((frame % n + n) % n)];  // frame numbers wrap like an animation loop
}

}  // namespace

void Renderer::drawSprite(const Sprite& s, int frame, double x, double y, double xscale, double yscale,
                          double rotation, Color color, double alpha) {
    const Image* img = frameImage(s, frame);
    if (!img) return;
    Affine place = Affine::translate(x, y) * Affine::rotate(rotation) * Affine::scale(xscale, yscale) *
                   Affine::translate(-s.originX, -s.originY);
    impl_->draw(*img, place, impl_->paint(color, alpha));
}

void Renderer::drawSprite(int spriteIndex, int frame, double x, double y, double xscale, double yscale,
                          double rotation, Color color, double alpha) {
    if (const Sprite* s = assets_.sprite(spriteIndex))
        drawSprite(*s, frame, x, y, xscale, yscale, rotation, color, alpha);
}

// Two triangles split along the top-left to bottom-right diagonal, each mapped affinely; the
// diagonal's half-planes decide which triangle owns a pixel, so none is painted twice.
void Renderer::drawSpriteQuad(const Sprite& s, int frame, double x1, double y1, double x2, double y2,
                              double x3, double y3, double x4, double y4, Color color, double alpha) {
    const Image* img = frameImage(s, frame);
    if (!img) return;
    Affine view = impl_->toTarget();
    double px[4], py[4];
    view.apply(x1, y1, px[0], py[0]);
    view.apply(x2, y2, px[1], py[1]);
    view.apply(x3, y3, px[2], py[2]);
    view.apply(x4, y4, px[3], py[3]);
    double dx = px[2] - px[0], dy = py[2] - py[0];
    render::HalfPlane side{-dy, dx, dy * px[0] - dx * py[0], true};
    auto sideOf = [&](int i) { return side.ex * px[i] + side.ey * py[i] + side.e0; };
    double flip = sideOf(1) != 0 ? sideOf(1) : -sideOf(3);
    if (flip == 0) return;                                      // all four corners on one line
    if (flip < 0) side = {-side.ex, -side.ey, -side.e0, true};  // the top-right corner's side is positive

    double w = img->w, h = img->h;
    render::Paint p = impl_->paint(color, alpha);
    Affine upper{
        (px[1] - px[0]) / w, (px[2] - px[1]) / h, (py[1] - py[0]) / w, (py[2] - py[1]) / h, px[0], py[0]};
    impl_->drawOnTarget(*img, upper, p, &side);
    side.positive = false;
    Affine lower{
        (px[2] - px[3]) / w, (px[3] - px[0]) / h, (py[2] - py[3]) / w, (py[3] - py[0]) / h, px[0], py[0]};
    impl_->drawOnTarget(*img, lower, p, &side);
}

void Renderer::drawRect(double x1, double y1, double x2, double y2, Color color, double alpha) {
    double left = std::min(x1, x2), top = std::min(y1, y2);
    double w = std::max(x1, x2) + 1 - left, h = std::max(y1, y2) + 1 - top;  // corners are inclusive
    impl_->draw(impl_->white, Affine::translate(left, top) * Affine::scale(w, h), impl_->paint(color, alpha));
}

void Renderer::drawLine(double x1, double y1, double x2, double y2, double width, Color color, double alpha) {
    double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    double ux = 1, uy = 0;  // along the line
    if (len > 0) {
        ux = dx / len;
        uy = dy / len;
    }
    double nx = -uy, ny = ux;  // across it
    double thick = std::max(width, 1.0), full = len + 1;
    // From pixel centre to pixel centre, half a pixel beyond each end, so both end pixels are drawn.
    double ox = x1 + 0.5 - ux * 0.5 - nx * thick / 2, oy = y1 + 0.5 - uy * 0.5 - ny * thick / 2;
    Affine place{ux * full, nx * thick, uy * full, ny * thick, ox, oy};
    impl_->draw(impl_->white, place, impl_->paint(color, alpha));
}

}  // namespace qv
