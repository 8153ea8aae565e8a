#pragma once
// Aids a player may turn on. Each changes only how a frame is drawn, never what the game does:
// nothing here is read by a step, and none of it is part of the state a dump or replay records.
// All are off here; a window's settings turn the smooth view on (settings.hpp).
namespace qv {

struct DrawingAids {
    bool reducedFlashes = false;  // large jumps in the frame's brightness are softened and capped
    bool reducedShake = false;    // the camera's shake and sway are drawn at a quarter
    bool colourAid = false;       // cyan and orange attacks carry patterns that tell them apart
    bool smoothView = false;      // a turned or zoomed view is drawn with smooth edges, not stair steps

    bool operator==(const DrawingAids&) const = default;
};

}  // namespace qv
