// The mask: what masked objects draw into Mask appears on the frame only inside the arena and
// the open rectangles.
#include "arena.hpp"
#include "core/globals.hpp"
#include "runtime/game.hpp"

namespace quorvane {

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
    // The window is open inside every box the soul may be in.
    qv::compositeMask(game().renderer(), MaskSurface(), [&](qv::Renderer& r) {
        game().each<ArenaBox>([&](ArenaBox& box) { box.DrawWindow(r); });
    });
}

}  // namespace quorvane
