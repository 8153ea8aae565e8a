#pragma once
// The overworld's screen-fixed things (the fade, the save panel, the menu, the text boxes) stand
// at positions relative to the view: the camera's wanted corner.
#include "core/common.hpp"
#include "runtime/asset_ids.hpp"

namespace qv {
class Renderer;
}

namespace quorvane {

class TextCreater;

// Spr_Pixel at these scales: 2290 x 2838 pixels, more than the view ever shows of a map (the floor
// and the fade's black sheet).
constexpr double kSheetXScale = 1145, kSheetYScale = 1419;

double ViewX();
double ViewY();

// Overworld texts type at speed 2 at a point relative to the view.
TextCreater* OverWorldText(double vx, double vy, double depth, const Pages& pages, qv::FontId font,
                           qv::SoundId voice);

// A panel of three filled rectangles by inclusive corners relative to the view: black, white on it,
// black on that, leaving a white frame with a thin black edge.
struct PanelRects {
    double x1, y1, x2, y2;      // the outer black
    double wx1, wy1, wx2, wy2;  // the white
    double ix1, iy1, ix2, iy2;  // the inner black
};
void DrawPanel(qv::Renderer& r, const PanelRects& p);

// The dialogue frame behind overworld texts, at the view's centre; flipped it lies at the bottom.
void DrawTextBackground(qv::Renderer& r, bool flipped);

}  // namespace quorvane
