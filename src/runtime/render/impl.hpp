#pragma once
// State shared by the renderer's source files.
#include <unordered_map>

#include "../renderer.hpp"
#include "affine.hpp"
#include "blend.hpp"
#include "raster.hpp"

namespace qv {

// Every pixel set to one colour.
void fillImage(Image& img, Rgba colour);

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

    // A turned or zoomed view drawn smoothly: the frame's draws land unturned, pixel for pixel, in
    // an image of the room around the view, and the port is sampled from it once when the frame is
    // read (or the view changes). One smooth pass of the port costs less than sampling every draw.
    struct RoomPass {
        Image image;
        int x0 = 0, y0 = 0;  // the room pixel at the image's top-left
        bool open = false;
    };
    RoomPass pass;
    // Every pixel of the frame (or of the open pass) holds `frameFill`: nothing is drawn since the
    // frame began or was cleared. Only then can a pass open, as the room behind it is known.
    bool frameUniform = true;
    Rgba frameFill{0, 0, 0, 255};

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
    // Opens the room pass when the frame is drawn smoothly through a view that is not exact and
    // nothing is on it yet; settles an open pass the settings no longer call for.
    void updatePass();
    // Samples the open pass onto the frame and closes it; the frame's draws go straight on again.
    void settlePass();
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
