#include "colour_mark.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/angles.hpp"
#include "runtime/game.hpp"
#include "soul/arena.hpp"

namespace quorvane {

namespace {
constexpr double kBandPeriod = 8, kBandWidth = 3;  // room pixels along the piece
constexpr double kLineShare = 1.0 / 3;             // of the piece's width
}  // namespace

void DrawColourMark(qv::Renderer& r, const Projectile& piece) {
    if (!qv::game().drawingAids().colourAid || piece.alpha <= 0) return;
    const bool cyan = piece.color == Colors::Cyan, orange = piece.color == Colors::Orange;
    const qv::Sprite* s = r.assets().sprite(piece.sprite);
    if ((!cyan && !orange) || !s) return;
    // The sprite's rectangle in its own axes, scaled: u across the piece, v along it (the
    // sprite's height, as bones and beams are drawn).
    double u0 = -s->originX * piece.xscale, u1 = (s->width - s->originX) * piece.xscale;
    double v0 = -s->originY * piece.yscale, v1 = (s->height - s->originY) * piece.yscale;
    if (u0 > u1) std::swap(u0, u1);
    if (v0 > v1) std::swap(v0, v1);
    const double a = piece.rotation * kDegToRad, c = std::cos(a), sn = std::sin(a);
    auto line = [&](double ua, double va, double ub, double vb, double width) {
        r.drawLine(piece.x + ua * c + va * sn, piece.y - ua * sn + va * c, piece.x + ub * c + vb * sn,
                   piece.y - ub * sn + vb * c, width, Colors::Black, piece.alpha);
    };
    if (orange) {
        const double mid = (u0 + u1) / 2;
        line(mid, v0, mid, v1, (u1 - u0) * kLineShare);
        return;
    }
    // Bands counted from the piece's end, so they travel with it; only those near the view,
    // since a beam runs thousands of pixels past it.
    const qv::View& view = r.view();
    const double centre = (view.x + view.w / 2 - piece.x) * sn + (view.y + view.h / 2 - piece.y) * c;
    const double reach = std::hypot(view.w, view.h) + kBandPeriod;
    const double first = std::max(0.0, std::floor((centre - reach - v0) / kBandPeriod));
    for (double n = first; v0 + (n + 1) * kBandPeriod <= v1 && n * kBandPeriod <= centre + reach - v0; ++n) {
        const double at = v0 + (n + 0.5) * kBandPeriod;
        line(u0, at, u1, at, kBandWidth);
    }
}

bool DrawMarkedIntoMask(const Projectile& piece) {
    if (!DrawSelfIntoMask(piece)) return false;
    DrawIntoMask([&](qv::Renderer& r) { DrawColourMark(r, piece); });
    return true;
}

}  // namespace quorvane
