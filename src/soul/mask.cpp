// The mask: what masked objects draw into Mask appears on the frame only inside the arena and
// the open rectangles.
#include "arena.hpp"
#include "runtime/game.hpp"

namespace quorvane {

namespace {
// Comfortably larger than the room, so the whole frame is covered under any camera.
void FillFrameAlpha(qv::Renderer& r, double alpha) {
    r.setBlend(qv::BlendMode::Off);
    r.setColorWrite(false, true);
    r.drawRect(-2000, -2000, 2640, 2480, Colors::Black, alpha);
}
}  // namespace

bool MaskExists() {
    GameRecords& rec = CurrentRecords();
    return rec.Mask != kNone && qv::game().renderer().surfaceExists(rec.Mask);
}

int MaskSurface() {
    GameRecords& rec = CurrentRecords();
    qv::Renderer& r = qv::game().renderer();
    if (!MaskExists()) {
        rec.Mask = r.createSurface(qv::kPortWidth, qv::kPortHeight);
        r.setTarget(rec.Mask);
        r.clear(Colors::Black, 0);
        r.resetTarget();
    }
    return rec.Mask;
}

bool DrawIntoMask(const std::function<void(qv::Renderer&)>& draw) {
    if (!MaskExists()) return false;
    qv::Renderer& r = qv::game().renderer();
    qv::BlendMode before = r.blend();
    r.setTarget(CurrentRecords().Mask);
    r.setBlend(qv::BlendMode::Normal);
    draw(r);
    r.resetTarget();
    r.setBlend(before);
    return true;
}

bool DrawSelfIntoMask(const qv::Instance& in) {
    return DrawIntoMask([&](qv::Renderer& r) {
        r.drawSprite(in.sprite, int(in.frame), in.x, in.y, in.xscale, in.yscale, in.rotation, in.blend,
                     in.alpha);
    });
}

void Obj_Arena_Mask::onDraw() {
    qv::Renderer& r = game().renderer();
    int surface = MaskSurface();
    // The window: alpha 1 inside every box the soul may be in, 0 elsewhere; colours untouched.
    FillFrameAlpha(r, 0);
    game().each<ArenaBox>([&](ArenaBox& box) { box.DrawWindow(r); });
    // The surface replaces the frame where the window is open and the surface is not empty.
    r.setColorWrite(true, true);
    r.setBlend(qv::BlendMode::DestAlpha);
    r.setAlphaTest(true, 0);
    r.drawSurface(surface, 0, 0);
    r.setAlphaTest(false);
    // The frame is opaque again for everything drawn later and for the picture itself.
    FillFrameAlpha(r, 1);
    r.setColorWrite(true, true);
    r.setBlend(qv::BlendMode::Normal);
    r.setTarget(surface);
    r.clear(Colors::Black, 0);
    r.resetTarget();
}

}  // namespace quorvane
