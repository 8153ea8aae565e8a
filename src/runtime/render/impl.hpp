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
    bool viewExact = true;  // the view maps room pixels onto port pixels one to one (quarter turns too)
    bool smooth = false;    // a view that is not exact is sampled smoothly

    BlendMode mode = BlendMode::Normal;
    bool writeRgb = true, writeAlpha = true;
    int alphaRef = -1;

    // An off-screen surface, and what is known of it since its last clear: every pixel outside
    // `drawn` still holds `fill`, so the next clear to that colour needs to cover `drawn` alone.
    struct Surface {
        Image image;
        render::PixelBox drawn;
        bool filled = false;
        Rgba fill;
    };
    std::unordered_map<int, Surface> surfaces;
    int nextSurface = 0;  // ids are never reused, so a stale handle cannot reach a newer surface
    int target = kFrameTarget;

    bool raster = true;
    // Every frame pixel's alpha is 255: true after beginFrame; a draw that writes alpha without
    // blending, or a clear to a lower alpha, makes it false until the mask composite makes the
    // frame opaque again.
    bool frameOpaque = true;
    // While measuring, draws only grow this box (target pixels) and paint nothing.
    render::PixelBox* measuring = nullptr;
    // Draws leave target pixels outside this box alone.
    const render::PixelBox* clip = nullptr;

    void resetState();
    // The image draws go to, or null when the target surface is gone (draws are then dropped).
    Image* targetImage();
    Surface* targetSurface();  // null for the frame
    // Room (or surface) coordinates to target pixels.
    render::Affine toTarget() const;
    render::Paint paint(Color color, double alpha) const;
    // How draws onto the current target are sampled.
    render::Sampling sampling() const;
    // Draws src mapped by place (source texels to room coordinates) onto the current target.
    void draw(const Image& src, const render::Affine& place, const render::Paint& p);
    // Same with place already in target pixels, optionally cut by a half-plane in target pixels.
    void drawOnTarget(const Image& src, const render::Affine& toPixels, const render::Paint& p,
                      const render::HalfPlane* side = nullptr);
};

}  // namespace qv
