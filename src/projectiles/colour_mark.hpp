#pragma once
// The colour aid: a cyan piece (it hurts while the soul moves) carries dark bands across it, an
// orange one (it hurts while the soul stands still) a dark line along it, so the two read apart
// without their colours. Drawn over the piece's sprite, only while the aid is on.
#include "projectile.hpp"
#include "runtime/renderer.hpp"

namespace quorvane {

// The mark of the piece (nothing for other colours), through the renderer's current target.
void DrawColourMark(qv::Renderer& r, const Projectile& piece);
// The piece and its mark into the arena mask; false when there is no mask.
bool DrawMarkedIntoMask(const Projectile& piece);

}  // namespace quorvane
