#pragma once
// Software renderer: everything the game draws lands in a 640 x 480 RGBA canvas.
// Drawing happens in room coordinates and passes through the view (camera) transform.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets.hpp"
#include "image.hpp"

namespace qv {

constexpr int kPortWidth = 640;
constexpr int kPortHeight = 480;

enum class BlendMode {
    Off,        // write the source as it is
    Normal,     // src * srcAlpha + dst * (1 - srcAlpha)
    Additive,   // src * srcAlpha + dst
    DestAlpha,  // src * dstAlpha + dst * (1 - dstAlpha): paints only where the target is opaque
};

// The view: which rectangle of the room is shown, rotated about its centre, scaled onto the port.
struct View {
    double x = 0, y = 0;                     // top-left in room coordinates
    double w = kPortWidth, h = kPortHeight;  // size in room pixels
    double angle = 0;                        // degrees counter-clockwise
};

class Renderer {
public:
    explicit Renderer(const AssetStore& assets);

    const AssetStore& assets() const { return assets_; }

    // The frame. beginFrame clears it to opaque black and resets the drawing state.
    void beginFrame();
    const Image& frame() const;
    Image& frame();

    void setView(const View& v);
    const View& view() const;
    // Room coordinates of a port pixel under the current view.
    void portToRoom(double px, double py, double& rx, double& ry) const;
    // Draws onto the frame through a turned or zoomed view sampled smoothly (edges and texels blended
    // over a pixel) rather than nearest; a view that maps room pixels one to one is drawn as ever.
    void setSmoothView(bool on);
    bool smoothView() const;

    // Drawing state (applies to whatever target is current).
    void setBlend(BlendMode m);
    BlendMode blend() const;
    void setColorWrite(bool rgb, bool alpha);       // alpha-only writes: setColorWrite(false, true)
    void setAlphaTest(bool on, int reference = 0);  // skip source pixels with alpha <= reference (0..255)

    // Primitives. colour is a game Color (BGR packed), alpha 0..1.
    void drawSprite(const Sprite& s, int frame, double x, double y, double xscale = 1, double yscale = 1,
                    double rotation = 0, Color color = 0xFFFFFF, double alpha = 1);
    void drawSprite(int spriteIndex, int frame, double x, double y, double xscale = 1, double yscale = 1,
                    double rotation = 0, Color color = 0xFFFFFF, double alpha = 1);
    // Stretch a frame onto the quadrilateral given by its corners top-left, top-right,
    // bottom-right, bottom-left (in room coordinates).
    void drawSpriteQuad(const Sprite& s, int frame, double x1, double y1, double x2, double y2, double x3,
                        double y3, double x4, double y4, Color color = 0xFFFFFF, double alpha = 1);
    void drawRect(double x1, double y1, double x2, double y2, Color color, double alpha = 1);
    void drawLine(double x1, double y1, double x2, double y2, double width, Color color, double alpha = 1);
    void drawText(const Font& f, double x, double y, const std::u32string& text, Color color = 0xFFFFFF,
                  double alpha = 1, double xscale = 1, double yscale = 1, double rotation = 0);
    void drawText(const Font& f, double x, double y, const std::string& utf8, Color color = 0xFFFFFF,
                  double alpha = 1, double xscale = 1, double yscale = 1, double rotation = 0);
    static int textWidth(const Font& f, const std::u32string& text);
    static int textHeight(const Font& f, const std::u32string& text);
    // Clear the current target to a colour and alpha, ignoring blend and write masks.
    void clear(Color color, double alpha);

    // Off-screen surfaces: handles >= 0; -4 (none) and freed ids are not valid.
    int createSurface(int w, int h);
    bool surfaceExists(int id) const;
    void freeSurface(int id);
    void loseSurfaces();            // what a lost graphics context does: every surface is gone
    void setTarget(int surfaceId);  // draws go to the surface, in surface coordinates (no view)
    void resetTarget();             // back to the frame, through the view
    // Draw a surface with its top-left at (x, y) of the current target (through the view if the frame).
    void drawSurface(int id, double x, double y, double alpha = 1);
    const Image* surfaceImage(int id) const;

    // Draw the finished frame again onto itself, offset by (dx, dy) port pixels.
    void redrawFrame(double dx, double dy, double alpha);
    // Several copies at once, every one taken from the frame as it was before the first.
    void redrawFrameCopies(std::initializer_list<std::pair<double, double>> offsets, double alpha);

    // Skip rasterising (headless runs that take no picture); state still changes.
    void setRasterEnabled(bool on);
    bool rasterEnabled() const;

    ~Renderer();

private:
    friend void compositeMask(Renderer& r, int surface, const std::function<void(Renderer&)>& drawWindow);
    struct Impl;
    std::unique_ptr<Impl> impl_;
    const AssetStore& assets_;
};

// The arena mask: what was drawn into `surface` replaces the frame only where drawWindow opens the
// frame's alpha (it draws with alpha-only writes and no blending); afterwards the frame is opaque
// again, drawing is back to normal and the surface is clear for the next frame.
void compositeMask(Renderer& r, int surface, const std::function<void(Renderer&)>& drawWindow);

}  // namespace qv
