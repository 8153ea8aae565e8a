#include <cstdint>
#include <cstring>
#include <functional>

#include "impl.hpp"

namespace qv {

namespace {
// Comfortably larger than the room, so the whole frame is covered under any view.
void fillFrameAlpha(Renderer& r, double alpha) {
    r.setBlend(BlendMode::Off);
    r.setColorWrite(false, true);
    r.drawRect(-2000, -2000, 2640, 2480, 0, alpha);
}

// Pixels as 32-bit words, alpha in the top byte, so the loop goes a vector at a time.
void setAlpha(Image& img, const render::PixelBox& box, uint8_t alpha) {
    static_assert(sizeof(Rgba) == sizeof(uint32_t));
    const uint32_t a = uint32_t(alpha) << 24;
    for (int y = box.y0; y < box.y1; ++y) {
        Rgba* row = &img.at(box.x0, y);
        for (int x = 0; x < box.x1 - box.x0; ++x) {
            uint32_t word;
            std::memcpy(&word, &row[x], sizeof word);
            word = (word & 0x00FFFFFFu) | a;
            std::memcpy(static_cast<void*>(&row[x]), &word, sizeof word);
        }
    }
}
}  // namespace

void compositeMask(Renderer& r, int surface, const std::function<void(Renderer&)>& drawWindow) {
    Renderer::Impl& im = *r.impl_;
    bool onFrame = im.target == Renderer::Impl::kFrameTarget;
    if (im.raster && onFrame && im.frameOpaque) {
        // Outside the shapes' bounds the full procedure would change nothing on an opaque frame
        // (the blend keeps colours where the alpha is 0, and the alpha ends at 255), so it runs
        // within those bounds only, where it gives every pixel the same value.
        r.setBlend(BlendMode::Off);
        r.setColorWrite(false, true);
        render::PixelBox window;
        im.measuring = &window;
        drawWindow(r);
        im.measuring = nullptr;
        Image& frame = *im.targetImage();  // the room pass's image while one is open
        window = window.within({0, 0, frame.w, frame.h});
        setAlpha(frame, window, 0);
        drawWindow(r);
        r.setColorWrite(true, true);
        r.setBlend(BlendMode::DestAlpha);
        r.setAlphaTest(true, 0);
        im.clip = &window;
        r.drawSurface(surface, 0, 0);
        im.clip = nullptr;
        r.setAlphaTest(false);
        setAlpha(frame, window, 255);
    } else {
        // The window: alpha 1 inside every open shape, 0 elsewhere; colours untouched.
        fillFrameAlpha(r, 0);
        drawWindow(r);
        // The surface replaces the frame where the window is open and the surface is not empty.
        r.setColorWrite(true, true);
        r.setBlend(BlendMode::DestAlpha);
        r.setAlphaTest(true, 0);
        r.drawSurface(surface, 0, 0);
        r.setAlphaTest(false);
        // The frame is opaque again for everything drawn later and for the picture itself.
        fillFrameAlpha(r, 1);
    }
    if (onFrame) im.frameOpaque = true;
    r.setColorWrite(true, true);
    r.setBlend(BlendMode::Normal);
    r.setTarget(surface);
    r.clear(0, 0);
    r.resetTarget();
}

}  // namespace qv
