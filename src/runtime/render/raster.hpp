#pragma once
// Maps a whole source image onto a target through an affine map, nearest neighbour.
// A target pixel is painted when its centre maps inside the source rectangle [0, w) x [0, h);
// only the rows and spans that can pass that test are visited, so huge or mostly off-target
// primitives cost only their visible pixels.
#include <cstddef>  // image.hpp uses size_t

#include "../image.hpp"
#include "affine.hpp"
#include "blend.hpp"

namespace qv::render {

// Keeps only target pixels whose centre (X, Y) satisfies ex*X + ey*Y + e0 >= 0 (positive)
// or < 0 (not positive). The two halves of one line split the plane without gap or overlap.
struct HalfPlane {
    double ex = 0, ey = 0, e0 = 0;
    bool positive = true;
};

// Target pixels [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x0 >= x1 || y0 >= y1; }
    void add(const PixelBox& o);  // grows to hold o as well
    PixelBox within(const PixelBox& o) const;
};

// Nearest: a pixel takes the texel under its centre. Smooth: a draw that is not a plain shift is
// sampled as smooth.hpp says (a shift is drawn as with nearest, pixel for pixel).
enum class Sampling { Nearest, Smooth };

// toTarget maps source texel coordinates to target pixel coordinates. With a clip, pixels outside
// it are left alone and those inside get exactly what they would get without it.
void drawImage(Image& dst, const Image& src, const Affine& toTarget, const Paint& paint,
               const HalfPlane* side = nullptr, const PixelBox* clip = nullptr,
               Sampling sampling = Sampling::Nearest);
// Every target pixel drawImage may paint for this placement, with either sampling, lies in the box
// (a few to spare).
PixelBox drawBounds(const Image& dst, const Image& src, const Affine& toTarget);

}  // namespace qv::render
