#pragma once
// Drawing into a sprite frame: the primitives behind the recipes.
#include <functional>

#include "runtime/image.hpp"

namespace assetc {

// Paints c over one pixel with the given coverage (0..1). A fully transparent colour erases instead,
// so "clear" cuts holes.
void paintPixel(qv::Image& img, int x, int y, qv::Rgba c, double coverage = 1);

// Paints c wherever inside(px, py) holds for the pixel's centre, or, when soft, with the share of
// 4 x 4 sample points that are inside (smooth edges). Coordinates are continuous: pixel (x, y)
// spans x .. x + 1.
void paintShape(qv::Image& img, qv::Rgba c, bool soft, const std::function<bool(double, double)>& inside);

// Colour between a (t = 0) and b (t = 1), blended with premultiplied alpha so that fading into
// "clear" does not darken.
qv::Rgba mix(qv::Rgba a, qv::Rgba b, double t);

}  // namespace assetc
