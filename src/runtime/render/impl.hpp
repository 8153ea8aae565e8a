#pragma once
// State shared by the renderer's source files.
#include <unordered_map>

#include "../renderer.hpp"
#include "affine.hpp"
#include "blend.hpp"
#include "raster.hpp"

namespace qv {

struct Renderer::Impl {
    static constexpr int kFrameTarget = -1;
    static constexpr int kNoTarget = -2;  // a target surface that does not exist

    Image frame{kPortWidth, kPortHeight, Rgba{0, 0, 0, 255}};
    Image snapshot;                               // reused by redrawFrame
    Image white{1, 1, Rgba{255, 255, 255, 255}};  // the source of rectangles and lines

    View view;
    render::Affine roomToPort, portToRoom;

    BlendMode mode = BlendMode::Normal;
    bool writeRgb = true, writeAlpha = true;
    int alphaRef = -1;

    std::unordered_map<int, Image> surfaces;
    int nextSurface = 0;  // ids are never reused, so a stale handle cannot reach a newer surface
    int target = kFrameTarget;

    bool raster = true;

    void resetState();
    // The image draws go to, or null when the target surface is gone (draws are then dropped).
    Image* targetImage();
    // Room (or surface) coordinates to target pixels.
    render::Affine toTarget() const;
    render::Paint paint(Color color, double alpha) const;
    // Draws src mapped by place (source texels to room coordinates) onto the current target.
    void draw(const Image& src, const render::Affine& place, const render::Paint& p);
    // Same with place already in target pixels, optionally cut by a half-plane in target pixels.
    void drawOnTarget(const Image& src, const render::Affine& toPixels, const render::Paint& p,
                      const render::HalfPlane* side = nullptr);
};

}  // namespace qv
