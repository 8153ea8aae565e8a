#include <functional>

#include "runtime/renderer.hpp"

namespace qv {

namespace {
// Comfortably larger than the room, so the whole frame is covered under any view.
void fillFrameAlpha(Renderer& r, double alpha) {
    r.setBlend(BlendMode::Off);
    r.setColorWrite(false, true);
    r.drawRect(-2000, -2000, 2640, 2480, 0, alpha);
}
}  // namespace

void compositeMask(Renderer& r, int surface, const std::function<void(Renderer&)>& drawWindow) {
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
    r.setColorWrite(true, true);
    r.setBlend(BlendMode::Normal);
    r.setTarget(surface);
    r.clear(0, 0);
    r.resetTarget();
}

}  // namespace qv
